/*
 * Gathers the catalogue's distinct numeric sizes once, then maps a size to one of three heights by
 * class number, by rank or by its first letters.
 */
#include "PlantSizeScale.h"

#include <algorithm>

namespace {
double byClass(int index)
{
    static const double heights[] = {PlantSizeScale::kSmall, PlantSizeScale::kMedium, PlantSizeScale::kLarge};
    return heights[std::clamp(index, 0, 2)];
}
} // namespace

PlantSizeScale::PlantSizeScale(const QStringList &catalogueSizes)
{
    for (const QString &size : catalogueSizes) {
        bool ok = false;
        const double n = size.trimmed().toDouble(&ok);
        if (!ok)
            continue;
        // Duplicates are dropped so that a rank counts distinct sizes, not how many plants share
        // one.
        if (!m_numbers.contains(n))
            m_numbers.append(n);
        // A single other number switches the whole catalogue to ranking, its sizes 1 to 3
        // included.
        if (n != 1 && n != 2 && n != 3)
            m_classNumbers = false;
    }
    std::sort(m_numbers.begin(), m_numbers.end());
}

double PlantSizeScale::metres(const QString &size) const
{
    const QString text = size.trimmed().toLower();
    bool ok = false;
    const double n = text.toDouble(&ok);
    if (ok) {
        if (m_classNumbers && (n == 1 || n == 2 || n == 3))
            return byClass(int(n) - 1);
        const qsizetype rank = m_numbers.indexOf(n);
        // An unlisted number has no rank, and a lone one has nothing to be ranked against.
        if (rank < 0 || m_numbers.size() < 2)
            return kMedium;
        // For sizes 10, 15, 20 and 30, ranks 0 to 3 give 0, 0, 1 and 2: small, small, medium,
        // large.
        return byClass(int(rank * 3 / m_numbers.size()));
    }
    if (text.startsWith(QLatin1String("s")) || text.startsWith(QLatin1String("xs")))
        return kSmall;
    if (text.startsWith(QLatin1String("l")) || text.startsWith(QLatin1String("xl")))
        return kLarge;
    return kMedium;
}
