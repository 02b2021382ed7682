/*
 * Lists the picture files named by the plants, items and looks tables, each with its archive path,
 * update stamp and stored flag. read() walks the tables in turn; for each row it builds the model,
 * checks the stamp and then adds the pictures. An SQL error, a bad stamp or an unsafe name gives
 * nullopt and a message, not a partial list, and error must point to a string. stored() and
 * changedSince() then filter such a list without touching the database.
 */
#include "CatalogueImages.h"

#include "ReadOnlyCatalogue.h"
#include "data/SqlRow.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {
// No stamp (NULL, or blank for the models that read NULL as blank), a number,
// or text that is neither: a mistake a device would read as "not changed".
struct Stamp
{
    // Empty both for a missing stamp and for a bad one; the flag below tells them apart.
    std::optional<double> value;
    bool bad = false;
};

Stamp stamp(const QString &updated)
{
    const QString text = updated.trimmed();
    if (text.isEmpty())
        return {};
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {std::nullopt, true};
    return {value, false};
}

// A file name from the catalogue becomes a path in the archive and on the
// device: it must stay one plain name.
bool isSafeName(const QString &name)
{
    // The leading-dot test covers "." and ".." as well as hidden files. The length is counted in
    // UTF-16 units, not bytes.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.size() > 200)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A visitor returns false to stop the walk and must have set the error itself, since this function
// fills it for a failed query alone. Ordering by id keeps the resulting list in the same order
// from run to run.
template<typename Visit> bool eachRow(const QSqlDatabase &db, const QString &table, QString *error, Visit visit)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Table names are fixed by the callers below.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table))) {
        *error = query.lastError().databaseText();
        return false;
    }
    const SqlRow row(query);
    while (query.next()) {
        if (!visit(row))
            return false;
    }
    return true;
}
} // namespace

std::optional<QList<CatalogueImages::Image>> CatalogueImages::read(const ReadOnlyCatalogue &catalogue, QString *error)
{
    QList<Image> images;
    const QSqlDatabase db = catalogue.database();
    const auto add = [&](const QString &table, const QString &name, const QString &member,
                         std::optional<double> updated, bool stored) {
        if (!isSafeName(name)) {
            *error = QStringLiteral("%1 names an unsafe picture file \"%2\"").arg(table, name);
            return false;
        }
        images.append({member, updated, stored});
        return true;
    };
    const auto readStamp = [&](const QString &table, double id, const QString &updated, Stamp *out) {
        *out = stamp(updated);
        if (out->bad) {
            *error = QStringLiteral("%1 row %2 has an updated stamp that is not a number: \"%3\"")
                             .arg(table)
                             .arg(id)
                             .arg(updated.left(40));
            return false;
        }
        return true;
    };

    // Shared by the three visitors below. readStamp() has to run before add() in each of them, and
    // && guarantees that: the arguments of add() are not evaluated until the stamp has been filled
    // in.
    Stamp updated;
    const bool ok =
            eachRow(db, QStringLiteral("plants"), error,
                    [&](const SqlRow &row) {
                        const auto plant = Plant::fromRow(row);
                        return readStamp(QStringLiteral("plants"), plant->id(), plant->updated(), &updated) &&
                               add(QStringLiteral("plants"), plant->storedFile(),
                                   QStringLiteral("plants/") + plant->storedFile(), updated.value,
                                   updated.value.has_value());
                    }) &&
            eachRow(db, QStringLiteral("items"), error,
                    [&](const SqlRow &row) {
                        // Items are filed under objects/, not under their table name. Their stored
                        // flag comes from hasUpdated() and not from the parsed stamp.
                        const auto item = Item::fromRow(row);
                        return readStamp(QStringLiteral("items"), item->id(), item->updated(), &updated) &&
                               add(QStringLiteral("items"), item->storedFile(),
                                   QStringLiteral("objects/") + item->storedFile(), updated.value, item->hasUpdated());
                    }) &&
            eachRow(db, QStringLiteral("looks"), error, [&](const SqlRow &row) {
                const auto look = Look::fromRow(row);
                if (!readStamp(QStringLiteral("looks"), look->id(), look->updated(), &updated))
                    return false;
                // One look gives four entries. A stored file "fern" becomes looks/1x/fern.jpg and
                // looks/2x/fern.jpg, and the thumb does the same. The name is checked without the
                // folder and suffix added here.
                for (const QString &base : {look->storedFile(), look->storedThumb()}) {
                    for (const char *scale : {"1x", "2x"}) {
                        if (!add(QStringLiteral("looks"), base,
                                 QStringLiteral("looks/%1/%2.jpg").arg(QLatin1String(scale), base), updated.value,
                                 updated.value.has_value()))
                            return false;
                    }
                }
                return true;
            });
    if (!ok)
        return std::nullopt;
    return images;
}

QList<CatalogueImages::Image> CatalogueImages::stored(const QList<Image> &images)
{
    QList<Image> kept;
    for (const Image &image : images) {
        if (image.stored)
            kept.append(image);
    }
    return kept;
}

QList<CatalogueImages::Image> CatalogueImages::changedSince(const QList<Image> &images, qint64 since)
{
    QList<Image> changed;
    for (const Image &image : images) {
        // The stamp is tested before it is dereferenced, because a stored image may carry none.
        // The comparison is strict and keeps fractions: with since 100, a stamp of 100 is left out
        // and 100.5 is taken.
        if (image.stored && image.updated && *image.updated > static_cast<double>(since))
            changed.append(image);
    }
    return changed;
}
