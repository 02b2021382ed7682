#include "CatalogueFolder.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {
const QStringList PLANTS {QStringLiteral("monstera"), QStringLiteral("fern"), QStringLiteral("cactus")};

// Empty text becomes an unquoted NULL, which is how a test clears a stamp; 50 becomes '50'.
QString literal(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + value + QLatin1Char('\'');
}

// The first three bytes of the seed's MD5 become red, green and blue, so the same member and stamp
// give the same colour in every run. The path's ending picks PNG or JPEG.
bool writePicture(const QString &path, const QString &seed)
{
    // QImage::save() does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5);
    QImage image(8, 8, QImage::Format_RGB32);
    // A plain char may be signed: without the casts a byte above 127 would turn negative, which
    // QColor rejects as out of range.
    image.fill(QColor(quint8(digest[0]), quint8(digest[1]), quint8(digest[2])));
    return image.save(path);
}
} // namespace

// A stamp set to empty text still counts as set and wins over the fallback.
QString CatalogueFolder::updated(const QString &row, const QString &fallback) const
{
    return m_updated.value(row, fallback);
}

// Each look has a full picture and a thumb, both in two scales: "jungle" gives
// looks/1x/jungle.jpg, looks/2x/jungle.jpg, then the same pair for jungle-thumb.
QStringList CatalogueFolder::lookMembers(const QString &base)
{
    QStringList members;
    for (const QString &name : {base, base + QStringLiteral("-thumb")}) {
        for (const char *scale : {"1x", "2x"})
            members << QStringLiteral("looks/%1/%2.jpg").arg(QLatin1String(scale), name);
    }
    return members;
}

QStringList CatalogueFolder::allMembers()
{
    QStringList members;
    for (const QString &plant : PLANTS)
        members << QStringLiteral("plants/%1.png").arg(plant);
    members << lookMembers(QStringLiteral("jungle")) << QStringLiteral("objects/lamp.png");
    // Sorted by path, so jungle-thumb.jpg comes before jungle.jpg; a list compared with this one
    // must be sorted too.
    members.sort();
    return members;
}

QString CatalogueFolder::script() const
{
    QString sql = QStringLiteral(
            "CREATE TABLE info (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);\n"
            "CREATE TABLE filters (id INTEGER PRIMARY KEY, name TEXT NOT NULL);\n"
            "CREATE TABLE looks (id INTEGER PRIMARY KEY, name TEXT, file TEXT, thumb TEXT, description TEXT,"
            " updated TEXT, position INTEGER);\n"
            "CREATE TABLE plants (id INTEGER PRIMARY KEY, name TEXT, file TEXT, angles INTEGER DEFAULT 0, updated TEXT,"
            " genus TEXT, species TEXT, description TEXT, look INTEGER, size TEXT, indoor INTEGER, filters INTEGER,"
            " popup TEXT DEFAULT '', height REAL);\n"
            "CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT, file TEXT, angles INTEGER DEFAULT 0, updated TEXT,"
            " height REAL);\n");
    if (!m_version.isNull())
        sql += QStringLiteral("INSERT INTO info VALUES ('version', %1);\n").arg(literal(m_version));
    sql += QStringLiteral("INSERT INTO filters VALUES (1, 'Low light');\n");
    sql += QStringLiteral("INSERT INTO looks VALUES (1, 'Jungle', 'jungle', 'jungle-thumb', 'Big leaves', %1, 1);\n")
                   .arg(literal(updated(QStringLiteral("look:jungle"), QStringLiteral("50"))));
    for (int i = 0; i < PLANTS.size(); ++i) {
        const QString &plant = PLANTS.at(i);
        sql += QStringLiteral("INSERT INTO plants VALUES (%1, '%2', '%2.png', 0, %3, 'Genus', 'species', 'Green',"
                              " 1, '%4', 3, 1, '', 0.8);\n")
                       .arg(i + 1)
                       .arg(plant, literal(updated(QStringLiteral("plant:") + plant, QStringLiteral("50"))))
                       .arg(i + 1);
    }
    sql += QStringLiteral("INSERT INTO items VALUES (1, 'Pot', 'pot.png', 0, NULL, 0.3);\n");
    sql += QStringLiteral("INSERT INTO items VALUES (2, 'Lamp', 'lamp.png', 0, %1, 1.6);\n")
                   .arg(literal(updated(QStringLiteral("item:lamp"), QStringLiteral("50"))));
    for (const QString &extra : m_extraSql)
        sql += extra + QLatin1Char('\n');
    return sql;
}

QString CatalogueFolder::imagePath(const QString &member) const
{
    return QDir(m_dir).filePath(QStringLiteral("images/") + member);
}

bool CatalogueFolder::write() const
{
    // Deletes the whole folder with anything else in it, so no picture of an earlier write()
    // survives.
    QDir(m_dir).removeRecursively();
    QDir().mkpath(m_dir);
    QFile file(QDir(m_dir).filePath(QStringLiteral("catalogue.sql")));
    if (!file.open(QIODevice::WriteOnly) || file.write(script().toUtf8()) < 0)
        return false;
    file.close();
    // Maps a member back to the row whose stamp seeds its picture. The look's four files share one
    // stamp, and whatever is neither plant nor look takes the lamp's.
    const auto stampOf = [this](const QString &member) {
        for (const QString &plant : PLANTS) {
            if (member == QStringLiteral("plants/%1.png").arg(plant))
                return updated(QStringLiteral("plant:") + plant, QStringLiteral("50"));
        }
        if (member.startsWith(QLatin1String("looks/")))
            return updated(QStringLiteral("look:jungle"), QStringLiteral("50"));
        return updated(QStringLiteral("item:lamp"), QStringLiteral("50"));
    };
    QStringList members = allMembers();
    // allMembers() leaves the pot out, yet its picture is written to the source folder.
    members << QStringLiteral("objects/pot.png");
    for (const QString &member : std::as_const(members)) {
        if (!writePicture(imagePath(member), member + stampOf(member)))
            return false;
    }
    return true;
}
