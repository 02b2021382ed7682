/*
 * Matches text against one anchored pattern, compiled once; a domain label holds 1 to 63
 * characters (1+61+1).
 */
#include "EmailAddress.h"

#include <QRegularExpression>

bool EmailAddress::isValid(const QString &text)
{
    static const QRegularExpression address(QStringLiteral(
            R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
    return address.match(text).hasMatch();
}
