#include "EmailRule.h"

#include <QRegularExpression>

ValidationRule::Result EmailRule::validate(const QString &text) const
{
    static const QRegularExpression address(QStringLiteral(
        R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
    return address.match(text).hasMatch() ? Result::Valid : Result::Invalid;
}
