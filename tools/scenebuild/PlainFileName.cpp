/*
 * Matches a name against one pattern, then refuses two dots in a row, which the pattern alone
 * would allow, as in a..b.
 */
#include "PlainFileName.h"

#include <QRegularExpression>

bool PlainFileName::isPlain(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$"));
    return pattern.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}
