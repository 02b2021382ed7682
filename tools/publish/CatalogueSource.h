#pragma once

#include <QString>

#include <optional>

// Where a catalogue to publish comes from: an SQLite file or the SQL script the
// build makes the shipped catalogue from, and the folder of its pictures
// ("plants/", "objects/", "looks/1x/", "looks/2x/"). A folder is read in the
// shape of the built assets: database.sqlite (or catalogue.sql) beside images/.
class CatalogueSource
{
public:
    // `imagesDir` empty: the images/ folder beside the database or script.
    static std::optional<CatalogueSource> locate(const QString &path, const QString &imagesDir, QString *error);

    QString databaseSource() const { return m_database; }
    QString imagesDir() const { return m_images; }
    bool isScript() const { return m_script; }

    // Writes the catalogue as an SQLite file at `target` (a copy, or the script
    // run into a new file).
    bool writeDatabase(const QString &target, QString *error) const;

private:
    QString m_database;
    QString m_images;
    bool m_script = false;
};
