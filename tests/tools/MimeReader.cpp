/*
 * Hands a message file to a Python script and turns the one JSON object it prints into a
 * QJsonObject. The call blocks until Python ends, so a server in the same thread makes no progress
 * meanwhile.
 */
#include "MimeReader.h"

#include <QJsonDocument>
#include <QProcess>

QJsonObject MimeReader::read(const QString &file)
{
    const QString script = QStringLiteral(R"(
import email, email.header, email.policy, hashlib, json, sys
raw = open(sys.argv[1], 'rb').read()
m = email.message_from_bytes(raw, policy=email.policy.default)
parts = []
for p in m.walk():
    if p.is_multipart():
        continue
    data = p.get_payload(decode=True)
    parts.append({'type': p.get_content_type(), 'file': p.get_filename() or '',
                  'md5': hashlib.md5(data).hexdigest(),
                  'text': data.decode('utf-8') if p.get_content_type() == 'text/html' else ''})
# The name by the encoded-word rules: the default policy puts a blank
# between the words a long name is folded into.
to = email.message_from_bytes(raw)['To'] or ''
cut = to.rfind('<')
name = str(email.header.make_header(email.header.decode_header(to[:cut].strip()))) if cut > 0 else ''
print(json.dumps({'to': str(m['To']), 'toName': name, 'toAddress': to[cut + 1:].strip().rstrip('>') if cut >= 0 else '',
                  'subject': str(m['Subject']), 'defects': len(m.defects),
                  'longestLine': max(len(line) for line in raw.split(b'\r\n')),
                  'multipart': m.is_multipart(), 'parts': parts}))
)");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, file});
    // Also reached when python3 cannot start or takes over 20 seconds. The error text may then be
    // empty, so test for the key, not its text.
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return {{"error", QString::fromUtf8(python.readAllStandardError())}};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
