#pragma once

#include <QSqlDatabase>
#include <QString>

// Where the submission store lives: an SQLite file (the embedded default), or
// a PostgreSQL database named by a postgresql:// URL, which several server
// instances share. The password is kept for connecting only; describe() and
// every log line leave it out.
class StoreAddress
{
public:
    enum class Engine { Sqlite, Postgres };

    // A path, or postgresql://user:password@host:port/database. Empty `error`
    // when the text is usable.
    static StoreAddress parse(const QString &text, QString *error);

    Engine engine() const { return m_engine; }
    bool shared() const { return m_engine == Engine::Postgres; }
    QString file() const { return m_file; }
    // The address without its password, for the log.
    QString describe() const;
    // Adds a connection of this name set up to open this store.
    QSqlDatabase addConnection(const QString &name) const;

private:
    Engine m_engine = Engine::Sqlite;
    QString m_file;
    QString m_host;
    int m_port = 5432;
    QString m_user;
    QString m_password;
    QString m_database;
};
