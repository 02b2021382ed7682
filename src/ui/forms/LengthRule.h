/*
 * Both limits are inclusive, so by default an empty text fails and 255 characters pass.
 */
#pragma once

#include "ValidationRule.h"

// Valid when the text has between `minimum` and `maximum` characters.
class LengthRule : public ValidationRule
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minimum MEMBER m_minimum)
    Q_PROPERTY(int maximum MEMBER m_maximum)
public:
    using ValidationRule::ValidationRule;
    Result validate(const QString &text) const override
    {
        // QString counts UTF-16 units: most emoji count as two, and a blank counts as one.
        const auto length = text.size();
        return length >= m_minimum && length <= m_maximum ? Result::Valid : Result::Invalid;
    }

private:
    int m_minimum = 1;
    int m_maximum = 255;
};
