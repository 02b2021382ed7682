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
    // The app sends its screenshot and gauge at device resolution; the
    // largest screen it is made for is a 2732 x 2048 tablet, either way round.
    static constexpr int MaxSide = 2732;
    static constexpr qint64 MaxPixels = 2732LL * 2048;

    // `format` is "jpeg" or "png"; the decoded bytes, or empty with `error` set.
    static std::optional<QByteArray> decode(const QString &base64, const QByteArray &format, QString *error);
};
