#pragma once

#include "ValidationRule.h"

// Valid when the text reads as one e-mail address: a local part, "@", and a
// domain with at least one dot, no blanks.
class EmailRule : public ValidationRule
{
    Q_OBJECT
    QML_ELEMENT
public:
    using ValidationRule::ValidationRule;
    Result validate(const QString &text) const override;
};
