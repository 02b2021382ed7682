#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One file of a release as its manifest lists it: the name inside the release
// folder, its size in bytes and its MD5 digest (32 lowercase hex digits).
struct ReleaseFile
{
    QString file;
    qint64 size = 0;
    QString md5;

    // Reads the size and digest of `name` inside `folder`; empty when unreadable.
    static std::optional<ReleaseFile> describe(const QString &folder, const QString &name);

    QJsonObject toJson() const;
    // Empty when a member is missing, the name is not a plain file name, or the
    // digest is not 32 lowercase hex digits.
    static std::optional<ReleaseFile> fromJson(const QJsonValue &value);
    // A bare file name: no folder separators, no "." or "..", nothing hidden.
    static bool isPlainName(const QString &name);
    static bool isMd5Hex(const QString &text);
};
