#pragma once

#include "HttpLimits.h"
#include "HttpRequestParser.h"
#include "HttpResponse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QTcpSocket;

// One client connection: reads requests with the parser, hands each complete
// one to the handler, writes the answer and streams file answers from disk in
// chunks as the client takes them. Requests on a kept-alive connection are
// answered in order. A client that stalls, trickles or stops reading is cut.
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest &request)>;

    HttpConnection(QTcpSocket *socket, const HttpLimits &limits, Handler handler, QObject *parent = nullptr);
    ~HttpConnection() override;

    // Answers at once with `response` and closes: for connections refused on arrival.
    void refuse(const HttpResponse &response);

signals:
    void closed();
    // A request or connection was refused; the text is already logged.
    void refused(int status, const QString &reason);

private:
    enum class Phase { Reading, Responding, Draining, Closed };

    void onReadyRead();
    void processBuffered();
    void onBytesWritten();
    void onTimeout();
    void respond(const HttpResponse &response, const QString &requestSummary);
    void writeHead(const HttpResponse &response);
    void pumpFile();
    void finishResponse();
    void startDraining();
    void closeNow();
    void armTimer();
    void logRefusal(int status, const QString &reason, const QString &what);

    QTcpSocket *m_socket;
    HttpLimits m_limits;
    Handler m_handler;
    HttpRequestParser m_parser;
    Phase m_phase = Phase::Reading;
    QTimer m_timer;
    QElapsedTimer m_requestClock;
    qint64 m_requestDeadlineMs = 0;
    QElapsedTimer m_progressClock;
    bool m_closeAfter = false;
    bool m_continueSent = false;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileLeft = 0;
    QString m_peer;
};
