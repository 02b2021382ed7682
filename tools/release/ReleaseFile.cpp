/*
 * Measures a file on disk into a manifest entry and converts such entries to and from JSON,
 * checking the name, size and digest when reading them back.
 */
#include "ReleaseFile.h"

#include "FileDigest.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

std::optional<ReleaseFile> ReleaseFile::describe(const QString &folder, const QString &name)
{
    const QFileInfo info(QDir(folder).filePath(name));
    if (!info.isFile())
        return std::nullopt;
    ReleaseFile described {name, info.size(), FileDigest::md5Hex(info.filePath())};
    if (described.md5.isEmpty())
        return std::nullopt;
    return described;
}

QJsonObject ReleaseFile::toJson() const
{
    return {{QStringLiteral("file"), file}, {QStringLiteral("size"), size}, {QStringLiteral("md5"), md5}};
}

std::optional<ReleaseFile> ReleaseFile::fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue size = object.value(QStringLiteral("size"));
    // A size that is missing or not a number becomes -1, and a value that is not an object yields
    // empty strings, so bad input fails the check below.
    ReleaseFile file {object.value(QStringLiteral("file")).toString(), static_cast<qint64>(size.toDouble(-1)),
                      object.value(QStringLiteral("md5")).toString()};
    if (!isPlainName(file.file) || !size.isDouble() || file.size < 0 || !isMd5Hex(file.md5))
        return std::nullopt;
    return file;
}

bool ReleaseFile::isPlainName(const QString &name)
{
    // The first character must be a letter or digit, which keeps out a leading dot. The pattern
    // alone would accept "a..b", hence the separate test for "..".
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$"));
    return plain.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

bool ReleaseFile::isMd5Hex(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(text).hasMatch();
}
