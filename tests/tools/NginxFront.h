#pragma once

#include <QList>
#include <QProcess>
#include <QString>

// nginx on 127.0.0.1 and a free port, configured from the repository's
// template in front of the given instances and releases folder; stopped
// when this goes out of scope.
class NginxFront
{
public:
    struct Limits
    {
        int connectionsPerClient = 32;
        int infoPerSecond = 20;
        int infoBurst = 40;
        int formsPerMinute = 30;
        int formBurst = 10;
        int workers = 2;
    };

    NginxFront() = default;
    ~NginxFront();

    // The port it will listen on, known before it starts (the instances
    // hand out addresses below it).
    quint16 reservePort();
    bool start(const QString &runDir, const QString &releasesDir, const QList<quint16> &instancePorts,
               const Limits &limits, QString *error);
    quint16 port() const { return m_port; }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    qint64 pid() const { return m_process.processId(); }
    static quint16 freePort();

private:
    QProcess m_process;
    quint16 m_port = 0;
};
