/*
 * Feeds the file through Qt's MD5 hash and gives empty text if opening or reading fails.
 */
#include "FileDigest.h"

#include <QCryptographicHash>
#include <QFile>

QString FileDigest::md5Hex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}
