#pragma once

#include "BodyBudget.h"
#include "HttpLimits.h"
#include "HttpRequestParser.h"
#include "HttpResponse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QTcpSocket;

// One client connection: reads requests with the parser, hands each complete
// one to the handler, writes the answer and streams file answers from disk in
// chunks as the client takes them. Requests on a kept-alive connection are
// answered in order. A client that stalls, sends its body below the rate
// floor or stops reading is cut; a body that does not fit the shared budget is
// refused before it is read.
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    // Called once per request, on this thread, now or later.
    using Reply = std::function<void(const HttpResponse &response)>;
    using Handler = std::function<void(const HttpRequest &request, Reply reply)>;

    HttpConnection(QTcpSocket *socket, const HttpLimits &limits, Handler handler, BodyBudget *budget,
                   QObject *parent = nullptr);
    ~HttpConnection() override;

    // Answers at once with `response` and closes: for connections refused on arrival.
    void refuse(const HttpResponse &response);

signals:
    void closed();
    // A request or connection was refused; the text is already logged.
    void refused(int status, const QString &reason);

private:
    enum class Phase { Reading, Handling, Responding, Draining, Closed };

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
    bool reserveBody();
    void releaseBody();
    void refuseBody();
    void startRateWatch();
    void checkBodyRate();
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
    BodyBudget *m_budget;
    qint64 m_reserved = 0;
    bool m_bodyReserved = false;
    bool m_servedAny = false;
    QTimer m_rateTimer;
    QElapsedTimer m_bodyClock;
    // (ms since the head, body bytes by then), oldest first.
    std::deque<std::pair<qint64, qint64>> m_rateSamples;
};
