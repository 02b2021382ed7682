#pragma once

#include <QString>

// Names read from the catalogue become paths of files we read and write, so
// only plain names are let through: no folders, no climbing out, no hidden files.
class PlainFileName
{
public:
    static bool isPlain(const QString &name);
};
