#pragma once

#include <QList>
#include <QString>

#include <optional>

class ReadOnlyCatalogue;

// The pictures of every row of a catalogue, each with the content stamp of its
// row and whether a device looks it up in its private storage (plants and
// looks with a stamp, objects whose `updated` is set at all) rather than among
// the pictures it shipped with. Every row's file name is checked, whatever its
// stamp, and an `updated` that is set but not a number is refused. The rows
// are read through the app's own content models.
class CatalogueImages
{
public:
    struct Image
    {
        QString member; // path inside the archive and in private storage
        std::optional<double> updated; // empty when the row has no stamp
        bool stored = false; // a device looks for it in private storage
    };

    static std::optional<QList<Image>> read(const ReadOnlyCatalogue &catalogue, QString *error);
    // The images a device looks for in its private storage.
    static QList<Image> stored(const QList<Image> &images);
    // The images whose rows changed after content version `since`.
    static QList<Image> changedSince(const QList<Image> &images, qint64 since);
};
