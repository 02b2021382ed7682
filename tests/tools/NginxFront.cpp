/*
 * Runs a real nginx as a child process in front of server instances. start() fills in the
 * template, writes the configuration and the map file, hands the folder to the service account and
 * then waits until the port accepts a connection. The port is chosen once and kept in m_port, so
 * that reservePort() can be called beforehand and start() will use the same number. The destructor
 * stops the child.
 */
#include "NginxFront.h"

#include "ReleaseEtagMap.h"
#include "ServiceAccount.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

NginxFront::~NginxFront()
{
    // Asks nginx to stop and kills it after five seconds; the last wait collects the ended
    // process.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
}

quint16 NginxFront::freePort()
{
    // Listening on port 0 makes the system pick an unused port. The probe closes on return, which
    // leaves the port for the caller to bind.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

quint16 NginxFront::reservePort()
{
    m_port = freePort();
    return m_port;
}

bool NginxFront::start(const QString &runDir, const QString &releasesDir, const QList<quint16> &instancePorts,
                       const Limits &limits, QString *error)
{
    QFile templateFile(QStringLiteral(VERDANTA_NGINX_TEMPLATE));
    if (!QDir().mkpath(runDir) || !templateFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the nginx template or make ") + runDir;
        return false;
    }
    QString upstreams;
    for (const quint16 port : instancePorts)
        upstreams += QStringLiteral("        server 127.0.0.1:%1 max_fails=1 fail_timeout=2s;\n").arg(port);
    // Drops the last newline, since the template supplies what follows the placeholder.
    upstreams.chop(1);
    if (m_port == 0)
        reservePort();
    const QHash<QString, QString> values {
            {QStringLiteral("WORKERS"), QString::number(limits.workers)},
            {QStringLiteral("RUN_DIR"), runDir},
            {QStringLiteral("RELEASES_DIR"), releasesDir},
            {QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("PORT"), QString::number(m_port)},
            {QStringLiteral("UPSTREAM_SERVERS"), upstreams},
            {QStringLiteral("CONN_PER_CLIENT"), QString::number(limits.connectionsPerClient)},
            {QStringLiteral("INFO_RATE"), QString::number(limits.infoPerSecond)},
            {QStringLiteral("INFO_BURST"), QString::number(limits.infoBurst)},
            {QStringLiteral("FORM_RATE"), QString::number(limits.formsPerMinute)},
            {QStringLiteral("FORM_BURST"), QString::number(limits.formBurst)}};
    QString config = QString::fromUtf8(templateFile.readAll());
    static const QRegularExpression name(QStringLiteral("@([A-Z_]+)@"));
    // The search resumes behind the inserted value, so an @NAME@ inside a value is left as it is.
    // In "listen @PORT@;" the match starts at 7; with the value 8080 the next search begins at 11,
    // the semicolon.
    for (auto match = name.match(config); match.hasMatch();) {
        if (!values.contains(match.captured(1))) {
            *error = QStringLiteral("the nginx template names an unknown @%1@").arg(match.captured(1));
            return false;
        }
        const QString value = values.value(match.captured(1));
        const qsizetype next = match.capturedStart() + value.size();
        config.replace(match.capturedStart(), match.capturedLength(), value);
        match = name.match(config, next);
    }
    QFile configFile(QDir(runDir).filePath(QStringLiteral("nginx.conf")));
    QFile mapFile(QDir(runDir).filePath(QStringLiteral("release-etags.map")));
    if (!configFile.open(QIODevice::WriteOnly) || configFile.write(config.toUtf8()) < 0 ||
        !mapFile.open(QIODevice::WriteOnly) || mapFile.write(ReleaseEtagMap::text(ReleaseLibrary(releasesDir))) < 0) {
        *error = QStringLiteral("cannot write the nginx configuration into ") + runDir;
        return false;
    }
    // Closing flushes both files to disk, which must happen before nginx reads them.
    configFile.close();
    mapFile.close();
    // This comes after the files are written, so that they change owner too, and before the start,
    // because nginx runs under that account when the tests run as root.
    if (!ServiceAccount::giveAway(runDir, error))
        return false;
    // "daemon off;" keeps nginx in the foreground; otherwise the started process would exit at
    // once and m_process would lose track of the server.
    const QStringList command = ServiceAccount::command(
            QStringLiteral("nginx"),
            {QStringLiteral("-p"), runDir, QStringLiteral("-c"), configFile.fileName(), QStringLiteral("-e"),
             QDir(runDir).filePath(QStringLiteral("error.log")), QStringLiteral("-g"), QStringLiteral("daemon off;")});
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(command.first(), command.mid(1));
    QDeadlineTimer deadline(10000);
    // A successful connection is the sign of readiness. The loop also ends as soon as nginx exits,
    // for instance over a bad configuration, instead of using up the ten seconds.
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(200))
            return true;
        // Serves as the pause between attempts and lets QProcess notice an exit.
        m_process.waitForFinished(50);
    }
    QFile log(QDir(runDir).filePath(QStringLiteral("error.log")));
    log.open(QIODevice::ReadOnly);
    *error = QStringLiteral("nginx did not start: ") + QString::fromUtf8(m_process.readAll() + log.readAll());
    return false;
}
