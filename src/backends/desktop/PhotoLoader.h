#pragma once

#include "platform/PhotoLibraryService.h"

// Loads one picture file at full resolution with its orientation tag. Safe to
// run off the GUI thread. The reader's own turning stays off: the tag is read
// here and applied by whoever shows the picture.
class PhotoLoader
{
public:
    struct Result
    {
        PhotoLibraryService::Asset asset;
        // Empty when the picture loaded.
        QString error;
    };

    static Result load(const QString &path);

    // Room for a 12,000 by 9,000 photo at four bytes a pixel, and a bound
    // against pictures made to exhaust memory.
    static constexpr int ALLOCATION_LIMIT_MB = 512;
};
