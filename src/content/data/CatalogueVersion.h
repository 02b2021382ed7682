#pragma once

#include <QString>
#include <QVariant>

// The content version stamped in a catalogue file: the `value` of the row of
// its `info` table whose `key` is "version". Shared by the app, which compares
// its two catalogues, and the publishing tool, which checks what it releases.
class CatalogueVersion
{
public:
    // What one read found.
    struct Lookup
    {
        enum class Outcome { Missing, Unopenable, Read, QueryFailed };
        Outcome outcome = Outcome::Missing;
        double value = 0;
        QString statement;
        QString error;
    };

    // Blocking: opens the file read-only on a connection of its own, so it is
    // safe on any thread and never touches another connection.
    static Lookup lookUp(const QString &file);
    // A `value` of the info table as a number: text that is not a number is NaN,
    // an empty or null value 0.
    static double toVersionNumber(const QVariant &value);
    // The statement that reads a file's version; it binds the key "version".
    static QString versionQuery();
};
