#pragma once

#include <QList>
#include <QRect>
#include <QString>

// Turns a device's full-screen size and density into the stage size in points,
// the device scale, the view port in pixels and the picture set to load.
class ScreenSetup
{
public:
    // A density of 0 or less means the device's own (deviceDpi).
    ScreenSetup(unsigned fullWidth, unsigned fullHeight, QList<double> assetScales = {1.0}, double dpi = 0,
                double deviceDpi = 160, const QString &os = QString());

    int stageWidth() const { return m_stageWidth; }
    int stageHeight() const { return m_stageHeight; }
    QRect viewPort() const { return m_viewPort; }
    double scale() const { return m_scale; }
    double assetScale() const { return m_assetScale; }
    double screenDPI() const { return m_dpi; }

    // The device scale for an exact density ratio: 1, 1.5 or a whole number >= 2.
    static double deviceScale(double exactScale);

private:
    double m_dpi = 0;
    double m_scale = 1;
    double m_assetScale = 1;
    int m_stageWidth = 0;
    int m_stageHeight = 0;
    QRect m_viewPort;
};
