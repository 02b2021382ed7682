#pragma once

#include <QByteArray>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

class QHttpServerRequest;

// A content server for tests and benchmarks on 127.0.0.1 with a free port. It
// answers the info request, serves files from memory or disk, echoes form
// posts, and can be told to misbehave in each way a real server or network can.
class ContentServer : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour {
        Normal,
        Stall, // accept the request and never answer
        StallMidBody, // send the headers and half the body, then go silent
        Truncate, // announce the full length, send half, close the connection
        NotJson, // answer 200 with a body that is not JSON (info only)
        Trickle, // send the headers, then one byte every TRICKLE_MS
        Endless, // send the headers without a length, then the body again and again
    };
    static constexpr int TRICKLE_MS = 40;

    explicit ContentServer(QObject *parent = nullptr);
    ~ContentServer() override;

    bool listen();
    // Serves https instead, with a certificate for 127.0.0.1 made by the
    // openssl tool and trusted by this process from then on; false when the
    // tool or TLS support is missing.
    bool listenWithTls();
    QString baseUrl() const;
    QString url(const QString &path) const;
    // An address on which nothing listens, so connecting is refused.
    static QString refusingUrl();

    // The answer to every GET under "/api-v2/info/" (the whole envelope).
    void setInfo(const QJsonObject &answer, Behaviour behaviour = Behaviour::Normal);
    void serveBytes(const QString &path, const QByteArray &body, Behaviour behaviour = Behaviour::Normal);
    void serveFile(const QString &path, const QString &file, Behaviour behaviour = Behaviour::Normal);
    // Answers a path with a status and a JSON body.
    void serveJson(const QString &path, const QJsonObject &body, int status);
    // Answers form posts to a path with an envelope holding the decoded fields,
    // as "/api-v2/echo/" always does.
    void echoFormsAt(const QString &path) { m_echoPaths.insert(path); }
    // Answers form posts to a path with `answer` and keeps their decoded
    // fields, for a test to read with postedForms().
    void acceptFormsAt(const QString &path, const QJsonObject &answer) { m_formAnswers.insert(path, answer); }
    QList<QList<std::pair<QString, QString>>> postedForms(const QString &path) const { return m_posted.value(path); }
    // Answers a path with "302 Found" and `location`, taken as it stands.
    void serveRedirect(const QString &path, const QString &location);

    // "GET /path" lines in arrival order.
    QStringList requests() const { return m_requests; }
    int hits(const QString &path) const;
    // Body bytes handed to the network for a path's answers so far.
    qint64 bytesSent(const QString &path) const { return m_bytesSent.value(path); }
    void clearRequests() { m_requests.clear(); }

    // Decodes an HTML form body the way servers do ("+" is a blank).
    static QList<std::pair<QString, QString>> decodeForm(const QByteArray &body);

private:
    struct Resource
    {
        QByteArray bytes;
        QString file;
        QJsonObject json;
        int status = 200;
        bool isJson = false;
        QString location;
        Behaviour behaviour = Behaviour::Normal;
        QString path;
    };

    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void answer(const Resource &resource, QHttpServerResponder &&responder);
    void echoForm(const QHttpServerRequest &request, QHttpServerResponder &&responder);

    QHttpServer m_server;
    quint16 m_port = 0;
    QString m_scheme = QStringLiteral("http");
    std::unique_ptr<QTemporaryDir> m_tlsDir;
    QJsonObject m_info;
    Behaviour m_infoBehaviour = Behaviour::Normal;
    QHash<QString, Resource> m_resources;
    QSet<QString> m_echoPaths;
    QHash<QString, QJsonObject> m_formAnswers;
    QHash<QString, QList<QList<std::pair<QString, QString>>>> m_posted;
    QStringList m_requests;
    QHash<QString, qint64> m_bytesSent;
    // Stalled answers hold their responders, and with them the connections.
    std::vector<std::unique_ptr<QHttpServerResponder>> m_stalled;
};
