/*
 * Reads the fields that plants and objects share, and keeps the stamp's text and its presence flag
 * in step.
 */
#include "ListItem.h"

#include "data/SqlRow.h"
#include "utils/AppPaths.h"

void ListItem::setUpdated(const QString &updated)
{
    m_updated = updated;
    m_hasUpdated = true;
}

void ListItem::clearUpdated()
{
    m_updated.clear();
    m_hasUpdated = false;
}

QUrl ListItem::imageSource() const
{
    return AppPaths::resolveUrl(file());
}

void ListItem::readListItemFields(const SqlRow &row)
{
    setExists(true);
    m_id = row.real(QStringLiteral("id"));
    m_name = row.text(QStringLiteral("name"));
    m_angles = row.real(QStringLiteral("angles"));
    m_file = row.text(QStringLiteral("file"));
    // Catalogues older than the height column stand items at their picture's size.
    const double height = row.has(QStringLiteral("height")) ? row.real(QStringLiteral("height")) : 0;
    // Negative and NaN heights become 0 too, since neither is greater than 0.
    m_height = height > 0 ? height : 0;
    // NULL is tested apart because text() gives empty text for it as well, and an empty stamp
    // still counts as present.
    if (row.isNull(QStringLiteral("updated")))
        clearUpdated();
    else
        setUpdated(row.text(QStringLiteral("updated")));
}
