/*
 * Loads a plant catalogue from a SQLite file into memory: the distinct plant sizes, then the looks
 * by position, then the plants of each look. read() opens a connection of its own, hands the
 * connection's name to readAll() for the queries, and tears it down before returning. The first
 * failure stops the load and leaves its message in m_error. Looks and sizes loaded up to that
 * point stay in the lists, so use them only after read() returned true.
 */
#include "CatalogueReader.h"

#include "PlainFileName.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

bool CatalogueReader::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool CatalogueReader::read(const QString &databasePath)
{
    m_looks.clear();
    m_sizes.clear();
    // Opening a missing file would create an empty database; refuse instead.
    if (!QFileInfo(databasePath).isFile())
        return fail(QStringLiteral("%1: no such catalogue").arg(databasePath));
    // A fresh name per call keeps this connection from replacing another one registered in the
    // process.
    const QString connection = QStringLiteral("scenebuild-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    bool ok = false;
    {
        // db lives in a block of its own because Qt wants every database handle and query on a
        // connection gone before removeDatabase(); the ones in readAll() end with its return.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            fail(QStringLiteral("%1: %2").arg(databasePath, db.lastError().text()));
        else
            ok = readAll(connection);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok)
        m_error.clear();
    return ok;
}

bool CatalogueReader::readAll(const QString &connection)
{
    QSqlDatabase db = QSqlDatabase::database(connection);
    QSqlQuery sizes(db);
    if (!sizes.exec(QStringLiteral("SELECT DISTINCT size FROM plants ORDER BY size")))
        return fail(QStringLiteral("reading plant sizes: %1").arg(sizes.lastError().text()));
    while (sizes.next())
        m_sizes << sizes.value(0).toString();

    QSqlQuery looks(db);
    if (!looks.exec(QStringLiteral("SELECT id, name, description, file, thumb FROM looks ORDER BY position, id")))
        return fail(QStringLiteral("reading looks: %1").arg(looks.lastError().text()));
    while (looks.next()) {
        CatalogueLook look;
        look.id = looks.value(0).toLongLong();
        look.name = looks.value(1).toString();
        look.description = looks.value(2).toString();
        look.file = looks.value(3).toString();
        look.thumb = looks.value(4).toString();
        if (!PlainFileName::isPlain(look.file) || !PlainFileName::isPlain(look.thumb))
            return fail(QStringLiteral("look %1 has a file or thumb that is not a plain file name").arg(look.id));
        m_looks.append(look);
    }

    QSqlQuery plants(db);
    // The look id is bound twice, once as the mask and once as the value to match. A plant whose
    // mask is 5 (bits 1 and 4) turns up under looks 1 and 4 but not under 2, since 5 & 2 is 0.
    plants.prepare(QStringLiteral("SELECT id, name, file, size, indoor FROM plants "
                                  "WHERE (CAST(look AS INTEGER) & ?) = ? ORDER BY size, name"));
    for (CatalogueLook &look : m_looks) {
        // Positional binding starts again at the first placeholder after each exec(), so one
        // prepared query serves every look.
        plants.addBindValue(look.id);
        plants.addBindValue(look.id);
        if (!plants.exec())
            return fail(
                    QStringLiteral("reading the plants of look %1: %2").arg(look.id).arg(plants.lastError().text()));
        while (plants.next()) {
            CataloguePlant plant;
            plant.id = plants.value(0).toLongLong();
            plant.name = plants.value(1).toString();
            plant.file = plants.value(2).toString();
            plant.size = plants.value(3).toString();
            plant.indoor = plants.value(4).toInt();
            if (!PlainFileName::isPlain(plant.file))
                return fail(QStringLiteral("plant %1 has a file that is not a plain file name").arg(plant.id));
            look.plants.append(plant);
        }
    }
    return true;
}
