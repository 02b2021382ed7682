#pragma once

#include "HttpLimits.h"
#include "HttpRequest.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

// Reads HTTP/1.0 and 1.1 requests from a byte stream, one after another, and
// refuses what the limits do not allow before it buffers it: a head larger
// than allowed, a body announced above the ceiling, chunked bodies, lines
// ended by a bare LF, and HTTP/1.1 requests without Host.
class HttpRequestParser
{
public:
    enum class State { NeedMore, HeadComplete, Complete, Failed };

    explicit HttpRequestParser(const HttpLimits &limits) : m_limits(limits) { }

    // Adds bytes and parses as far as they go.
    State feed(const QByteArray &bytes);
    State state() const { return m_state; }
    // The finished request; the parser then starts on the next one with the
    // bytes that followed it.
    HttpRequest take();

    bool inRequest() const { return m_headDone || !m_buffer.isEmpty(); }
    bool headDone() const { return m_headDone; }
    qint64 bodyLength() const { return m_bodyLength; }
    // Body bytes of the current request received so far.
    qint64 bodyReceived() const { return m_headDone ? std::min<qint64>(m_buffer.size(), m_bodyLength) : 0; }
    // The client waits for "100 Continue" before sending the body.
    bool expectsContinue() const { return m_expectContinue; }

    int errorStatus() const { return m_errorStatus; }
    QString errorReason() const { return m_errorReason; }

private:
    State fail(int status, const QString &reason);
    State parseHead(qsizetype end);
    State advance();

    HttpLimits m_limits;
    QByteArray m_buffer;
    HttpRequest m_request;
    State m_state = State::NeedMore;
    bool m_headDone = false;
    bool m_expectContinue = false;
    qint64 m_bodyLength = 0;
    // How far the head has been checked for bare line feeds.
    qsizetype m_scanned = 0;
    int m_errorStatus = 0;
    QString m_errorReason;
};
