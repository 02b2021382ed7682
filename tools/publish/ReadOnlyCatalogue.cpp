/*
 * Opens a catalogue on a uniquely named SQLite connection and ends up either open or with an error
 * text set. The unique name keeps instances that exist at the same time from replacing each
 * other's connection.
 */
#include "ReadOnlyCatalogue.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

ReadOnlyCatalogue::ReadOnlyCatalogue(const QString &file)
    : m_name(QStringLiteral("verdanta.publish.") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    if (!QFileInfo(file).isFile()) {
        m_error = QStringLiteral("no such file: ") + file;
        return;
    }
    m_db.setDatabaseName(file);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_db.open()) {
        m_error = m_db.lastError().text();
        return;
    }
    // SQLite opens lazily: the first read tells a database from any other file.
    QSqlQuery probe(m_db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        m_error = probe.lastError().databaseText();
        m_db.close();
    }
}

ReadOnlyCatalogue::~ReadOnlyCatalogue()
{
    m_db.close();
    // Qt wants no handle left when a connection is removed, so the member is emptied first. Copies
    // from database() and queries on them must be gone by then too.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}
