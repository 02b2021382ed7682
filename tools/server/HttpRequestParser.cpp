#include "HttpRequestParser.h"

#include <QUrl>

#include <algorithm>

namespace {
bool isToken(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        QByteArray("!#$%&'*+-.^_`|~").contains(c);
        if (!ok)
            return false;
    }
    return true;
}

// The 18 digit cap keeps toLongLong() from overflowing, as eighteen nines still fit in 64 bits.
// Signs are refused, so "+5" and "-1" fail.
bool isDigits(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}
} // namespace

HttpRequestParser::State HttpRequestParser::fail(int status, const QString &reason)
{
    m_state = State::Failed;
    m_errorStatus = status;
    m_errorReason = reason;
    m_buffer.clear();
    return m_state;
}

HttpRequestParser::State HttpRequestParser::feed(const QByteArray &bytes)
{
    if (m_state == State::Failed)
        return m_state;
    m_buffer.append(bytes);
    return advance();
}

HttpRequestParser::State HttpRequestParser::advance()
{
    if (m_state == State::Complete || m_state == State::Failed)
        return m_state;
    if (!m_headDone) {
        // Blank lines before a request are allowed and ignored.
        qsizetype start = 0;
        while (start + 1 < m_buffer.size() && m_buffer.at(start) == '\r' && m_buffer.at(start + 1) == '\n')
            start += 2;
        if (start > 0) {
            m_buffer.remove(0, start);
            m_scanned = std::max<qsizetype>(0, m_scanned - start);
        }
        // A line ended by LF alone would be read differently by another parser
        // on the way; it is refused rather than guessed at.
        const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n", std::max<qsizetype>(0, m_scanned - 3));
        const qsizetype scanTo = headEnd < 0 ? m_buffer.size() : headEnd + 4;
        for (qsizetype i = m_scanned; i < scanTo; ++i) {
            if (m_buffer.at(i) == '\n' && (i == 0 || m_buffer.at(i - 1) != '\r'))
                return fail(400, QStringLiteral("line ended by LF without CR"));
        }
        m_scanned = scanTo;
        const qsizetype end = headEnd;
        if (end < 0) {
            if (m_buffer.size() > m_limits.maxHeadBytes) {
                const bool lineTooLong = !m_buffer.contains("\r\n");
                return fail(lineTooLong ? 414 : 431, lineTooLong ? QStringLiteral("request line too long")
                                                                 : QStringLiteral("request head too large"));
            }
            return m_state = State::NeedMore;
        }
        if (end + 4 > m_limits.maxHeadBytes)
            return fail(431, QStringLiteral("request head too large"));
        if (parseHead(end) == State::Failed)
            return m_state;
        m_buffer.remove(0, end + 4);
        m_scanned = 0;
        m_headDone = true;
        m_state = State::HeadComplete;
    }
    if (m_buffer.size() < m_bodyLength)
        return m_state;
    m_request.body = m_buffer.left(m_bodyLength);
    m_buffer.remove(0, m_bodyLength);
    return m_state = State::Complete;
}

HttpRequestParser::State HttpRequestParser::parseHead(qsizetype end)
{
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    const QByteArray requestLine = lines.first().chopped(lines.first().endsWith('\r') ? 1 : 0);
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || !isToken(parts.at(0)) || parts.at(1).isEmpty())
        return fail(400, QStringLiteral("malformed request line"));
    const QByteArray version = parts.at(2);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return fail(version.startsWith("HTTP/") ? 505 : 400, QStringLiteral("unsupported protocol version"));

    m_request = HttpRequest();
    m_request.method = parts.at(0);
    m_request.target = parts.at(1);
    if (!m_request.target.startsWith('/'))
        return fail(400, QStringLiteral("request target must be a path"));
    for (const char c : m_request.target) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return fail(400, QStringLiteral("control characters in the request target"));
    }
    const qsizetype question = m_request.target.indexOf('?');
    const QByteArray rawPath = question < 0 ? m_request.target : m_request.target.left(question);
    m_request.query = question < 0 ? QByteArray() : m_request.target.mid(question + 1);
    m_request.path = QUrl::fromPercentEncoding(rawPath);

    if (lines.size() - 1 > m_limits.maxHeaders)
        return fail(431, QStringLiteral("too many header fields"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(':');
        // Folded continuation lines are obsolete and a known smuggling vector.
        if (colon <= 0 || line.startsWith(' ') || line.startsWith('\t') || !isToken(line.left(colon)))
            return fail(400, QStringLiteral("malformed header field"));
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (m_request.headers.contains(name)) {
            if (name == "content-length" || name == "host")
                return fail(400, QStringLiteral("repeated %1 header").arg(QString::fromLatin1(name)));
            m_request.headers[name] += ", " + value;
        } else {
            m_request.headers.insert(name, value);
        }
    }

    // Without a Host a request cannot be told apart from one meant for another site.
    if (version == "HTTP/1.1" && m_request.header("host").isEmpty())
        return fail(400, QStringLiteral("HTTP/1.1 request without Host"));
    if (m_request.headers.contains("transfer-encoding"))
        return fail(411, QStringLiteral("chunked bodies are not accepted; send Content-Length"));
    m_bodyLength = 0;
    if (m_request.headers.contains("content-length")) {
        const QByteArray length = m_request.header("content-length");
        if (!isDigits(length))
            return fail(400, QStringLiteral("malformed Content-Length"));
        m_bodyLength = length.toLongLong();
        if (m_bodyLength > m_limits.maxBodyBytes)
            return fail(413, QStringLiteral("body of %1 bytes over the ceiling of %2")
                                     .arg(m_bodyLength)
                                     .arg(m_limits.maxBodyBytes));
    }
    const QByteArray connection = m_request.header("connection").toLower();
    m_request.keepAlive = version == "HTTP/1.1" ? !connection.contains("close") : connection.contains("keep-alive");
    m_expectContinue = m_request.header("expect").toLower() == "100-continue" && m_bodyLength > 0;
    return State::HeadComplete;
}

// Meant for the Complete state, which it does not check. The closing advance() may finish a
// pipelined request at once, so state() can be Complete again on return.
HttpRequest HttpRequestParser::take()
{
    HttpRequest request = std::move(m_request);
    m_request = HttpRequest();
    m_headDone = false;
    m_expectContinue = false;
    m_bodyLength = 0;
    m_state = State::NeedMore;
    advance();
    return request;
}
