/*
 * Launches the server executable with its settings in environment variables and learns its address
 * from its log. start() polls the log file until the listening line appears and stores the URL
 * found there, from which port() is derived. The log stays readable through output() while the
 * server runs and after it has ended.
 */
#include "ServerProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

ServerProcess::~ServerProcess()
{
    // A polite stop first, then a kill after five seconds.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool ServerProcess::start(const QString &releasesDir, const QString &workDir, QString *error)
{
    return start(releasesDir, workDir, {}, error);
}

quint16 ServerProcess::port() const
{
    return quint16(m_baseUrl.mid(m_baseUrl.lastIndexOf(QLatin1Char(':')) + 1).toUInt());
}

void ServerProcess::kill()
{
    m_process.kill();
    // Waits for the end, so that the process is normally gone when the caller goes on.
    m_process.waitForFinished(5000);
}

bool ServerProcess::start(const QString &releasesDir, const QString &workDir, const QProcessEnvironment &settings,
                          QString *error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VERDANTA_SERVER_ADDRESS"), QStringLiteral("127.0.0.1"));
    // Port 0 leaves the choice to the system; the actual number is read from the log further down.
    environment.insert(QStringLiteral("VERDANTA_SERVER_PORT"), QStringLiteral("0"));
    environment.insert(QStringLiteral("VERDANTA_SERVER_DIR"), workDir);
    environment.insert(QStringLiteral("VERDANTA_RELEASES_DIR"), releasesDir);
    // Applied last, so the caller's settings override the defaults above.
    for (const QString &name : settings.keys())
        environment.insert(name, settings.value(name));
    m_process.setProcessEnvironment(environment);
    // Its log goes to a file: a pipe nobody reads while the server is under
    // load would fill and stall it.
    QDir().mkpath(workDir);
    m_logFile = QDir(workDir).filePath(QStringLiteral("server.log"));
    // A listening line left from an earlier run in the same folder would otherwise be taken for
    // this one's.
    QFile::remove(m_logFile);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_logFile);
    m_process.start(QStringLiteral(VERDANTA_SERVER_EXECUTABLE), {});
    if (!m_process.waitForStarted(5000)) {
        *error = m_process.errorString();
        return false;
    }
    static const QRegularExpression listening(QStringLiteral("verdanta-server: listening on (http://\\S+)"));
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        const auto match = listening.match(output());
        if (match.hasMatch()) {
            m_baseUrl = match.captured(1);
            return true;
        }
        // Pauses between looks at the log and notices if the server exits early.
        m_process.waitForFinished(50);
    }
    m_output = output();
    *error = QStringLiteral("verdanta-server did not start: ") + m_output;
    return false;
}

QString ServerProcess::output() const
{
    QFile log(m_logFile);
    // Reads the whole file anew each time; the stored text stands in when the file cannot be
    // opened.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : m_output;
}
