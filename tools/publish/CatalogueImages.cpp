/*
 * Collects the picture paths that a catalogue's rows point at and picks out those newer than a
 * given version. read goes through plants, items and looks in that order, turning rows into member
 * paths with a stamp, and gives up on the first query error or refused name. changedSince then
 * filters such a list without touching the database.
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
std::optional<double> stamp(const QString &updated)
{
    bool ok = false;
    const double value = updated.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A file name from the catalogue becomes a path in the archive and on the
// device: it must stay one plain name.
bool isSafeName(const QString &name)
{
    // The leading dot rules out the parent folder name "..", which contains no slash for the loop
    // to find.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.size() > 200)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Stops as soon as visit returns false. visit must then have set error itself, as only a failed
// query is reported here.
template <typename Visit>
bool eachRow(const QSqlDatabase &db, const QString &table, QString *error, Visit visit)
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
                         std::optional<double> updated) {
        if (!isSafeName(name)) {
            *error = QStringLiteral("%1 names an unsafe picture file \"%2\"").arg(table, name);
            return false;
        }
        images.append({member, updated});
        return true;
    };

    // The chain skips the remaining tables after a failure, so error keeps the first cause.
    const bool ok =
        eachRow(db, QStringLiteral("plants"), error, [&](const SqlRow &row) {
            const auto plant = Plant::fromRow(row);
            const auto updated = stamp(plant->updated());
            // A plant without a numeric stamp is passed over before its name is checked; returning
            // true keeps the loop going.
            return !updated || add(QStringLiteral("plants"), plant->storedFile(),
                                   QStringLiteral("plants/") + plant->storedFile(), updated);
        })
        && eachRow(db, QStringLiteral("items"), error, [&](const SqlRow &row) {
               const auto item = Item::fromRow(row);
               // An object whose stamp is set but not a number stays listed with an empty stamp,
               // which changedSince leaves out.
               return !item->hasUpdated() || add(QStringLiteral("items"), item->storedFile(),
                                                 QStringLiteral("objects/") + item->storedFile(),
                                                 stamp(item->updated()));
           })
        && eachRow(db, QStringLiteral("looks"), error, [&](const SqlRow &row) {
               const auto look = Look::fromRow(row);
               const auto updated = stamp(look->updated());
               if (!updated)
                   return true;
               // One look yields four members, two names in two scales; the name "a" gives
               // looks/1x/a.jpg and looks/2x/a.jpg.
               for (const QString &base : {look->storedFile(), look->storedThumb()}) {
                   for (const char *scale : {"1x", "2x"}) {
                       if (!add(QStringLiteral("looks"), base,
                                QStringLiteral("looks/%1/%2.jpg").arg(QLatin1String(scale), base), updated))
                           return false;
                   }
               }
               return true;
           });
    if (!ok)
        return std::nullopt;
    return images;
}

QList<CatalogueImages::Image> CatalogueImages::changedSince(const QList<Image> &images, qint64 since)
{
    QList<Image> changed;
    for (const Image &image : images) {
        // The comparison is strict: for since 7, a stamp of 7 is left out and 7.5 is taken.
        if (image.updated && *image.updated > static_cast<double>(since))
            changed.append(image);
    }
    return changed;
}
