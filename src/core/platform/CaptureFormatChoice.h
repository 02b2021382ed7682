#pragma once

#include <QList>
#include <QSize>

// Picks the camera format that comes nearest the wanted size among those that
// run at the wanted frame rate, so that the live picture fills the screen
// without being scaled up more than needed.
class CaptureFormatChoice
{
public:
    struct Format
    {
        QSize resolution;
        qreal minFps = 0;
        qreal maxFps = 0;
    };

    // Index into formats, or -1 for an empty list. Formats that cannot run at
    // fps are only taken when none can.
    static int nearest(const QList<Format> &formats, const QSize &wanted, qreal fps);

private:
    static qint64 distance(const QSize &resolution, const QSize &wanted);
};
