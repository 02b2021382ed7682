/*
 * Builds plants from rows, shared fields first, and derives their picture path and caption. The
 * count is not read from the row: it starts at 1 and signals when it changes.
 */
#include "Plant.h"

#include "data/SqlRow.h"
#include "data/models/ImagePaths.h"

QSharedPointer<Plant> Plant::fromRow(const SqlRow &row)
{
    auto plant = QSharedPointer<Plant>::create();
    plant->readListItemFields(row);
    plant->m_genus = row.text(QStringLiteral("genus"));
    plant->m_species = row.text(QStringLiteral("species"));
    plant->m_description = row.text(QStringLiteral("description"));
    plant->m_look = row.text(QStringLiteral("look"));
    plant->m_size = row.text(QStringLiteral("size"));
    plant->m_indoor = row.text(QStringLiteral("indoor"));
    plant->m_filters = row.int32(QStringLiteral("filters"));
    plant->m_popup = row.text(QStringLiteral("popup"));
    return plant;
}

void Plant::setCount(double count)
{
    // An unchanged count sends no signal, so bindings are not evaluated again for nothing.
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
}

QString Plant::file() const
{
    return ImagePaths::plant(storedFile(), updated());
}

QString Plant::fullCaption() const
{
    // Both markers are filled in one pass, so a "%2" inside the name is left as it is.
    return QStringLiteral("<u>%1</u><br>%2").arg(name().toUpper(), description());
}
