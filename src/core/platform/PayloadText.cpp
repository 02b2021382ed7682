/*
 * Copies text one UTF-16 unit at a time up to a limit, taking a surrogate pair as one step.
 */
#include "PayloadText.h"

#include <algorithm>

QString PayloadText::clipped(const QString &text, qsizetype maxLength)
{
    QString result;
    result.reserve(std::min(text.size(), maxLength));
    for (qsizetype i = 0; i < text.size() && result.size() < maxLength; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // With a limit of 40 and 39 units copied, a pair is left out whole and the result ends
            // at 39.
            if (result.size() + 2 > maxLength)
                break;
            result.append(c);
            result.append(text.at(++i));
        } else if (c.isSurrogate()) {
            result.append(QChar(QChar::ReplacementCharacter));
        } else {
            result.append(c);
        }
    }
    return result;
}
