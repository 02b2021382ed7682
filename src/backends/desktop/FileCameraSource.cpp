/*
 * Turns the camera settings into a file path, a display name, a checked orientation and a choice
 * between video and still, reading them afresh on each call.
 */
#include "FileCameraSource.h"

#include "debug/Debugger.h"
#include "utils/Settings.h"

#include <QFileInfo>
#include <QMimeDatabase>

bool FileCameraSource::isConfigured()
{
    return !path().isEmpty();
}

QString FileCameraSource::path()
{
    return Settings::cameraSource();
}

QString FileCameraSource::name()
{
    return QStringLiteral("File camera ") + QFileInfo(path()).fileName();
}

int FileCameraSource::sensorOrientation()
{
    const QString text = Settings::cameraOrientation().trimmed();
    bool ok = false;
    // Text such as "abc" or an empty setting leaves ok false, and "45" or "-90" parses but is no
    // listed turn; all end in the warning and 0.
    const int degrees = text.toInt(&ok);
    if (ok && (degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270))
        return degrees;
    Debugger::warn(lcCamera(), "[Camera] VERDANTA_CAMERA_ORIENTATION is not 0, 90, 180 or 270: ", text);
    return 0;
}

bool FileCameraSource::isVideo()
{
    return QMimeDatabase().mimeTypeForFile(path()).name().startsWith(QLatin1String("video/"));
}
