#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Writes a small catalogue file with the app's four content tables and the
// version table, so that tests see each mask and order rule on a handful of rows.
class CatalogueFixture
{
public:
    struct PlantRow
    {
        int id;
        QString name;
        QVariant look;
        QVariant indoor;
        int angles = 0;
        QVariant size = 1;
        QVariant filters = 0;
        QVariant updated = QStringLiteral("");
        QString description = QString();
        QString popup = QString();
    };
    struct LookRow
    {
        int id;
        QString name;
        int position;
        QVariant updated = QStringLiteral("");
    };
    struct ItemRow
    {
        int id;
        QString name;
        int angles = 0;
        QVariant updated = QVariant();
    };
    struct FilterRow
    {
        int id;
        QString name;
    };

    QList<PlantRow> plants;
    QList<LookRow> looks;
    QList<ItemRow> items;
    QList<FilterRow> filters;
    QString version = QStringLiteral("14");

    // The rows most tests use: six plants over four looks, three objects, three filters.
    static CatalogueFixture standard();

    // Creates (or replaces) the file; false with a test warning when SQLite refuses.
    bool write(const QString &file) const;
    // One statement on its own connection, for tests that damage a catalogue.
    static bool exec(const QString &file, const QString &sql);
};
