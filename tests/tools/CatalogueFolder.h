#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A small catalogue source for the publishing and server tests: catalogue.sql
// beside images/, with three plants, one look, two objects and a filter. Each
// row's `updated` stamp can be set, and each picture is a real small PNG or
// JPEG whose colour follows the stamp, so a changed row has a changed picture.
class CatalogueFolder
{
public:
    explicit CatalogueFolder(const QString &dir) : m_dir(dir) { }

    QString dir() const { return m_dir; }
    // "plant:fern", "look:jungle", "item:lamp"; an empty text writes NULL.
    void setUpdated(const QString &row, const QString &updated) { m_updated.insert(row, updated); }
    void setVersion(const QString &version) { m_version = version; }
    // Statements run after the catalogue, to break it in one way or another.
    void appendSql(const QString &sql) { m_extraSql << sql; }

    // Writes catalogue.sql and every picture.
    bool write() const;
    QString imagePath(const QString &member) const;

    // Every member the full archive holds.
    static QStringList allMembers();
    static QStringList lookMembers(const QString &base);

private:
    QString updated(const QString &row, const QString &fallback) const;
    QString script() const;

    QString m_dir;
    QString m_version = QStringLiteral("100");
    QHash<QString, QString> m_updated;
    QStringList m_extraSql;
};
