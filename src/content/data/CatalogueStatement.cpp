/*
 * Builds the SQL text and bound values of each catalogue read without touching a database. The
 * values must stay in the order of the placeholders, so an optional clause and its value are added
 * together.
 */
#include "CatalogueStatement.h"

// Masks hold whole bits, so ids and spaces are bound as integers; "&" binds
// more tightly than "=" in SQLite, the parentheses only make that visible.

CatalogueStatement CatalogueStatement::findPlants(double lookId, int indoor, bool angle)
{
    const qint64 look = static_cast<qint64>(lookId);
    CatalogueStatement statement;
    // A mask test passes when the row has all the bits asked for: 6 accepts 14 but not 4, and 0
    // accepts every mask that is not null. Each mask is bound twice for this.
    statement.sql = QStringLiteral("SELECT * FROM plants WHERE (look & ?) = ? AND (indoor & ?) = ?");
    statement.values = {look, look, indoor, indoor};
    // A true angle lifts the restriction; it does not select only rows with angles.
    if (!angle) {
        statement.sql += QStringLiteral(" AND angles = ?");
        statement.values << false;
    }
    statement.sql += QStringLiteral(" ORDER BY size ASC, name ASC");
    return statement;
}

CatalogueStatement CatalogueStatement::getLooks(int indoor)
{
    CatalogueStatement statement;
    // The inner join drops looks without a matching plant, and a plant whose look is 6 counts
    // under both look 2 and look 4.
    statement.sql = QStringLiteral("SELECT looks.*, COUNT(*) AS plants FROM looks"
                                   " INNER JOIN plants ON (plants.look & looks.id) = looks.id"
                                   " WHERE (plants.indoor & ?) = ?"
                                   " GROUP BY looks.id ORDER BY looks.position ASC");
    statement.values = {indoor, indoor};
    return statement;
}

CatalogueStatement CatalogueStatement::getLook(double id)
{
    return {QStringLiteral("SELECT * FROM looks WHERE id = ? LIMIT 1"), {id}};
}

CatalogueStatement CatalogueStatement::getItems(bool angle)
{
    if (angle)
        return {QStringLiteral("SELECT * FROM items ORDER BY name ASC"), {}};
    return {QStringLiteral("SELECT * FROM items WHERE angles = ? ORDER BY name ASC"), {false}};
}

CatalogueStatement CatalogueStatement::getFilters()
{
    return {QStringLiteral("SELECT * FROM filters"), {}};
}
