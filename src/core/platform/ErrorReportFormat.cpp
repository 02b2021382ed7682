/*
 * Turns failures into the JSON events of the crash-report service and builds the HTTP request that
 * carries them. A printed stack trace goes through framesOf() into an Error, and event() turns
 * that into one item. These two steps are static and need no account; request() and body() add the
 * account's key when a batch is sent.
 */
#include "ErrorReportFormat.h"

#include "CrashReportReader.h"
#include "PayloadText.h"
#include "utils/DeviceInfo.h"
#include "utils/Settings.h"

#include <QJsonDocument>
#include <QUrl>

namespace {
// Converted to UTC first, so the text ends in "Z": 14:30 at UTC+2 becomes 12:30:00.000Z.
QString isoTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}
} // namespace

ErrorReportFormat::ErrorReportFormat(const ServiceAccount &account) : m_account(account) { }

QJsonArray ErrorReportFormat::framesOf(const QString &stackTrace)
{
    QJsonArray frames;
    // Blank lines are skipped, so they neither make a frame nor count towards MAX_FRAMES.
    for (const QString &line : stackTrace.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (frames.size() >= MAX_FRAMES)
            break;
        QJsonObject frame = CrashReportReader::frame(line);
        // insert() replaces the value under an existing key, so the clipped method takes the place
        // of the one the reader gave.
        frame.insert(QStringLiteral("method"),
                     PayloadText::clipped(frame.value(QStringLiteral("method")).toString(), MAX_BREADCRUMB_LENGTH));
        frames.append(frame);
    }
    return frames;
}

QJsonObject ErrorReportFormat::event(const Error &error)
{
    // An Error without a valid time is stamped with the current one. Breadcrumbs are plain lines
    // with no time field, so they all share the event's time.
    const QDateTime time = error.time.isValid() ? error.time : QDateTime::currentDateTimeUtc();
    QJsonArray breadcrumbs;
    for (const QString &line : error.breadcrumbs) {
        // The text before the first ": " names the breadcrumb: "warn: disk full" gives "warn". A
        // line without that separator yields the whole line, which is then cut to 30. Only an
        // empty line, or one that begins with the separator, falls back to "log".
        const QString level = line.section(QStringLiteral(": "), 0, 0);
        breadcrumbs.append(QJsonObject {
                {QStringLiteral("timestamp"), isoTime(time)},
                {QStringLiteral("name"), PayloadText::clipped(level.isEmpty() ? QStringLiteral("log") : level, 30)},
                {QStringLiteral("type"), QStringLiteral("log")},
                {QStringLiteral("metaData"),
                 QJsonObject {{QStringLiteral("message"), PayloadText::clipped(line, MAX_BREADCRUMB_LENGTH)}}}});
    }
    const QJsonObject exception {
            {QStringLiteral("errorClass"), PayloadText::clipped(error.errorClass, MAX_BREADCRUMB_LENGTH)},
            {QStringLiteral("message"), PayloadText::clipped(error.message, MAX_MESSAGE_LENGTH)},
            {QStringLiteral("stacktrace"), error.stacktrace},
            {QStringLiteral("type"), QStringLiteral("c")}};
    // Empty version, system and manufacturer fields are filled from the running app. A report
    // about an earlier run must therefore set them, or it would be filed under the values of this
    // run.
    return QJsonObject {
            {QStringLiteral("exceptions"), QJsonArray {exception}},
            {QStringLiteral("severity"), error.severity},
            {QStringLiteral("severityReason"), QJsonObject {{QStringLiteral("type"), error.reason}}},
            {QStringLiteral("unhandled"), error.unhandled},
            {QStringLiteral("app"), QJsonObject {{QStringLiteral("version"),
                                                  error.appVersion.isEmpty() ? Settings::version() : error.appVersion},
                                                 {QStringLiteral("releaseStage"), QStringLiteral("production")}}},
            {QStringLiteral("device"),
             QJsonObject {{QStringLiteral("osName"), error.os.isEmpty() ? DeviceInfo::os() : error.os},
                          {QStringLiteral("manufacturer"),
                           error.manufacturer.isEmpty() ? DeviceInfo::manufacturer() : error.manufacturer},
                          {QStringLiteral("time"), isoTime(time)}}},
            {QStringLiteral("breadcrumbs"), breadcrumbs}};
}

QNetworkRequest ErrorReportFormat::request() const
{
    QNetworkRequest request(QUrl(m_account.url(QStringLiteral("/"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Bugsnag-Api-Key", m_account.id.toUtf8());
    request.setRawHeader("Bugsnag-Payload-Version", PAYLOAD_VERSION.toLatin1());
    // The moment the request is built, not that of the failure, which event() records; the two
    // differ when a report is delivered late.
    request.setRawHeader("Bugsnag-Sent-At", isoTime(QDateTime::currentDateTimeUtc()).toLatin1());
    return request;
}

// Packs the items as given, so keeping to batchSize() is up to the caller. An empty list still
// gives a valid document, with an empty events array.
QByteArray ErrorReportFormat::body(const QList<QJsonObject> &items) const
{
    QJsonArray events;
    for (const QJsonObject &item : items)
        events.append(item);
    const QJsonObject notifier {{QStringLiteral("name"), QStringLiteral("Verdanta")},
                                {QStringLiteral("version"), Settings::version()},
                                {QStringLiteral("url"), Settings::websiteUrl()}};
    return QJsonDocument(QJsonObject {{QStringLiteral("apiKey"), m_account.id},
                                      {QStringLiteral("payloadVersion"), PAYLOAD_VERSION},
                                      {QStringLiteral("notifier"), notifier},
                                      {QStringLiteral("events"), events}})
            .toJson(QJsonDocument::Compact);
}

QString ErrorReportFormat::describe(const QJsonObject &item) const
{
    // event() stores exactly one exception, so the first is the one to name. An item without
    // exceptions gives an empty text, because first() on an empty array is an undefined value.
    const QJsonObject exception = item.value(QStringLiteral("exceptions")).toArray().first().toObject();
    return exception.value(QStringLiteral("errorClass")).toString();
}
