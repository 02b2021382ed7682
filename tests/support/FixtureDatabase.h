#pragma once

#include <QString>
#include <QVariant>

// Small content databases for tests: the catalogue tables with a row or two and
// the `info` table with its version row.
class FixtureDatabase
{
public:
    // Writes a database at `path`. The version is stored as given (a number or a
    // text); an invalid QVariant leaves the version row out, and `withInfo`
    // false leaves the whole `info` table out.
    static bool create(const QString &path, const QVariant &version, bool withInfo = true);
    // Opens `path` read-only with QSQLITE and returns its version row as a
    // number, or -1 when the file does not open as a content database.
    static double openedVersion(const QString &path);
};
