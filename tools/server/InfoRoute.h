#pragma once

#include "HttpRequest.h"
#include "HttpResponse.h"
#include "ReleaseLibrary.h"

#include <functional>

// GET "/api-v2/info/{current}/{shipped},{downloaded},{label}": tells a device
// whether the newest release is newer than the content it uses, and if so
// where the database and the image archive it needs are, with their digests.
class InfoRoute
{
public:
    static constexpr const char *Prefix = "/api-v2/info/";
    static constexpr int MaxLabelLength = 64;

    // `filesUrl` gives the public base address of the release files.
    InfoRoute(const ReleaseLibrary &library, std::function<QString()> filesUrl);

    HttpResponse answer(const HttpRequest &request) const;

private:
    ReleaseLibrary m_library;
    std::function<QString()> m_filesUrl;
};
