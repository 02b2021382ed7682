#pragma once

#include "ReleaseLibrary.h"

#include <QByteArray>

// The entries of an nginx `map` from each release file's path under /files to
// its ETag (the quoted MD5 of its manifest), so nginx serves the files itself
// with the same tags the server gives. Only files a manifest lists appear;
// names are checked again here, since they go into nginx's configuration.
class ReleaseEtagMap
{
public:
    static QByteArray text(const ReleaseLibrary &library);
};
