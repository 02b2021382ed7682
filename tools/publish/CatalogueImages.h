#pragma once

#include <QList>
#include <QString>

#include <optional>

class ReadOnlyCatalogue;

// The pictures of a catalogue that a device may look up in its private
// storage, each with the content stamp of its row: plants and looks whose
// `updated` reads as a number, objects whose `updated` is set at all. The rows
// are read through the app's own content models.
class CatalogueImages
{
public:
    struct Image
    {
        QString member;                 // path inside the archive and in private storage
        std::optional<double> updated;  // empty when the stamp is not a number
    };

    static std::optional<QList<Image>> read(const ReadOnlyCatalogue &catalogue, QString *error);
    // The images whose rows changed after content version `since`.
    static QList<Image> changedSince(const QList<Image> &images, qint64 since);
};
