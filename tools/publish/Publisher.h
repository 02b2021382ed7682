#pragma once

#include "ReleaseManifest.h"

#include <QString>

// Makes a release folder from a catalogue: its database, the archive of the
// images changed since the newest release already published, the archive of
// all images, and the manifest with their sizes and MD5 digests. Everything is
// written into a hidden folder beside the releases and renamed into place only
// when all of it is complete; a refusal leaves the releases as they were.
class Publisher
{
public:
    struct Request
    {
        QString source; // catalogue folder, .sqlite file or .sql script
        QString imagesDir; // empty: images/ beside the catalogue
        QString releasesDir; // the folder the content server serves
    };

    struct Outcome
    {
        bool published = false;
        QString message; // the refusal, or what was published
        QString folder; // the new release folder
        ReleaseManifest manifest;
    };

    static Outcome publish(const Request &request);
};
