/*
 * Escapes text for HTML and supplies a shared, case-insensitive pattern for finding web addresses.
 */
#include "String2.h"

QString String2::replaceTags(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QString result = text;
    // The replacements contain none of the three characters sought, so their order is free: "<b>"
    // becomes "&lt;b&gt;".
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return result;
}

const QRegularExpression &String2::URL()
{
    // "+-=" is a character range, so it takes in ", - . / 0-9 : ; < =" too.
    static const QRegularExpression pattern(
            QStringLiteral(R"(((https?|ftp|file):((\/\/)|(\\\\))+[\w\d:#@%\/;$()~_?\+-=\\\.&]*))"),
            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}
