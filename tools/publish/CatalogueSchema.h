#pragma once

#include <QString>

class ReadOnlyCatalogue;

// Checks that a database is a catalogue the app can read: the tables and
// columns its models copy, the version row, and the app's own five reads
// running on it.
class CatalogueSchema
{
public:
    // Empty when the catalogue fits; otherwise what does not.
    static QString check(const ReadOnlyCatalogue &catalogue);
};
