/*
 * Finds the catalogue and its picture folder, then produces a database file from them in one of
 * two ways. Locating only inspects paths and settles whether the source is a script; writing uses
 * that choice to either execute the SQL into a new database or copy the file. Failures are
 * reported through the error text, and locating hands back an object only when both the catalogue
 * and the images folder exist.
 */
#include "CatalogueSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {
// Scripts are catalogues of a few hundred rows; a ceiling keeps a wrong file
// from being read into memory whole.
constexpr qint64 MAX_SCRIPT_BYTES = 64 * 1024 * 1024;

// Executes the whole script with a single sqlite3_exec call, which stops at the first failing
// statement. The target may then hold a partial database, so a caller must discard it when this
// returns false.
bool runScript(const QString &script, const QString &target, QString *error)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(script, file.errorString());
        return false;
    }
    if (file.size() > MAX_SCRIPT_BYTES) {
        *error = QStringLiteral("%1 is larger than a catalogue script can be").arg(script);
        return false;
    }
    const QByteArray sql = file.readAll();
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(target);
    bool ok = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    char *message = nullptr;
    if (ok)
        ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK;
    // message is set only by sqlite3_exec; when opening failed it is still null and the text comes
    // from the connection. It must be read before the free and close below, both of which accept
    // null.
    if (!ok) {
        *error = QStringLiteral("%1 does not run: %2")
                         .arg(script, QString::fromUtf8(message ? message : sqlite3_errmsg(db)));
    }
    sqlite3_free(message);
    sqlite3_close(db);
    return ok;
}
} // namespace

std::optional<CatalogueSource> CatalogueSource::locate(const QString &path, const QString &imagesDir, QString *error)
{
    CatalogueSource source;
    const QFileInfo info(path);
    if (info.isDir()) {
        const QDir dir(path);
        // The order is a preference: a folder holding both files is published from
        // database.sqlite, and the script is not looked at.
        for (const char *name : {"database.sqlite", "catalogue.sql"}) {
            if (QFileInfo(dir.filePath(QLatin1String(name))).isFile()) {
                source.m_database = dir.filePath(QLatin1String(name));
                break;
            }
        }
        if (source.m_database.isEmpty()) {
            *error = QStringLiteral("%1 holds neither database.sqlite nor catalogue.sql").arg(path);
            return std::nullopt;
        }
    } else if (info.isFile()) {
        source.m_database = info.filePath();
    } else {
        *error = QStringLiteral("%1 does not exist").arg(path);
        return std::nullopt;
    }
    source.m_script = source.m_database.endsWith(QLatin1String(".sql"));
    source.m_images =
            imagesDir.isEmpty() ? QFileInfo(source.m_database).dir().filePath(QStringLiteral("images")) : imagesDir;
    if (!QFileInfo(source.m_images).isDir()) {
        *error = QStringLiteral("the images folder %1 does not exist").arg(source.m_images);
        return std::nullopt;
    }
    return source;
}

bool CatalogueSource::writeDatabase(const QString &target, QString *error) const
{
    // QFile::copy refuses to overwrite, and a script run into an existing database would meet its
    // old tables, so the target is cleared first.
    QFile::remove(target);
    if (m_script)
        return runScript(m_database, target, error);
    if (!QFile::copy(m_database, target)) {
        *error = QStringLiteral("cannot copy %1").arg(m_database);
        return false;
    }
    // A copy keeps the source's read-only mode; the release owns its file.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ReadOther);
    return true;
}
