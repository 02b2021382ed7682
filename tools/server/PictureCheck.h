#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A picture sent as Base64 text: decoded (line breaks and blanks allowed),
// its header read to refuse absurd dimensions before any pixel is allocated,
// then decoded in full to prove it is the format it claims.
class PictureCheck
{
public:
    static constexpr int MaxSide = 8192;
    // Below Qt's own 128 MB decoding ceiling at 4 bytes a pixel, so a picture
    // that passes this check also decodes.
    static constexpr qint64 MaxPixels = 30LL * 1000 * 1000;

    // `format` is "jpeg" or "png"; the decoded bytes, or empty with `error` set.
    static std::optional<QByteArray> decode(const QString &base64, const QByteArray &format, QString *error);
};
