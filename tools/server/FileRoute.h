#pragma once

#include "HttpRequest.h"
#include "HttpResponse.h"
#include "ReleaseLibrary.h"

// GET and HEAD "/files/{version}/{name}": the files of published releases,
// streamed from disk, with their length, their MD5 digest as a strong ETag,
// conditional requests and single byte ranges. Only files that a release's
// manifest lists can be reached; a name is never joined into a path unchecked.
class FileRoute
{
public:
    static constexpr const char *Prefix = "/files/";

    explicit FileRoute(const ReleaseLibrary &library) : m_library(library) { }

    HttpResponse answer(const HttpRequest &request) const;

private:
    ReleaseLibrary m_library;
};
