/*
 * Turns the server's JSON answer into optional downloads, with read() testing each member for
 * presence before taking its file and hash.
 */
#include "InfoAnswer.h"

#include <cmath>

// Judges by type: the number 0 is absent, but the text "0" is present because it is not empty.
bool InfoAnswer::isPresent(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return false;
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0.0 && !std::isnan(value.toDouble());
    case QJsonValue::String:
        return !value.toString().isEmpty();
    // Arrays and objects count as present even when they are empty.
    default:
        return true;
    }
}

InfoAnswer::Download InfoAnswer::downloadOf(const QJsonValue &member)
{
    // A member that is not an object names no file, and its download fails.
    const QJsonObject object = member.toObject();
    return {object.value(QStringLiteral("file")).toString(), object.value(QStringLiteral("hash")).toString()};
}

InfoAnswer InfoAnswer::read(const QJsonObject &answer)
{
    InfoAnswer info;
    const QJsonValue database = answer.value(QStringLiteral("database"));
    // Returns before looking at "assets", so both members stay unset.
    if (!isPresent(database))
        return info;
    info.m_database = downloadOf(database);
    const QJsonValue assets = answer.value(QStringLiteral("assets"));
    if (isPresent(assets))
        info.m_assets = downloadOf(assets);
    return info;
}
