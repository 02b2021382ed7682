/*
 * Answers a download request by narrowing it step by step: method, path shape, published release,
 * listed file, then the file on disk. The conditional and range headers are looked at only after
 * that, since both need the file's tag or size. The response carries a path, an offset and a
 * length instead of the bytes themselves. Conditions come before ranges, so a client that already
 * has the file gets 304 even if it also asked for a part.
 */
#include "FileRoute.h"

#include "ByteRange.h"
#include "debug/Debugger.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
QByteArray contentType(const QString &name)
{
    if (name.endsWith(QLatin1String(".zip")))
        return "application/zip";
    if (name.endsWith(QLatin1String(".sqlite")))
        return "application/vnd.sqlite3";
    return "application/octet-stream";
}

// Accepts the weak form of the tag as well, as If-None-Match allows. An empty header splits into
// one empty candidate, which matches nothing.
bool matchesTag(const QByteArray &header, const QByteArray &tag)
{
    for (const QByteArray &candidate : header.split(',')) {
        const QByteArray trimmed = candidate.trimmed();
        if (trimmed == "*" || trimmed == tag || trimmed == "W/" + tag)
            return true;
    }
    return false;
}
} // namespace

HttpResponse FileRoute::answer(const HttpRequest &request) const
{
    if (request.method != "GET" && request.method != "HEAD") {
        HttpResponse refused = HttpResponse::text(405, QStringLiteral("only GET and HEAD are allowed"));
        refused.setHeader("Allow", "GET, HEAD");
        return refused;
    }
    // The version has no leading zero and at most ten digits, so it fits a 64-bit number. The name
    // cannot contain a slash or begin with a dot.
    static const QRegularExpression shape(QStringLiteral("^/files/([1-9]\\d{0,9})/([A-Za-z0-9][A-Za-z0-9._-]{0,99})$"));
    const auto match = shape.match(request.path);
    const auto notFound = [&] { return HttpResponse::text(404, QStringLiteral("no such release file")); };
    if (!match.hasMatch())
        return notFound();
    const auto release = m_library.release(match.captured(1).toLongLong());
    if (!release)
        return notFound();
    const QList<ReleaseFile> files = release->files();
    // The name must equal one in the manifest, and the path below is built from the manifest's
    // entry, not from the request.
    const auto listed = std::find_if(files.cbegin(), files.cend(),
                                     [&](const ReleaseFile &file) { return file.file == match.captured(2); });
    if (listed == files.cend())
        return notFound();

    const QString path = QDir(m_library.folderOf(release->version)).filePath(listed->file);
    const QFileInfo info(path);
    // The tag comes from the manifest's digest, so a file of another size must not be sent under
    // it.
    if (!info.isFile() || info.size() != listed->size) {
        Debugger::error(lcServer(), QStringLiteral("[Server] %1 does not match its manifest").arg(path));
        return HttpResponse::text(500, QStringLiteral("release file damaged"));
    }

    HttpResponse response;
    const QByteArray tag = '"' + listed->md5.toLatin1() + '"';
    response.setHeader("ETag", tag);
    response.setHeader("Accept-Ranges", "bytes");
    // A release never changes once published, so every copy may be kept.
    response.setHeader("Cache-Control", "public, max-age=31536000, immutable");
    response.setHeader("Content-Type", contentType(listed->file));
    // Returns before a file path is set, so the 304 carries the headers but no file.
    if (matchesTag(request.header("if-none-match"), tag)) {
        response.status = 304;
        response.headersOnly = true;
        return response;
    }
    response.filePath = path;
    response.fileLength = info.size();

    const QByteArray range = request.header("range");
    const QByteArray ifRange = request.header("if-range");
    // If-Range holds the tag of the copy the client wants to continue. If it differs, the whole
    // file is sent, so that parts of different contents are not joined. The comparison is exact,
    // so a weak tag does not count here.
    if (range.isEmpty() || (!ifRange.isEmpty() && ifRange.trimmed() != tag))
        return response;
    const ByteRange part = ByteRange::parse(range, info.size());
    if (part.kind == ByteRange::Kind::Unsatisfiable) {
        HttpResponse refused = HttpResponse::text(416, QStringLiteral("range not satisfiable"));
        // The star stands for no range, and the size lets the client ask again within bounds.
        refused.setHeader("Content-Range", "bytes */" + QByteArray::number(info.size()));
        return refused;
    }
    // A header that parsed as Whole skips this and gets the full file. Content-Range names the
    // last byte inclusively: first 200 and length 300 of 1000 give "bytes 200-499/1000".
    if (part.kind == ByteRange::Kind::Part) {
        response.status = 206;
        response.fileOffset = part.first;
        response.fileLength = part.length;
        response.setHeader("Content-Range", "bytes " + QByteArray::number(part.first) + '-' +
                                                    QByteArray::number(part.first + part.length - 1) + '/' +
                                                    QByteArray::number(info.size()));
    }
    return response;
}
