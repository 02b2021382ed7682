#pragma once

#include <QJsonObject>
#include <QString>

// Reads an outbox message with Python's own e-mail parser, independent of the
// server's writer: its "To" (also split into "toName" and "toAddress"),
// "Subject", defect count, longest line in bytes, and each leaf part's type,
// file name, MD5 of the decoded bytes and (for HTML) its text. On failure it
// holds only "error".
class MimeReader
{
public:
    static QJsonObject read(const QString &file);
};
