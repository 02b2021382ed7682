/*
 * Looks up the versions of two database files one after the other and keeps them in static storage
 * shared by all instances. Each lookup runs on a pool thread, while its result is handled on this
 * object's thread, which stores it and starts the next step. A missing or unopenable file counts
 * as version 0 and the sequence goes on; a failed query ends it with versionsFailed.
 */
#include "DbVersion.h"

#include "controllers/BugsnagController.h"
#include "debug/Debugger.h"

#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

DbVersion::Versions DbVersion::s_versions;

namespace {
QString fileUrl(const QString &file)
{
    return QUrl::fromLocalFile(file).toString();
}
} // namespace

DbVersion::DbVersion(QObject *parent) : QObject(parent), m_listening(true) { }

DbVersion::Versions DbVersion::versions()
{
    return s_versions;
}

QString DbVersion::memberName(Member member)
{
    return member == Member::Local ? QStringLiteral("local") : QStringLiteral("storage");
}

void DbVersion::getInfo(const QString &localFile, const QString &storageFile)
{
    s_versions = {};
    m_listening = true;
    // The second lookup is nested in the first one's continuation, so versionsLoaded is emitted
    // once, with both values set.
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
            Debugger::error(lcVersions(), QStringLiteral("DB \"%1\" could not be opened.").arg(fileUrl(file)),
                            lookup.error);
            slot = 0;
            break;
        case Lookup::Outcome::Read:
            slot = lookup.value;
            break;
        case Lookup::Outcome::QueryFailed:
            onQueryError(lookup);
            // Leaves the slot as it was and skips the continuation, so versionsLoaded does not
            // follow a failed query.
            return;
        }
        if (next)
            next();
    });
    // Set only after the connection is made, so that a lookup that ends quickly cannot finish
    // unnoticed.
    watcher->setFuture(QtConcurrent::run(&DbVersion::lookUp, file));
}

void DbVersion::onQueryError(const Lookup &lookup)
{
    // Reports one failure until getInfo listens again.
    if (!m_listening)
        return;
    m_listening = false;
    BugsnagController::notifyError(QStringLiteral("QueryError"), lookup.error);
    Debugger::error(lcVersions(), "onQueryError: ", lookup.statement);
    Debugger::log(lcVersions(), lookup.error);
    emit versionsFailed();
}
