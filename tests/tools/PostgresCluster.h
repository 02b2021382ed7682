#pragma once

#include <QProcess>
#include <QString>

// A PostgreSQL cluster of its own in a folder, on 127.0.0.1 and a free port,
// with a password; stopped when this goes out of scope.
class PostgresCluster
{
public:
    PostgresCluster() = default;
    ~PostgresCluster();

    // Makes the cluster in `dir`, starts it and creates the database "verdanta".
    bool start(const QString &dir, QString *error);
    // postgresql://verdanta:<password>@127.0.0.1:<port>/verdanta
    QString url() const;
    QString password() const { return m_password; }
    quint16 port() const { return m_port; }

private:
    QProcess m_server;
    QString m_password;
    quint16 m_port = 0;
};
