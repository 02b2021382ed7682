#pragma once

#include <QString>

class QSqlDatabase;

// Whether a database file is a catalogue the app can read, judged by the app's
// own reads: each catalogue statement must run, and its result must have every
// column the model it fills reads. Used before a downloaded catalogue replaces
// the old one and whenever one is opened.
class CatalogueCheck
{
public:
    // Empty when the open connection holds the catalogue's tables and columns;
    // otherwise what is wrong.
    static QString shapeProblem(const QSqlDatabase &db);
    // Blocking; opens `file` read-only on a connection of its own: it must be
    // an intact SQLite file shaped as a catalogue, with a numeric version.
    static QString fileProblem(const QString &file);
};
