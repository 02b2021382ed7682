#include "AttackLoad.h"

#include "FormFixture.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>

namespace {
constexpr qint64 ANNOUNCED = 20 * 1024 * 1024;
constexpr qint64 CHUNK = 256 * 1024;
constexpr int REOPEN_MS = 250;

int countOf(AttackLoad::Kind kind)
{
    switch (kind) {
    case AttackLoad::Kind::SlowBodies:
        return 256;
    case AttackLoad::Kind::BigBodies:
        return 255;
    case AttackLoad::Kind::IdleConnections:
        return 300;
    case AttackLoad::Kind::HugePictureForms:
        return 4;
    }
    return 0;
}

QByteArray head(qint64 length)
{
    return "POST /api-v2/result/ HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           QByteArray::number(length) + "\r\n\r\n";
}

// A real, fully decodable picture far beyond any device's screen, about the
// size the forms may carry.
QByteArray hugeRatingForm()
{
    static const QByteArray form = [] {
        QImage image(8192, 3662, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        for (int y = 0; y < image.height(); y += 7)
            image.setPixel((y * 131) % image.width(), y, 0xff336699);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        FormFixture::Fields fields = FormFixture::resultForm();
        FormFixture::set(&fields, QStringLiteral("rating"), QString::fromLatin1(png.toBase64()));
        return FormFixture::encode(fields);
    }();
    return form;
}
} // namespace

AttackLoad::AttackLoad(Kind kind, quint16 port, QObject *parent) : QObject(parent), m_kind(kind), m_port(port)
{
    m_trickle.setInterval(2000);
    connect(&m_trickle, &QTimer::timeout, this, [this] {
        for (const auto &socket : m_sockets) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                socket->write("a");
        }
    });
    if (kind == Kind::HugePictureForms)
        m_form = hugeRatingForm();
}

AttackLoad::~AttackLoad()
{
    stop();
}

void AttackLoad::start()
{
    m_running = true;
    const int count = countOf(m_kind);
    m_sockets.resize(size_t(count));
    m_sent.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        open(i);
    if (m_kind == Kind::SlowBodies)
        m_trickle.start();
}

void AttackLoad::stop()
{
    m_running = false;
    m_trickle.stop();
    for (auto &socket : m_sockets) {
        if (socket) {
            socket->disconnect(this);
            socket->abort();
        }
    }
    m_sockets.clear();
}

void AttackLoad::open(int index)
{
    if (!m_running)
        return;
    auto socket = std::make_unique<QTcpSocket>();
    QTcpSocket *raw = socket.get();
    m_sent[size_t(index)] = 0;
    ++m_opened;
    connect(raw, &QTcpSocket::connected, this, [this, raw, index] {
        switch (m_kind) {
        case Kind::SlowBodies:
            raw->write(head(ANNOUNCED));
            break;
        case Kind::BigBodies:
            raw->write(head(ANNOUNCED));
            feed(index);
            break;
        case Kind::IdleConnections:
            break;
        case Kind::HugePictureForms:
            raw->write(head(m_form.size()) + m_form);
            break;
        }
    });
    connect(raw, &QTcpSocket::bytesWritten, this, [this, index] {
        if (m_kind == Kind::BigBodies)
            feed(index);
    });
    connect(raw, &QTcpSocket::readyRead, raw, [raw] { raw->readAll(); });
    connect(raw, &QTcpSocket::disconnected, this, [this, raw, index] {
        // Again from the start: the attacker keeps its pressure up. A big body
        // that was sent whole is not sent again.
        if (m_kind == Kind::BigBodies)
            return;
        // A short pause, as a real attacker's connection set-up takes; without
        // it the flood is of this process's own making.
        QTimer::singleShot(REOPEN_MS, this, [this, raw, index] {
            if (index < int(m_sockets.size()) && m_sockets[size_t(index)].get() == raw)
                open(index);
        });
    });
    connect(raw, &QTcpSocket::errorOccurred, this, [raw](QAbstractSocket::SocketError) {
        if (raw->state() == QAbstractSocket::UnconnectedState)
            emit raw->disconnected();
    });
    raw->connectToHost(QHostAddress::LocalHost, m_port);
    if (m_sockets[size_t(index)])
        m_sockets[size_t(index)]->disconnect(this);
    // The old socket may be the one whose signal is running now.
    if (QTcpSocket *old = m_sockets[size_t(index)].release())
        old->deleteLater();
    m_sockets[size_t(index)] = std::move(socket);
}

void AttackLoad::feed(int index)
{
    QTcpSocket *socket = m_sockets[size_t(index)].get();
    qint64 &sent = m_sent[size_t(index)];
    // Keep a little queued; the body ends one byte short of what it announced.
    while (socket && socket->bytesToWrite() < CHUNK && sent < ANNOUNCED - 1) {
        const qint64 part = std::min(CHUNK, ANNOUNCED - 1 - sent);
        socket->write(QByteArray(int(part), 'a'));
        sent += part;
    }
}
