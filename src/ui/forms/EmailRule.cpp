/*
 * Maps the answer of EmailAddress::isValid() for the unchanged text to a Result.
 */
#include "EmailRule.h"

#include "utils/EmailAddress.h"

ValidationRule::Result EmailRule::validate(const QString &text) const
{
    return EmailAddress::isValid(text) ? Result::Valid : Result::Invalid;
}
