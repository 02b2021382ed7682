#pragma once

#include <QImage>
#include <QString>

// Keeps a picture of what a test showed, for a person to look at, in
// VERDANTA_SCREENSHOT_DIR when it is set; a name without a suffix is saved
// as PNG.
inline void saveScreenshot(const QImage &picture, const QString &name)
{
    const QString dir = qEnvironmentVariable("VERDANTA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    const bool hasSuffix = name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".jpg"));
    picture.save(dir + QLatin1Char('/') + name + (hasSuffix ? QString() : QStringLiteral(".png")));
}
