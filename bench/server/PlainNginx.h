#pragma once

#include <QProcess>
#include <QString>

// nginx serving a folder by itself on 127.0.0.1 and a free port, as any
// static host would: the yardstick of the benchmarks. Stopped with this.
class PlainNginx
{
public:
    explicit PlainNginx(int workers) : m_workers(workers) { }
    ~PlainNginx();
    bool start(const QString &runDir, const QString &root);
    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }

private:
    int m_workers;
    QProcess m_process;
    quint16 m_port = 0;
};
