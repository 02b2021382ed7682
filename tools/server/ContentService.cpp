/*
 * Checks the path, then picks a route by prefix for information and files and by exact match for
 * the two forms. The information and file routes return their answer, which is passed to the reply
 * at once. The form route is handed the reply itself, because it may answer later.
 */
#include "ContentService.h"

ContentService::ContentService(InfoRoute info, FileRoute files, FormRoute forms)
    : m_info(std::move(info)), m_files(std::move(files)), m_forms(std::move(forms))
{ }

QString ContentService::unsafePath(const HttpRequest &request)
{
    const QString &path = request.path;
    // The undecoded target is searched because an escaped slash looks like any other once decoded.
    // The query is cut off first, so escapes there are not refused.
    const QByteArray raw =
            request.target.left(request.target.indexOf('?') < 0 ? request.target.size() : request.target.indexOf('?'));
    if (raw.toLower().contains("%2f") || raw.toLower().contains("%5c") || raw.contains("%00"))
        return QStringLiteral("escaped separator in the path");
    if (path.contains(QLatin1Char('\\')) || path.contains(QChar(0)))
        return QStringLiteral("backslash or NUL in the path");
    // Whole segments are compared, so a name like "a..b" passes while "/files/../x" does not.
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        if (segment == QLatin1String("..") || segment == QLatin1String("."))
            return QStringLiteral("dot segment in the path");
    }
    return {};
}

void ContentService::handle(const HttpRequest &request, const HttpConnection::Reply &reply) const
{
    // This must stay ahead of the prefix tests: "/files/../x" would otherwise match the file
    // route.
    const QString unsafe = unsafePath(request);
    if (!unsafe.isEmpty())
        reply(HttpResponse::envelopeError(400, QStringLiteral("Invalid path: ") + unsafe + QLatin1Char('.')));
    else if (request.path.startsWith(QLatin1String(InfoRoute::Prefix)))
        reply(m_info.answer(request));
    else if (request.path.startsWith(QLatin1String(FileRoute::Prefix)))
        reply(m_files.answer(request));
    else if (request.path == QLatin1String(FormRoute::LookPath))
        m_forms.answer(Submission::Kind::Look, request, reply);
    else if (request.path == QLatin1String(FormRoute::ResultPath))
        m_forms.answer(Submission::Kind::Result, request, reply);
    else
        reply(HttpResponse::text(404, QStringLiteral("not found")));
}
