#pragma once

#include "platform/PhotoLibraryService.h"
#include "utils/PhotoBound.h"

// Loads one picture file with its orientation tag, decoded straight at the
// size the bound allows for it once upright (the whole picture when
// unbounded). Safe to run off the GUI thread. The reader's own turning stays
// off: the tag is read here and applied by whoever shows the picture.
class PhotoLoader
{
public:
    struct Result
    {
        PhotoLibraryService::Asset asset;
        // Empty when the picture loaded.
        QString error;
    };

    // How the bound applies: to the picture as shown once upright, or, for a
    // file standing in for a camera's sensor, to the stored picture as it is.
    enum class Fit { Upright, Sensor };

    static Result load(const QString &path, const PhotoBound &bound = PhotoBound(), Fit fit = Fit::Upright);

    // Room for a 12,000 by 9,000 photo at four bytes a pixel (a decoder
    // without a scaled decode holds it whole for a moment), and a bound
    // against pictures made to exhaust memory.
    static constexpr int ALLOCATION_LIMIT_MB = 512;
};
