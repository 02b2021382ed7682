#include "DbVersion.h"

#include "controllers/BugsnagController.h"
#include "debug/Debugger.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <limits>

DbVersion::Versions DbVersion::s_versions;

namespace {
const QString VERSION_QUERY = QStringLiteral("SELECT value FROM info WHERE key = ? LIMIT 1");

QString fileUrl(const QString &file)
{
    return QUrl::fromLocalFile(file).toString();
}
} // namespace

QString DbVersion::versionQuery()
{
    return VERSION_QUERY;
}

DbVersion::DbVersion(QObject *parent) : QObject(parent), m_listening(true) {}

DbVersion::Versions DbVersion::versions()
{
    return s_versions;
}

QString DbVersion::memberName(Member member)
{
    return member == Member::Local ? QStringLiteral("local") : QStringLiteral("storage");
}

double DbVersion::toVersionNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

DbVersion::Lookup DbVersion::lookUp(const QString &file)
{
    Lookup lookup;
    if (!QFileInfo(file).isFile()) {
        lookup.outcome = Lookup::Outcome::Missing;
        return lookup;
    }
    const QString connection = QStringLiteral("verdanta.versions.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        // Read-only: a lookup never creates or changes a file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            lookup.outcome = Lookup::Outcome::Unopenable;
            lookup.error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            lookup.statement = VERSION_QUERY;
            if (!query.prepare(VERSION_QUERY)) {
                lookup.outcome = Lookup::Outcome::QueryFailed;
                lookup.error = query.lastError().text();
            } else {
                query.addBindValue(QStringLiteral("version"));
                if (!query.exec()) {
                    lookup.outcome = Lookup::Outcome::QueryFailed;
                    lookup.error = query.lastError().text();
                } else {
                    lookup.outcome = Lookup::Outcome::Read;
                    lookup.value = query.next() ? toVersionNumber(query.value(0)) : 0;
                }
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return lookup;
}

void DbVersion::getInfo(const QString &localFile, const QString &storageFile)
{
    s_versions = {};
    m_listening = true;
    loadVersion(localFile, Member::Local, [this, storageFile] {
        loadVersion(storageFile, Member::Storage, [this] {
            Debugger::log(lcSync(), "[Sync] Versions loaded");
            Debugger::log(lcSync(), "[Sync] Local: ", s_versions.local.value_or(0));
            Debugger::log(lcSync(), "[Sync] Storage: ", s_versions.storage.value_or(0));
            m_listening = false;
            emit versionsLoaded(s_versions);
        });
    });
}

void DbVersion::loadVersion(const QString &file, Member member, std::function<void()> next)
{
    Debugger::log(lcVersions(), QStringLiteral("[Versions] Lookup for \"%1\" version.").arg(memberName(member)));
    auto *watcher = new QFutureWatcher<Lookup>(this);
    connect(watcher, &QFutureWatcher<Lookup>::finished, this, [this, watcher, file, member, next = std::move(next)] {
        const Lookup lookup = watcher->result();
        watcher->deleteLater();
        std::optional<double> &slot = member == Member::Local ? s_versions.local : s_versions.storage;
        switch (lookup.outcome) {
        case Lookup::Outcome::Missing:
            Debugger::error(lcVersions(), QStringLiteral("DB \"%1\" does not exist.").arg(fileUrl(file)));
            slot = 0;
            break;
        case Lookup::Outcome::Unopenable:
            Debugger::error(lcVersions(), QStringLiteral("DB \"%1\" could not be opened.").arg(fileUrl(file)), lookup.error);
            slot = 0;
            break;
        case Lookup::Outcome::Read:
            slot = lookup.value;
            break;
        case Lookup::Outcome::QueryFailed:
            onQueryError(lookup);
            return;
        }
        if (next)
            next();
    });
    watcher->setFuture(QtConcurrent::run(&DbVersion::lookUp, file));
}

void DbVersion::onQueryError(const Lookup &lookup)
{
    if (!m_listening)
        return;
    m_listening = false;
    BugsnagController::notifyError(QStringLiteral("QueryError"), lookup.error);
    Debugger::error(lcVersions(), "onQueryError: ", lookup.statement);
    Debugger::log(lcVersions(), lookup.error);
    emit versionsFailed();
}
