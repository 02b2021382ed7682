/*
 * Builds a filter from one catalogue row and marks it as existing in the catalogue.
 */
#include "Filter.h"

#include "data/SqlRow.h"

QSharedPointer<Filter> Filter::fromRow(const SqlRow &row)
{
    auto filter = QSharedPointer<Filter>::create();
    filter->setExists(true);
    filter->m_id = row.real(QStringLiteral("id"));
    filter->m_name = row.text(QStringLiteral("name"));
    return filter;
}
