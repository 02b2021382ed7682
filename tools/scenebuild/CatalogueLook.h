#pragma once

#include <QList>
#include <QString>

// The columns of a catalogue plant that a look photo needs.
struct CataloguePlant
{
    qint64 id = 0;
    QString name;
    QString file; // picture file name under assets/images/plants/
    QString size; // size class as stored
    int indoor = 0; // 1 indoor, 2 outdoor, 3 both
};

// A curated look with its plants, in the catalogue's order (size, then name).
struct CatalogueLook
{
    qint64 id = 0;
    QString name;
    QString description;
    QString file; // base name of the photo
    QString thumb; // base name of the thumbnail
    QList<CataloguePlant> plants;
};
