#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QTcpSocket;

// The attacks of one hostile host on 127.0.0.1, run in this thread's event
// loop against a server in another process until stopped.
class AttackLoad : public QObject
{
    Q_OBJECT
public:
    enum class Kind {
        // 256 connections announce a 20 MiB body and send 1 byte every 2 s;
        // each one cut is opened again.
        SlowBodies,
        // 255 connections send 20 MiB - 1 byte of body and stop.
        BigBodies,
        // 300 connections that send nothing, opened again when closed.
        IdleConnections,
        // 4 clients post, one after another, result forms whose rating is an
        // 8192 x 3662 PNG.
        HugePictureForms,
    };

    AttackLoad(Kind kind, quint16 port, QObject *parent = nullptr);
    ~AttackLoad() override;

    void start();
    void stop();
    // Connections opened so far, counting the ones opened again.
    int opened() const { return m_opened; }

private:
    void open(int index);
    void feed(int index);

    Kind m_kind;
    quint16 m_port;
    bool m_running = false;
    int m_opened = 0;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    std::vector<qint64> m_sent;
    QTimer m_trickle;
    QByteArray m_form;
};
