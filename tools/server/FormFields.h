#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// An application/x-www-form-urlencoded body decoded into named text fields
// ("+" is a blank, %XX a byte of UTF-8). Refuses more fields than any form of
// the app sends, repeated names, and text that is not UTF-8.
class FormFields
{
public:
    static constexpr int MaxFields = 32;

    static std::optional<FormFields> decode(const QByteArray &body, QString *error);

    bool has(const QString &name) const { return m_fields.contains(name); }
    QString value(const QString &name) const { return m_fields.value(name); }

private:
    QHash<QString, QString> m_fields;
};
