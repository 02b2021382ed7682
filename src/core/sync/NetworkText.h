#pragma once

#include <QString>

// Text that came from the network (server messages, addresses, archive entry
// names) made safe for one log line: control characters are escaped so they
// cannot forge or colour a line, and long values are cut.
class NetworkText
{
public:
    static constexpr qsizetype DEFAULT_MAX_LENGTH = 200;

    // Control characters (C0, DEL, C1, line and paragraph separators) and the
    // backslash itself become "\xNN" or "\uNNNN"; beyond `maxLength`
    // characters the text is cut and ends with how long it was.
    static QString forLog(const QString &text, qsizetype maxLength = DEFAULT_MAX_LENGTH);
};
