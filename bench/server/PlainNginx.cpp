/*
 * Writes a small nginx configuration into a run folder, starts nginx as a child process and waits
 * until its port accepts connections. The port is picked first, because the configuration, the
 * check and the callers of port() all use that one number. The destructor asks the process to end
 * and gives it up to five seconds.
 */
#include "PlainNginx.h"

#include "ServiceAccount.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

PlainNginx::~PlainNginx()
{
    m_process.terminate();
    m_process.waitForFinished(5000);
}

bool PlainNginx::start(const QString &runDir, const QString &root)
{
    {
        // Port 0 lets the system choose a free one. The block ends the probe, which frees the port
        // for nginx.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
    }
    QDir().mkpath(runDir);
    QFile config(QDir(runDir).filePath(QStringLiteral("nginx.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral(
            "worker_processes %4; pid \"%1/nginx.pid\"; error_log \"%1/error.log\" warn;\n"
            "events { worker_connections 4096; }\n"
            "http { access_log off; sendfile on; tcp_nopush on; keepalive_timeout 15s;\n"
            " client_body_temp_path \"%1/body\"; proxy_temp_path \"%1/proxy\"; fastcgi_temp_path \"%1/fastcgi\";\n"
            " uwsgi_temp_path \"%1/uwsgi\"; scgi_temp_path \"%1/scgi\";\n"
            " types { application/zip zip; application/vnd.sqlite3 sqlite; }\n"
            " server { listen 127.0.0.1:%2 backlog=4096; root \"%3\"; } }\n");
    // Each arg() fills the lowest marker left, so the order is folder, port, root, workers,
    // wherever the markers stand in the text.
    config.write(text.arg(runDir).arg(m_port).arg(root).arg(m_workers).toUtf8());
    config.close();
    QString error;
    if (!ServiceAccount::giveAway(runDir, &error))
        return false;
    const QStringList command = ServiceAccount::command(
            QStringLiteral("nginx"),
            {QStringLiteral("-p"), runDir, QStringLiteral("-c"), config.fileName(), QStringLiteral("-e"),
             runDir + QStringLiteral("/error.log"), QStringLiteral("-g"), QStringLiteral("daemon off;")});
    // "daemon off;" keeps nginx from detaching itself from the process started here.
    m_process.start(command.first(), command.mid(1));
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(200))
            return true;
        m_process.waitForFinished(50);
    }
    return false;
}
