/*
 * Reads one byte range and fits it to the file's size. Anything malformed falls back to the whole
 * file; only a well-formed range that selects no byte is unsatisfiable.
 */
#include "ByteRange.h"

namespace {
std::optional<qint64> number(const QByteArray &text)
{
    // Eighteen digits always fit a qint64, so the conversion cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return text.toLongLong();
}
} // namespace

ByteRange ByteRange::parse(const QByteArray &header, qint64 size)
{
    ByteRange whole {Kind::Whole, 0, size};
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes=") || value.contains(','))
        return whole;
    const QByteArray range = value.mid(6).trimmed();
    const qsizetype dash = range.indexOf('-');
    if (dash < 0)
        return whole;
    const auto from = number(range.left(dash).trimmed());
    const auto to = number(range.mid(dash + 1).trimmed());
    if (!from) {
        // "-n": the last n bytes.
        if (!to)
            return whole;
        if (*to == 0 || size == 0)
            return {Kind::Unsatisfiable, 0, 0};
        // With size 1000, "-200" gives first 800 and length 200; "-5000" is cut to all 1000 bytes.
        const qint64 length = std::min(*to, size);
        return {Kind::Part, size - length, length};
    }
    // An empty end means "to the end of the file"; an unreadable one voids the range.
    if (!range.mid(dash + 1).trimmed().isEmpty() && !to)
        return whole;
    if (to && *to < *from)
        return whole;
    if (*from >= size)
        return {Kind::Unsatisfiable, 0, 0};
    // With size 1000, "900-2000" ends at 999, so the length is 100.
    const qint64 last = to ? std::min(*to, size - 1) : size - 1;
    return {Kind::Part, *from, last - *from + 1};
}
