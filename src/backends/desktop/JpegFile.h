#pragma once

#include <QImage>
#include <QString>

// Writes a picture as a full-quality JPEG. Either a whole file is written or
// nothing is, and the reason for a failure is told in words.
class JpegFile
{
public:
    enum class Mode { NewOnly, Replace };

    // NewOnly never touches an existing file: it fails with `*exists` set.
    static bool write(const QString &path, const QImage &image, Mode mode, QString *error, bool *exists = nullptr);
};
