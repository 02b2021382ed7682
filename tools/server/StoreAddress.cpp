#include "StoreAddress.h"

#include <QUrl>

StoreAddress StoreAddress::parse(const QString &text, QString *error)
{
    StoreAddress address;
    if (!text.startsWith(QLatin1String("postgresql://")) && !text.startsWith(QLatin1String("postgres://"))) {
        address.m_file = text;
        return address;
    }
    const QUrl url(text, QUrl::StrictMode);
    address.m_engine = Engine::Postgres;
    address.m_host = url.host();
    address.m_port = url.port(5432);
    address.m_user = url.userName();
    address.m_password = url.password();
    address.m_database = url.path().mid(1);
    if (!url.isValid() || address.m_host.isEmpty() || address.m_database.isEmpty() ||
        address.m_database.contains(QLatin1Char('/')) || url.hasQuery() || url.hasFragment())
        *error = QStringLiteral(
                "VERDANTA_SUBMISSIONS_DB must be a file or postgresql://user:password@host:port/database");
    return address;
}

QString StoreAddress::describe() const
{
    if (m_engine == Engine::Sqlite)
        return m_file;
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(m_user, m_host).arg(m_port).arg(m_database);
}

QSqlDatabase StoreAddress::addConnection(const QString &name) const
{
    if (m_engine == Engine::Sqlite) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(m_host);
    db.setPort(m_port);
    db.setUserName(m_user);
    db.setPassword(m_password);
    db.setDatabaseName(m_database);
    db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    return db;
}
