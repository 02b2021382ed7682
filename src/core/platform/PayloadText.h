#pragma once

#include <QString>

// Text bound for an outside service: cut to the service's length limit
// without splitting a surrogate pair, and with unpaired surrogates (invalid
// UTF-16) replaced by U+FFFD so the JSON and form encoders never see them.
class PayloadText
{
public:
    static QString clipped(const QString &text, qsizetype maxLength);
};
