#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// What the sync reads from the content server's info answer: a newer database
// and the image archive that belongs to it, each an address and its digest.
class InfoAnswer
{
public:
    struct Download
    {
        QString file;
        QString hash;
    };

    // "assets" counts only beside a "database".
    static InfoAnswer read(const QJsonObject &answer);
    // A member counts when it is anything but absent, null, false, 0 or empty text.
    static bool isPresent(const QJsonValue &value);

    const std::optional<Download> &database() const { return m_database; }
    const std::optional<Download> &assets() const { return m_assets; }

private:
    static Download downloadOf(const QJsonValue &member);

    std::optional<Download> m_database;
    std::optional<Download> m_assets;
};
