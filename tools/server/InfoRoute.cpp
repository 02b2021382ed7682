/*
 * Answers a device's question about newer content. The path is matched and its numbers and label
 * are checked before the library is asked for its newest release. A request that fails a check
 * gets an error envelope; a valid one gets status 200 whether or not there is an update.
 */
#include "InfoRoute.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <limits>

namespace {
// Versions are 32-bit signed whole numbers on the device; the label is the
// app's version text, printable ASCII without a slash.
const QRegularExpression &infoPath()
{
    // Ten digits can exceed 32 bits, so toVersion checks the range afterwards. The label may be
    // empty.
    static const QRegularExpression path(
            QStringLiteral("^/api-v2/info/(-?\\d{1,10})/(-?\\d{1,10}),(-?\\d{1,10}),([\\x21-\\x2e\\x30-\\x7e]*)$"));
    return path;
}

// For example, 9999999999 passes the pattern and fits in 64 bits but is above 2147483647, so the
// result is false.
bool toVersion(const QString &text, qint64 *version)
{
    bool ok = false;
    *version = text.toLongLong(&ok);
    return ok && *version >= std::numeric_limits<qint32>::min() && *version <= std::numeric_limits<qint32>::max();
}
} // namespace

InfoRoute::InfoRoute(const ReleaseLibrary &library, std::function<QString()> filesUrl)
    : m_library(library), m_filesUrl(std::move(filesUrl))
{ }

HttpResponse InfoRoute::answer(const HttpRequest &request) const
{
    if (request.method != "GET" && request.method != "HEAD")
        return HttpResponse::envelopeError(405, QStringLiteral("Only GET is allowed here."));
    const auto match = infoPath().match(request.path);
    if (!match.hasMatch()) {
        return HttpResponse::envelopeError(
                400,
                QStringLiteral("Malformed info path; expected /api-v2/info/{current}/{shipped},{downloaded},{label}."));
    }
    qint64 current = 0;
    qint64 shipped = 0;
    qint64 downloaded = 0;
    if (!toVersion(match.captured(1), &current) || !toVersion(match.captured(2), &shipped) ||
        !toVersion(match.captured(3), &downloaded))
        return HttpResponse::envelopeError(400, QStringLiteral("Content versions must be 32-bit whole numbers."));
    // The label is checked for length only and has no effect on the answer.
    if (match.captured(4).size() > MaxLabelLength)
        return HttpResponse::envelopeError(
                400, QStringLiteral("The version label is longer than %1 characters.").arg(MaxLabelLength));

    QJsonObject answer {{QStringLiteral("status"), QStringLiteral("ok")}};
    const auto newest = m_library.newest();
    // Without a version field the answer means there is nothing to fetch. With newest release 12,
    // a device at 12 or 13 gets only the status.
    if (!newest || newest->version <= current)
        return HttpResponse::json(200, answer);

    // The base address is asked for on each answer, not stored. For release 12 the file links
    // begin with that address followed by "/12/".
    const QString base = m_filesUrl() + QLatin1Char('/') + QString::number(newest->version) + QLatin1Char('/');
    const auto entry = [&base](const ReleaseFile &file) {
        return QJsonObject {{QStringLiteral("file"), base + file.file}, {QStringLiteral("hash"), file.md5}};
    };
    answer.insert(QStringLiteral("version"), newest->version);
    answer.insert(QStringLiteral("database"), entry(newest->database));
    // When no image archive applies, "assets" is left out and the device gets the database alone.
    if (const auto images = newest->imagesFor(current, shipped, downloaded))
        answer.insert(QStringLiteral("assets"), entry(*images));
    return HttpResponse::json(200, answer);
}
