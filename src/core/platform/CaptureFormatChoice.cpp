#include "CaptureFormatChoice.h"

#include <cstdlib>
#include <tuple>

int CaptureFormatChoice::nearest(const QList<Format> &formats, const QSize &wanted, qreal fps)
{
    int best = -1;
    // Lower is better: rate missed, size distance, then the smaller picture
    // loses a tie so that detail is never given away for nothing.
    std::tuple<bool, qint64, qint64> bestKey;
    for (int i = 0; i < formats.size(); ++i) {
        const Format &format = formats.at(i);
        const bool missesRate = fps < format.minFps || fps > format.maxFps;
        const qint64 area = qint64(format.resolution.width()) * format.resolution.height();
        const std::tuple<bool, qint64, qint64> key {missesRate, distance(format.resolution, wanted), -area};
        if (best < 0 || key < bestKey) {
            best = i;
            bestKey = key;
        }
    }
    return best;
}

qint64 CaptureFormatChoice::distance(const QSize &resolution, const QSize &wanted)
{
    return std::llabs(qint64(resolution.width()) - wanted.width()) +
           std::llabs(qint64(resolution.height()) - wanted.height());
}
