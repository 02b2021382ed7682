/*
 * Derives everything once in the constructor, each step from the one before: density, scale, stage
 * size, picture set, view port.
 */
#include "ScreenSetup.h"

#include <algorithm>
#include <cmath>

ScreenSetup::ScreenSetup(unsigned fullWidth, unsigned fullHeight, QList<double> assetScales, double dpi,
                         double deviceDpi, const QString &os)
{
    m_dpi = dpi > 0 ? dpi : deviceDpi;
    const double baseDpi = os.contains(QLatin1String("iPad")) ? 130.0 : 160.0;
    m_scale = deviceScale(m_dpi / baseDpi);

    m_stageWidth = static_cast<int>(std::floor(fullWidth / m_scale));
    m_stageHeight = static_cast<int>(std::floor(fullHeight / m_scale));

    if (assetScales.isEmpty())
        assetScales = {1.0};
    // Largest first, so the last match is the smallest sufficient set: of 1, 2 and 3, scale 1.5
    // picks 2, while scale 4 keeps 3.
    std::sort(assetScales.begin(), assetScales.end(), std::greater<double>());
    m_assetScale = assetScales.first();
    for (double candidate : std::as_const(assetScales)) {
        if (candidate >= m_scale)
            m_assetScale = candidate;
    }

    // Can be smaller than the screen: 1125 pixels at scale 2 make 562 points, hence 1124 pixels.
    m_viewPort = QRect(0, 0, static_cast<int>(m_stageWidth * m_scale), static_cast<int>(m_stageHeight * m_scale));
}

double ScreenSetup::deviceScale(double exactScale)
{
    if (exactScale < 1.25)
        return 1.0;
    if (exactScale < 1.75)
        return 1.5;
    return std::floor(exactScale + 0.5);
}
