#pragma once

#include <QSqlDatabase>
#include <QString>

// A catalogue file opened read-only on a connection of its own, closed and
// removed again when this goes out of scope.
class ReadOnlyCatalogue
{
public:
    explicit ReadOnlyCatalogue(const QString &file);
    ~ReadOnlyCatalogue();
    ReadOnlyCatalogue(const ReadOnlyCatalogue &) = delete;
    ReadOnlyCatalogue &operator=(const ReadOnlyCatalogue &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    QString error() const { return m_error; }
    QSqlDatabase database() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_error;
};
