/*
 * Resolves picture names to URLs and sizes, with the texture store as the source of picture data
 * and Theme as the converter from design units to points. load() installs the fonts and starts the
 * store on the folder of the current scale; the store's progress signal then comes back through
 * reportProgress, which raises the loaded flag and the revision. The measuring methods start from
 * the store's design size, and the nine-slice borders are built on them. Rendering an item into a
 * bitmap is separate, static and asynchronous.
 */
#include "Assets.h"
#include "components/VisibleCentre.h"

#include "AppServices.h"
#include "TextureStore.h"
#include "Theme.h"
#include "debug/Debugger.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QUrl>

#include <cmath>

Assets::Assets(TextureStore *store, QObject *parent) : QObject(parent), m_store(store)
{
    connect(m_store, &TextureStore::progress, this, &Assets::reportProgress);
}

Assets *Assets::create(QQmlEngine *engine, QJSEngine *)
{
    return AppServices::publish(AppServices::of(engine), &AppServices::assets, "Assets");
}

bool Assets::loadFonts()
{
    static bool done = false;
    if (done)
        return true;
    const QDir dir(AppPaths::installDir() + QStringLiteral("/assets/fonts"));
    const QStringList files = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0)
            Debugger::warn(lcAssets(), "[Assets] Could not load font", file);
    }
    // A folder without fonts leaves this false, so the next call looks again; a font that fails to
    // load is warned about and not retried.
    done = !files.isEmpty();
    return done;
}

QFont Assets::fontFor(const QString &fontName)
{
    // Montserrat in three weights stands in for the three typefaces.
    QFont font(QStringLiteral("Montserrat"));
    if (fontName == FONT_GOTHAM_BOOK)
        font.setWeight(QFont::Normal);
    else if (fontName == FONT_GOTHAM_MEDIUM)
        font.setWeight(QFont::Medium);
    else
        font.setWeight(QFont::DemiBold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void Assets::load()
{
    if (m_loadStarted)
        return;
    // One object starts one load; the flag is not reset afterwards.
    m_loadStarted = true;
    loadFonts();
    const double scale = Theme::instance()->assetScale();
    const QString relative = QStringLiteral("assets/images/%1x").arg(scale);
    const QString folder = AppPaths::installDir() + QLatin1Char('/') + relative;
    if (!QDir(folder).exists())
        Debugger::error(lcAssets(), "Assets not found.");
    Debugger::log(lcAssets(), "[Assets] Assets scale: ", scale);
    Debugger::log(lcAssets(), "[Assets] Assets resolution: ", QStringLiteral("%1x").arg(scale));
    Debugger::log(lcAssets(), "[Assets] Assets path: ", relative);
    m_store->loadFolder(folder, scale);
}

void Assets::reportProgress(double ratio)
{
    // Listeners of loading get a percentage: 0.42 goes out as 42. From 100 on, loaded is emitted
    // instead.
    const double percent = ratio * 100;
    if (percent < 100) {
        emit loading(percent);
        return;
    }
    // The state changes before the signals, so handlers already read the new isLoaded and
    // revision.
    m_loaded = true;
    ++m_revision;
    emit revisionChanged();
    emit loaded();
}

bool Assets::given(double value)
{
    // Zero is the default argument and NaN is what an undefined QML value turns into; both mean
    // not given.
    return value != 0 && !std::isnan(value);
}

bool Assets::has(const QString &name) const
{
    return m_store->contains(name);
}

QPointF Assets::drawnOffset(const QString &name) const
{
    return name.isEmpty() ? QPointF() : VisibleCentre::offsetOf(m_store->ownImage(name));
}

QString Assets::source(const QString &name) const
{
    return name.isEmpty() ? QString() : QStringLiteral("image://assets/") + name;
}

QString Assets::imageSource(const QString &nameOrPath) const
{
    if (nameOrPath.isEmpty())
        return QString();
    // A slash or dot marks a path; a bare name missing from the store gives an empty string, a
    // check that source() does not make.
    if (!nameOrPath.contains(QLatin1Char('/')) && !nameOrPath.contains(QLatin1Char('.')))
        return has(nameOrPath) ? source(nameOrPath) : QString();
    const QString path = AppPaths::resolve(nameOrPath);
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
}

double Assets::textureWidth(const QString &name, double height, bool scaled) const
{
    const QSizeF size = m_store->designSize(name);
    if (size.isEmpty())
        return 0;
    double width = size.width();
    // Keeps the proportions: a 200 x 100 picture at height 50 gets width 100, before scaling to
    // points.
    if (given(height))
        width = height * (size.width() / size.height());
    return scaled ? Theme::scale(width) : width;
}

double Assets::textureHeight(const QString &name, double width, bool scaled) const
{
    const QSizeF size = m_store->designSize(name);
    if (size.isEmpty())
        return 0;
    double height = size.height();
    if (given(width))
        height = width * (size.height() / size.width());
    return scaled ? Theme::scale(height) : height;
}

QSizeF Assets::imageSize(const QString &name, double width, double height) const
{
    const QSizeF design = m_store->designSize(name);
    if (design.isEmpty())
        return QSizeF();
    const bool w = given(width), h = given(height);
    if (w && h)
        return QSizeF(Theme::scale(width), Theme::scale(height));
    if (w) {
        // The given side is converted first and the other follows from it: a 60 x 40 picture drawn
        // 30 points wide is 20 points high.
        const double points = Theme::scale(width);
        return QSizeF(points, points * design.height() / design.width());
    }
    if (h) {
        const double points = Theme::scale(height);
        return QSizeF(points * design.width() / design.height(), points);
    }
    return QSizeF(textureWidth(name), textureHeight(name));
}

double Assets::pointsPerPixel(const QString &name) const
{
    const QSize pixels = m_store->pixelSize(name);
    if (pixels.isEmpty())
        return 1;
    return textureWidth(name) / pixels.width();
}

QRectF Assets::scale9Borders(const QString &name, double x, double y, double width, double height) const
{
    const double naturalWidth = textureWidth(name);
    const double naturalHeight = textureHeight(name);
    if (!(given(x) && given(y) && given(width) && given(height))) {
        const double third = std::round(naturalWidth / 3);
        x = y = width = height = third;
    }
    // For 90 x 75 points and 180 pixels across, k is 0.5 and the default third 30; right is 30,
    // bottom 15, and the borders become 60, 60, 60 and 30 pixels.
    const double k = pointsPerPixel(name);
    const double right = std::max(0.0, naturalWidth - x - width);
    const double bottom = std::max(0.0, naturalHeight - y - height);
    return QRectF(x / k, y / k, right / k, bottom / k);
}

QStringList Assets::getTextures(const QString &prefix) const
{
    return m_store->names(prefix);
}

void Assets::removeAtlas(const QString &prefix)
{
    m_store->removeAtlas(prefix);
}

QSize Assets::displayObjectPixelSize(const QSizeF &itemSize)
{
    const Theme *theme = Theme::instance();
    // A screen 1080 pixels wide over a theme width of 360 gives 3, so a 100 x 50.5 item becomes
    // 300 x 151, fractions cut off.
    const double ratio = double(theme->screenWidth()) / theme->width();
    return QSize(static_cast<int>(itemSize.width() * ratio), static_cast<int>(itemSize.height() * ratio));
}

void Assets::saveDisplayObject(QQuickItem *item, std::function<void(const QImage &)> done)
{
    // Failures call done at once, inside this call, with a null image; success calls it later.
    if (!item) {
        done(QImage());
        return;
    }
    const QSize pixels = displayObjectPixelSize(item->size());
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(pixels);
    if (!grab) {
        done(QImage());
        return;
    }
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, item, [grab, pixels, done] {
        // An opaque format filled with white, so transparent parts of the item come out white.
        QImage bitmap(pixels, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        QPainter painter(&bitmap);
        painter.drawImage(QRect(QPoint(), pixels), grab->image());
        painter.end();
        done(bitmap);
    });
}
