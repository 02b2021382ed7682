#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrlQuery>

#include <memory>
#include <vector>

// An outside analytics or crash service for tests, on 127.0.0.1 with a free
// port: it keeps every request and answers each with the next status of its
// script (then with the default), or never answers at all.
class ServiceFixture : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString method;
        QString path;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
        // The body as JSON, or its form fields for form posts.
        QJsonObject json() const;
        QString formField(const QString &name) const;
    };

    explicit ServiceFixture(QObject *parent = nullptr);
    ~ServiceFixture() override;

    bool listen();
    QString baseUrl() const;

    // The statuses of the next answers, in order; afterwards `defaultStatus`.
    void script(const QList<int> &statuses) { m_script = statuses; }
    void setDefaultStatus(int status) { m_defaultStatus = status; }
    // Accept every request and never answer.
    void setSilent(bool silent) { m_silent = silent; }
    // Answers the requests held while silent, with `status`.
    void answerHeld(int status);

    const QList<Request> &requests() const { return m_requests; }
    int count() const { return static_cast<int>(m_requests.size()); }
    void clear() { m_requests.clear(); }

signals:
    void requestArrived();

private:
    QHttpServer m_server;
    quint16 m_port = 0;
    QList<int> m_script;
    int m_defaultStatus = 200;
    bool m_silent = false;
    QList<Request> m_requests;
    std::vector<std::unique_ptr<QHttpServerResponder>> m_held;
};
