#pragma once

#include <QRegularExpression>
#include <QString>

// The two text helpers of the log: HTML escaping and the web-address pattern.
class String2
{
public:
    // "<", ">" and '"' become entities; "&" is left alone so that entities pass.
    static QString replaceTags(const QString &text);
    // Scheme (http, https, ftp, file), a colon, "//" or "\\" separators, then
    // the address characters. The whole match is group 1.
    static const QRegularExpression &URL();
};
