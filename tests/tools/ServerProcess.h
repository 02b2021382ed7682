#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// The verdanta-server executable run as a child on 127.0.0.1 with a free
// port, stopped again when this goes out of scope.
class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess();

    // Starts it on `releasesDir` with its other files below `workDir`; waits
    // until it says where it listens.
    bool start(const QString &releasesDir, const QString &workDir, QString *error);
    // The same with further VERDANTA_<NAME> settings.
    bool start(const QString &releasesDir, const QString &workDir, const QProcessEnvironment &settings, QString *error);
    quint16 port() const;
    qint64 pid() const { return m_process.processId(); }
    // Ends it at once, as a crash would.
    void kill();
    QString baseUrl() const { return m_baseUrl; }
    // What it has logged so far.
    QString output() const;

private:
    QProcess m_process;
    QString m_baseUrl;
    QString m_output;
    QString m_logFile;
};
