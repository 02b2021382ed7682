#pragma once

#include <QString>

// The one rule for what reads as an e-mail address: a local part, "@", and a
// domain with at least one dot, no blanks. The form and the server share it.
class EmailAddress
{
public:
    static bool isValid(const QString &text);
};
