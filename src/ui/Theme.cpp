/*
 * Turns the device's screen measurements into the numbers the interface is laid out with.
 * setupStage() stores one ScreenSetup in process-wide metrics, the getters read it back, and
 * scaleFactor() derives from it the ratio that scale() and font() apply to design units.
 * setupStage() has to run before the getters: the first read without a setup installs an 800 x 480
 * default, and later setupStage() calls then return that default unchanged.
 */
#include "Theme.h"

#include "Assets.h"
#include "debug/Debugger.h"
#include "utils/DeviceInfo.h"
#include "utils/ScreenSetup.h"

#include <QQmlEngine>

#include <cmath>
#include <optional>

namespace {
struct Metrics
{
    std::optional<ScreenSetup> setup;
    unsigned fullWidth = 0;
    unsigned fullHeight = 0;
    std::optional<double> originalWidth;
};

Metrics &metrics()
{
    static Metrics m;
    return m;
}

const ScreenSetup &currentSetup()
{
    Metrics &m = metrics();
    if (!m.setup) {
        // Without a device, behave as the plain 1x phone of the metrics table.
        m.setup.emplace(800, 480, QList<double> {1.0, 2.0}, 160, 160, QString());
        m.fullWidth = 800;
        m.fullHeight = 480;
    }
    return *m.setup;
}
} // namespace

Theme::Theme(QObject *parent) : QObject(parent) { }

Theme *Theme::instance()
{
    static Theme *theme = new Theme;
    return theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *theme = instance();
    // Without this the engine would own the singleton and delete it, while instance() keeps
    // returning the same pointer.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

const ScreenSetup &Theme::setupStage(unsigned fullWidth, unsigned fullHeight, double dpi, double deviceDpi,
                                     const QString &os)
{
    Metrics &m = metrics();
    if (!m.setup) {
        m.setup.emplace(fullWidth, fullHeight, QList<double> {1.0, 2.0}, dpi, deviceDpi, os);
        m.fullWidth = fullWidth;
        m.fullHeight = fullHeight;
    }
    return *m.setup;
}

bool Theme::isStageSetUp()
{
    return metrics().setup.has_value();
}

void Theme::resetForTesting()
{
    metrics() = Metrics();
}

double Theme::screenDPI() const
{
    return currentSetup().screenDPI();
}
double Theme::screenScale() const
{
    return currentSetup().scale();
}
int Theme::width() const
{
    return currentSetup().stageWidth();
}
int Theme::height() const
{
    return currentSetup().stageHeight();
}
QRect Theme::viewPort() const
{
    return currentSetup().viewPort();
}
double Theme::assetScale() const
{
    return currentSetup().assetScale();
}
int Theme::screenWidth() const
{
    // Called for its side effect: it fills fullWidth with the default when no stage is set up.
    currentSetup();
    return static_cast<int>(metrics().fullWidth);
}
int Theme::screenHeight() const
{
    currentSetup();
    return static_cast<int>(metrics().fullHeight);
}

QSize Theme::stagePixels() const
{
    // The ratio comes from the width and serves both sides: an 800 pixel wide screen with a 400 x
    // 240 stage gives 2, so 800 x 480.
    const double ratio = double(screenWidth()) / width();
    return QSize(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
}

double Theme::originalWidth() const
{
    Metrics &m = metrics();
    if (!m.originalWidth) {
        // Fetched before fullWidth is read, since this call may be what sets it.
        const ScreenSetup &setup = currentSetup();
        double width = DESIGN_WIDTH;
        if (m.fullWidth > DESIGN_WIDTH) {
            // With a scale of 2 this gives 1920 + 320 = 2240; screens up to 1920 wide keep 1920.
            width = DESIGN_WIDTH + setup.scale() * 160;
            Debugger::info(lcTheme(), "[Theme] Upscaling: ", width);
        }
        m.originalWidth = width;
    }
    return *m.originalWidth;
}

double Theme::scaleFactor() const
{
    return width() / originalWidth();
}

int Theme::scale(double designUnits)
{
    if (std::isnan(designUnits))
        return 0;
    // With a factor of 0.5, 11.8 becomes 11, then 5.5, then 6. The small subtraction below keeps
    // floating-point noise just above a whole number from adding a point.
    const double points = std::trunc(designUnits) * instance()->scaleFactor();
    return static_cast<int>(std::ceil(points - 1e-9));
}

int Theme::buttonHitArea(int margin)
{
    return scale(margin);
}

int Theme::sideOffset()
{
    const QString os = DeviceInfo::os().trimmed();
    // The last word of the system string; trimming first keeps a trailing space from making it
    // empty.
    const QString model = os.section(QLatin1Char(' '), -1);
    if (model.contains(QLatin1String("iPhone10,3")) || model.contains(QLatin1String("iPhone10,6")))
        return 60;
    return 0;
}

QFont Theme::font(const QString &family, double size, bool bold, double letterSpacing)
{
    QFont font = Assets::fontFor(family);
    // QFont needs a pixel size above zero, so a size that scales to 0 becomes 1.
    font.setPixelSize(std::max(1, scale(size)));
    if (bold)
        font.setWeight(QFont::Bold);
    font.setKerning(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * instance()->scaleFactor());
    return font;
}

void Theme::logMetrics()
{
    Theme *t = instance();
    Debugger::info(lcTheme(), "[Theme] Screen DPI: ", t->screenDPI());
    Debugger::info(lcTheme(), "[Theme] Design scale factor: ", t->scaleFactor());
    Debugger::info(lcTheme(), "[Theme] Screen scale factor: ", t->screenScale());
    Debugger::info(lcTheme(), "[Theme] Stage width: ", t->width());
    Debugger::info(lcTheme(), "[Theme] Stage height: ", t->height());
    Debugger::info(lcTheme(), "[Theme] Screen width: ", t->screenWidth());
    Debugger::info(lcTheme(), "[Theme] Screen height: ", t->screenHeight());
}

QString Theme::loadRoomTemplate(int space)
{
    // An asset scale of 2 prints without decimals, so space 1 gives
    // assets/images/blanks/2x/blank-room_indoor.jpg.
    return QStringLiteral("assets/images/blanks/%1x/%2.jpg")
            .arg(instance()->assetScale())
            .arg(space == 1 ? QStringLiteral("blank-room_indoor") : QStringLiteral("blank-room_outdoor"));
}
