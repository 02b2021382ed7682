/*
 * Builds small SQLite catalogues for tests. standard() fills lists of rows in memory, which a test
 * can change before write() turns them into a new file; exec() then runs one more statement on
 * such a file. Both open a Connection of their own and close it on return, so no handle stays
 * behind. Failures come back as false, and a failing statement also logs a warning.
 */
#include "CatalogueFixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Keeps only the name of the connection, because Qt warns if handles or queries are left when a
// connection is removed. A query must therefore be destroyed before its Connection, which
// declaring it afterwards ensures.
class Connection
{
public:
    // The object's address makes the name unique among the connections alive at one time.
    explicit Connection(const QString &file) : m_name(QStringLiteral("fixture-%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        m_ok = db.open();
        // Fixtures are thrown away after the test: no need to wait for the disk.
        QSqlQuery pragma(db);
        m_ok = m_ok && pragma.exec(QStringLiteral("PRAGMA synchronous = OFF")) &&
               pragma.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    }
    ~Connection()
    {
        // The false keeps Qt from reopening a closed connection. The handle is a temporary and is
        // gone before removeDatabase() runs.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool ok() const { return m_ok; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_ok = false;
};

bool run(QSqlQuery &query, const QString &sql, const QVariantList &values = {})
{
    if (!query.prepare(sql)) {
        qWarning() << "fixture prepare failed:" << sql << query.lastError().text();
        return false;
    }
    // Values are bound by position, so they must come in the order of the question marks.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning() << "fixture exec failed:" << sql << query.lastError().text();
        return false;
    }
    return true;
}
} // namespace

CatalogueFixture CatalogueFixture::standard()
{
    // The updated values below mix numbers, the text "abc", an empty string and an invalid
    // QVariant, which is stored as NULL, so a reader of the catalogue meets each kind.
    CatalogueFixture f;
    // id, name, look, indoor, angles, size, filters, updated
    f.plants = {
            {1, QStringLiteral("Fern"), 5, 1, 0, 2, 2, QStringLiteral("10"), QStringLiteral("Likes shade"),
             QStringLiteral("")},
            {2, QStringLiteral("Aloe"), 12, 2, 0, 1, 3, QStringLiteral("15"), QStringLiteral("Needs sun"),
             QStringLiteral("Handle with care")},
            {3, QStringLiteral("Palm"), 8, 2, 0, 3, 6, QStringLiteral("abc"), QString(), QStringLiteral("")},
            {4, QStringLiteral("Ivy"), 1, 1, 1, 1, 4, QVariant(), QString(), QStringLiteral("")},
            {5, QStringLiteral("Basil"), 4, 3, 0, 1, 0, QStringLiteral("14"), QString(), QStringLiteral("")},
            {6, QStringLiteral("Cactus"), 2, 3, 0, 2, 1, QStringLiteral(""), QString(), QStringLiteral("")},
    };
    // The ids are powers of two and the plants' look values are sums of them: Aloe's 12 is 4 + 8.
    // No plant's value contains 16. The positions differ from the id order: sorted by them, Desert
    // comes before Jungle.
    f.looks = {
            {1, QStringLiteral("Jungle"), 2, QStringLiteral("20")},
            {2, QStringLiteral("Desert"), 1, QStringLiteral("3")},
            {4, QStringLiteral("Kitchen"), 3, QStringLiteral("")},
            {8, QStringLiteral("Garden"), 4, QStringLiteral("")},
            {16, QStringLiteral("Empty"), 0, QStringLiteral("")},
    };
    f.items = {
            {1, QStringLiteral("Lamp"), 0, QStringLiteral("3")},
            {2, QStringLiteral("Corner shelf"), 1, QVariant()},
            {3, QStringLiteral("Armchair"), 0, QVariant()},
    };
    f.filters = {
            {1, QStringLiteral("Low light")},
            {2, QStringLiteral("Pet friendly")},
            {4, QStringLiteral("Air purifying")},
    };
    return f;
}

bool CatalogueFixture::write(const QString &file) const
{
    // The CREATE TABLE statements would fail on tables left from an earlier write.
    QFile::remove(file);
    Connection connection(file);
    if (!connection.ok())
        return false;
    QSqlQuery q(connection.db());
    // The inserts below name no columns, so their values must follow the column order given here;
    // a new column needs a value there too.
    const QStringList schema = {
            QStringLiteral(
                    "CREATE TABLE plants (id INTEGER PRIMARY KEY, name TEXT, file TEXT, angles INTEGER, updated TEXT,"
                    " genus TEXT, species TEXT, description TEXT, look INTEGER, size INTEGER, indoor INTEGER,"
                    " filters INTEGER, popup TEXT)"),
            QStringLiteral(
                    "CREATE TABLE looks (id INTEGER PRIMARY KEY, name TEXT, file TEXT, thumb TEXT, description TEXT,"
                    " updated TEXT, position INTEGER)"),
            QStringLiteral(
                    "CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT, file TEXT, angles INTEGER, updated TEXT)"),
            QStringLiteral("CREATE TABLE filters (id INTEGER PRIMARY KEY, name TEXT)"),
            QStringLiteral("CREATE TABLE info (key TEXT, value TEXT)"),
    };
    for (const QString &sql : schema) {
        if (!run(q, sql))
            return false;
    }
    // One transaction spares SQLite a commit for each row. A return before the commit drops the
    // rows and leaves the empty tables.
    connection.db().transaction();
    for (const PlantRow &p : plants) {
        // Columns without a field in the row are derived from it: Fern with id 1 gets "fern.png"
        // and "Genus1".
        if (!run(q, QStringLiteral("INSERT INTO plants VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {p.id, p.name, p.name.toLower() + QStringLiteral(".png"), p.angles, p.updated,
                  QStringLiteral("Genus") + QString::number(p.id), QStringLiteral("species"), p.description, p.look,
                  p.size, p.indoor, p.filters, p.popup}))
            return false;
    }
    for (const LookRow &l : looks) {
        if (!run(q, QStringLiteral("INSERT INTO looks VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {l.id, l.name, l.name.toLower(), l.name.toLower() + QStringLiteral("-thumb"),
                  QStringLiteral("The ") + l.name + QStringLiteral(" look"), l.updated, l.position}))
            return false;
    }
    for (const ItemRow &i : items) {
        if (!run(q, QStringLiteral("INSERT INTO items VALUES (?, ?, ?, ?, ?)"),
                 {i.id, i.name, i.name.toLower() + QStringLiteral(".png"), i.angles, i.updated}))
            return false;
    }
    for (const FilterRow &f : filters) {
        if (!run(q, QStringLiteral("INSERT INTO filters VALUES (?, ?)"), {f.id, f.name}))
            return false;
    }
    if (!run(q, QStringLiteral("INSERT INTO info VALUES ('version', ?)"), {version}))
        return false;
    return connection.db().commit();
}

// Keeps the file as it is, and SQLite creates an empty one if there is none. Pass one statement at
// a time; Qt's SQLite driver refuses several in one string.
bool CatalogueFixture::exec(const QString &file, const QString &sql)
{
    Connection connection(file);
    if (!connection.ok())
        return false;
    QSqlQuery q(connection.db());
    return run(q, sql);
}
