#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class ScreenSetup;

// The display metrics of this device and the app-wide look: design units to
// points, colours, text styles, the drop shadow, the popup overlay and touch
// margins. One set per process, fixed when the stage is set up.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double screenDPI READ screenDPI CONSTANT)
    Q_PROPERTY(double screenScale READ screenScale CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(QRect viewPort READ viewPort CONSTANT)
    Q_PROPERTY(double assetScale READ assetScale CONSTANT)
    Q_PROPERTY(int screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(int screenHeight READ screenHeight CONSTANT)
    Q_PROPERTY(QSize stagePixels READ stagePixels CONSTANT)
    Q_PROPERTY(double originalWidth READ originalWidth CONSTANT)
    Q_PROPERTY(double scaleFactor READ scaleFactor CONSTANT)
    Q_PROPERTY(QColor colorBlack READ colorBlack CONSTANT)
    Q_PROPERTY(QColor colorRed READ colorRed CONSTANT)
    Q_PROPERTY(QColor colorGray READ colorGray CONSTANT)
    Q_PROPERTY(QColor colorWhite READ colorWhite CONSTANT)
    Q_PROPERTY(QColor colorPureBlack READ colorPureBlack CONSTANT)
    Q_PROPERTY(QColor colorPressed READ colorPressed CONSTANT)
    Q_PROPERTY(QColor colorFieldLine READ colorFieldLine CONSTANT)
    Q_PROPERTY(QColor colorSand READ colorSand CONSTANT)
    Q_PROPERTY(QColor colorForest READ colorForest CONSTANT)
    Q_PROPERTY(QColor colorForestDark READ colorForestDark CONSTANT)
    Q_PROPERTY(QColor colorSocial READ colorSocial CONSTANT)
    Q_PROPERTY(QColor colorAirQuality READ colorAirQuality CONSTANT)
    Q_PROPERTY(QColor colorWellbeing READ colorWellbeing CONSTANT)
    Q_PROPERTY(double overlayOpacity READ overlayOpacity CONSTANT)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)
    Q_PROPERTY(double shadowRadius READ shadowRadius CONSTANT)
    Q_PROPERTY(QColor titleShadowColor READ titleShadowColor CONSTANT)
    Q_PROPERTY(double titleShadowRadius READ titleShadowRadius CONSTANT)
    Q_PROPERTY(QColor darkIconHaloColor READ darkIconHaloColor CONSTANT)
    Q_PROPERTY(QColor headerShadeColor READ headerShadeColor CONSTANT)
    Q_PROPERTY(QColor rimColor READ rimColor CONSTANT)
    Q_PROPERTY(QColor colorErrorText READ colorErrorText CONSTANT)
    Q_PROPERTY(QColor colorPrompt READ colorPrompt CONSTANT)
    Q_PROPERTY(QColor tileShadowColor READ tileShadowColor CONSTANT)
    Q_PROPERTY(QColor edgeShadeColor READ edgeShadeColor CONSTANT)
    Q_PROPERTY(double tileShadowRadius READ tileShadowRadius CONSTANT)
    Q_PROPERTY(int minimumTarget READ minimumTarget CONSTANT)

public:
    static inline const QColor COLOR_BLACK = QColor(0x23, 0x1F, 0x20);
    static inline const QColor COLOR_RED = QColor(0xF0, 0x55, 0x2C);
    static inline const QColor COLOR_GRAY = QColor(0xD1, 0xD1, 0xD1);
    static constexpr double DESIGN_WIDTH = 1920;
    static constexpr double POPUP_OVERLAY_OPACITY = 0.89;
    static constexpr int HIT_MARGIN = 100;
    // The smallest side of a touch target, in points: a fingertip's 44 x 44
    // points, which also holds Material's 48 dp at the app's densities.
    static constexpr int MINIMUM_TARGET = 44;

    static Theme *instance();
    static Theme *create(QQmlEngine *, QJSEngine *);

    // First call only: fixes the metrics from the device's full-screen size,
    // with the asset scales 1 and 2. Later calls return the same setup.
    static const ScreenSetup &setupStage(unsigned fullWidth, unsigned fullHeight, double dpi, double deviceDpi,
                                         const QString &os);
    static bool isStageSetUp();
    // Forgets the metrics so that a test can set up another device.
    static void resetForTesting();

    double screenDPI() const;
    double screenScale() const;
    int width() const;
    int height() const;
    QRect viewPort() const;
    double assetScale() const;
    int screenWidth() const;
    int screenHeight() const;
    // The stage at the device's full pixel density, the size screenshots are
    // made at: nothing shown on the whole stage needs more pixels than this.
    QSize stagePixels() const;
    double originalWidth() const;
    double scaleFactor() const;

    // Design units to whole points, rounded up; the fraction of d is dropped first.
    Q_INVOKABLE static int scale(double designUnits);
    Q_INVOKABLE static int buttonHitArea(int margin = HIT_MARGIN);
    Q_INVOKABLE static int sideOffset();
    int minimumTarget() const { return MINIMUM_TARGET; }
    // The blank room of the space (1 indoor, anything else outdoor) at the
    // asset scale, relative to the install directory.
    Q_INVOKABLE static QString loadRoomTemplate(int space);
    // The font of a text style: family, size in design units, bold, letter spacing.
    Q_INVOKABLE static QFont font(const QString &family, double size = 10, bool bold = false, double letterSpacing = 1);

    QColor colorBlack() const { return COLOR_BLACK; }
    QColor colorRed() const { return COLOR_RED; }
    QColor colorGray() const { return COLOR_GRAY; }
    QColor colorWhite() const { return QColor(0xFF, 0xFF, 0xFF); }
    QColor colorPureBlack() const { return QColor(0x00, 0x00, 0x00); }
    // A white surface while it is pressed.
    QColor colorPressed() const { return QColor(0xF2, 0xF2, 0xF2); }
    // The underline of a text field without an error.
    QColor colorFieldLine() const { return QColor(0x91, 0x8F, 0x8F); }
    QColor colorSand() const { return QColor(0xF3, 0xEC, 0xE0); }
    QColor colorForest() const { return QColor(0x2F, 0x5D, 0x3A); }
    QColor colorForestDark() const { return QColor(0x1F, 0x3F, 0x28); }
    // The social network's own blue, behind its share button.
    QColor colorSocial() const { return QColor(0x3C, 0x5A, 0x99); }
    // The legend keys of the two scores.
    QColor colorAirQuality() const { return QColor(0xA2, 0xCF, 0xDB); }
    QColor colorWellbeing() const { return QColor(0xA9, 0xA3, 0x35); }
    double overlayOpacity() const { return POPUP_OVERLAY_OPACITY; }
    QColor shadowColor() const { return QColor(0, 0, 0, 26); }
    double shadowRadius() const { return 2; }
    // The soft dark glow under light titles over photos; its radius in design units.
    QColor titleShadowColor() const { return QColor(0, 0, 0, 255); }
    double titleShadowRadius() const { return 10; }
    // The rim of a light pill button: the theme black, lightened as far as it
    // can be while it keeps 3:1 against white.
    QColor rimColor() const { return QColor(0x7A, 0x77, 0x77); }
    // Error texts: the theme red darkened until it reads at 4.5:1 on white.
    QColor colorErrorText() const { return QColor(0xC2, 0x3E, 0x1B); }
    // A text field's prompt: the theme black lightened, at 4.5:1 on white.
    QColor colorPrompt() const { return QColor(0x6B, 0x68, 0x68); }
    // The faint shade from the top edge under a light header over photos.
    QColor headerShadeColor() const { return QColor(0, 0, 0, 56); }
    // The soft light glow around dark icons over photos.
    QColor darkIconHaloColor() const { return QColor(0xFF, 0xFF, 0xFF, 255); }
    // The stronger shadow under a photo tile's title card.
    QColor tileShadowColor() const { return QColor(0, 0, 0, 0x80); }
    double tileShadowRadius() const { return 8; }
    // The shade at the top and bottom edges of a live picture or photo, under
    // the header and the light controls there.
    QColor edgeShadeColor() const { return QColor(0, 0, 0, 0x70); }

    // The seven info lines of the metrics, in their fixed order.
    static void logMetrics();

private:
    explicit Theme(QObject *parent = nullptr);
};
