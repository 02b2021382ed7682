/*
 * Creates a throwaway PostgreSQL cluster and runs it as a child process. start() goes through
 * fixed stages: find the programs, write a password file, run initdb, launch the server, wait for
 * its ready message, and create the database over a temporary Qt connection. Each stage relies on
 * the one before, and the first failure ends the start with a text in `error`. The password and
 * port it picks stay in the object, and url() combines them for clients.
 */
#include "PostgresCluster.h"

#include "ServiceAccount.h"

#include <QCollator>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QUuid>

namespace {
// Debian keeps the engine's programs out of PATH, one folder per version.
QString programFolder()
{
    // Versions are compared as numbers, so 15 ranks above 9; plain text order would put "9" last
    // and choose the older engine.
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(versions.begin(), versions.end(), numeric);
    return versions.isEmpty() ? QString() : QStringLiteral("/usr/lib/postgresql/%1/bin").arg(versions.last());
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Runs a command to its end, for at most a minute. A timeout, a crash and a non-zero exit code all
// count as failure, reported with the command's own output.
bool run(const QStringList &command, QString *error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = command.join(QLatin1Char(' ')) + QStringLiteral(": ") + QString::fromUtf8(process.readAll()) +
                 process.errorString();
        return false;
    }
    return true;
}
} // namespace

PostgresCluster::~PostgresCluster()
{
    // Gives the server ten seconds to shut down in order before killing it.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10000))
            m_server.kill();
        m_server.waitForFinished(2000);
    }
}

bool PostgresCluster::start(const QString &dir, QString *error)
{
    const QString bin = programFolder();
    if (bin.isEmpty() || !QFile::exists(bin + QStringLiteral("/initdb"))) {
        *error = QStringLiteral("PostgreSQL is not installed under /usr/lib/postgresql");
        return false;
    }
    const QString data = QDir(dir).filePath(QStringLiteral("data"));
    const QString pwfile = QDir(dir).filePath(QStringLiteral("pwfile"));
    // 32 hexadecimal digits, so the password can stand in a URL without escaping.
    m_password = QUuid::createUuid().toString(QUuid::Id128);
    QFile secret(pwfile);
    if (!QDir().mkpath(data) || !secret.open(QIODevice::WriteOnly) || secret.write(m_password.toLatin1()) < 0) {
        *error = QStringLiteral("cannot prepare ") + dir;
        return false;
    }
    // The password must be on disk before initdb, a separate process, reads it.
    secret.close();
    // PostgreSQL refuses to start on a data folder that is open to other users.
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder changes owner first because initdb, which will not run as root, has to read the
    // password file and fill the data folder.
    if (!ServiceAccount::giveAway(dir, error) ||
        !run(ServiceAccount::command(bin + QStringLiteral("/initdb"),
                                     {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("verdanta"),
                                      QStringLiteral("--pwfile=") + pwfile, QStringLiteral("--auth=scram-sha-256"),
                                      QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync")}),
             error))
        return false;
    // initdb has stored the password in the cluster by now, so the plain copy can go.
    QFile::remove(pwfile);

    m_port = freePort();
    // "-k" puts the Unix socket into the data folder instead of a shared system folder that the
    // account might not be able to write to. Turning fsync off gives up crash durability for
    // speed, which suits a cluster that is thrown away.
    const QStringList command = ServiceAccount::command(
            bin + QStringLiteral("/postgres"),
            {QStringLiteral("-D"), data, QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-k"), data,
             QStringLiteral("-c"), QStringLiteral("listen_addresses=127.0.0.1"), QStringLiteral("-c"),
             QStringLiteral("fsync=off"), QStringLiteral("-c"), QStringLiteral("max_connections=200")});
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(command.first(), command.mid(1));
    QString log;
    QDeadlineTimer deadline(30000);
    // Output is collected across reads because the message may arrive in pieces. An early exit or
    // the deadline ends the loop too, hence the second check below.
    while (!log.contains(QLatin1String("ready to accept connections")) && !deadline.hasExpired() &&
           m_server.state() != QProcess::NotRunning) {
        m_server.waitForReadyRead(100);
        log += QString::fromUtf8(m_server.readAll());
    }
    if (!log.contains(QLatin1String("ready to accept connections"))) {
        *error = QStringLiteral("PostgreSQL did not start: ") + log;
        return false;
    }
    // Qt keeps connections by name for the whole process, so a unique name avoids replacing
    // another one.
    const QString connection = QStringLiteral("verdanta.cluster.") + QUuid::createUuid().toString(QUuid::Id128);
    bool created = false;
    {
        // The inner block destroys `db` and `query` before removeDatabase(), which requires that
        // nothing still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(m_port);
        db.setUserName(QStringLiteral("verdanta"));
        db.setPassword(m_password);
        // initdb creates the database "postgres"; "verdanta" does not exist yet, so the first
        // connection has to go there.
        db.setDatabaseName(QStringLiteral("postgres"));
        created = db.open();
        if (created) {
            QSqlQuery query(db);
            created = query.exec(QStringLiteral("CREATE DATABASE verdanta"));
            *error = query.lastError().text();
        } else {
            *error = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return created;
}

QString PostgresCluster::url() const
{
    return QStringLiteral("postgresql://verdanta:%1@127.0.0.1:%2/verdanta").arg(m_password).arg(m_port);
}
