#pragma once

#include "DeliveryFormat.h"
#include "ServiceAccount.h"

#include <QDateTime>
#include <QJsonArray>
#include <QStringList>

// The crash-report service's error-reporting API, payload version 5: the API
// key in the body and in its header, the notifier, and the events with their
// exceptions, severity, app, device and breadcrumbs.
class ErrorReportFormat : public DeliveryFormat
{
public:
    static constexpr int MAX_EVENTS = 10;
    static constexpr int MAX_MESSAGE_LENGTH = 2000;
    static constexpr int MAX_BREADCRUMB_LENGTH = 500;
    static constexpr int MAX_FRAMES = 200;
    static inline const QString PAYLOAD_VERSION = QStringLiteral("5");

    struct Error
    {
        QString errorClass;
        QString message;
        QJsonArray stacktrace;
        QString severity = QStringLiteral("error");
        bool unhandled = false;
        // "handledException", "unhandledException" or "signal".
        QString reason = QStringLiteral("handledException");
        QStringList breadcrumbs;
        QDateTime time;
        // Of the run that failed; empty means this run.
        QString appVersion;
        QString os;
        QString manufacturer;
    };

    explicit ErrorReportFormat(const ServiceAccount &account);

    static QJsonObject event(const Error &error);
    // One frame per line of a printed stack trace; lines as backtrace_symbols
    // prints them give their file, method and address.
    static QJsonArray framesOf(const QString &stackTrace);

    int batchSize() const override { return MAX_EVENTS; }
    QNetworkRequest request() const override;
    QByteArray body(const QList<QJsonObject> &items) const override;
    QString describe(const QJsonObject &item) const override;

private:
    ServiceAccount m_account;
};
