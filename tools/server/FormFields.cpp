/*
 * Splits a form body into pairs and decodes each name and value by itself. The first bad pair ends
 * the decoding with a message in *error, so a caller gets all the fields or none.
 */
#include "FormFields.h"

#include <QStringDecoder>
#include <QUrl>

namespace {
std::optional<QString> decodePart(QByteArray part)
{
    // Must come before the percent decoding, or a plus sent as %2B would turn into a blank.
    part.replace('+', ' ');
    const QByteArray bytes = QByteArray::fromPercentEncoding(part);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}
} // namespace

std::optional<FormFields> FormFields::decode(const QByteArray &body, QString *error)
{
    // Counted before splitting, so a body of a hundred thousand fields costs nothing.
    if (body.count('&') >= MaxFields) {
        *error = QStringLiteral("The form has more than %1 fields.").arg(MaxFields);
        return std::nullopt;
    }
    FormFields form;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // The first equals sign divides, so "a=b=c" has the value "b=c"; without one the value is
        // empty.
        const qsizetype equals = pair.indexOf('=');
        const auto name = decodePart(equals < 0 ? pair : pair.left(equals));
        const auto value = decodePart(equals < 0 ? QByteArray() : pair.mid(equals + 1));
        if (!name || !value) {
            *error = QStringLiteral("The form is not valid UTF-8.");
            return std::nullopt;
        }
        // Compares decoded names, so "a" and "%61" are the same field.
        if (form.m_fields.contains(*name)) {
            *error = QStringLiteral("The field \"%1\" is sent twice.").arg(name->left(40));
            return std::nullopt;
        }
        form.m_fields.insert(*name, *value);
    }
    return form;
}
