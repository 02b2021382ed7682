#pragma once

#include <QString>

// The file that stands in for the default camera on a machine without one
// (VERDANTA_CAMERA_SOURCE), with the sensor orientation it reports
// (VERDANTA_CAMERA_ORIENTATION). The camera service and the capture layer
// both describe it, under one name, so that the orientation lookup finds it.
class FileCameraSource
{
public:
    static bool isConfigured();
    static QString path();
    static QString name();
    // 0, 90, 180 or 270; anything else counts as 0.
    static int sensorOrientation();
    // A video plays in a loop; anything else is read as a still picture.
    static bool isVideo();
};
