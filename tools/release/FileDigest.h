#pragma once

#include <QString>

// The MD5 digest of a file as 32 lowercase hex digits, read in chunks so that
// a large archive never sits in memory whole.
class FileDigest
{
public:
    // Empty text when the file cannot be read.
    static QString md5Hex(const QString &path);
};
