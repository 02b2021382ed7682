#pragma once

#include <QString>
#include <QVariantList>

// One read of the catalogue: the statement text, which holds only the shape of
// the query, and the values bound to its "?" placeholders in order.
struct CatalogueStatement
{
    QString sql;
    QVariantList values;

    // The five reads of the catalogue. Every caller-supplied value is bound.
    static CatalogueStatement findPlants(double lookId, int indoor, bool angle);
    static CatalogueStatement getLooks(int indoor);
    static CatalogueStatement getLook(double id);
    static CatalogueStatement getItems(bool angle);
    static CatalogueStatement getFilters();
};
