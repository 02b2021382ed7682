#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// One accepted e-mail request: the plant list of a curated look, or of a
// styled space with its rating and pictures.
struct Submission
{
    enum class Kind { Look, Result };

    Kind kind = Kind::Look;
    QString id;
    QDateTime received;
    QString name;
    QString email;
    QJsonObject look; // look form
    QJsonObject result; // result form: airQuality, wellbeing
    QJsonObject resultCopy; // result form: title, description, excerpt, tooltip
    QJsonArray plants;
    QJsonArray filters;
    QByteArray image; // result form: JPEG of the styled space
    QByteArray rating; // result form: PNG of the gauge
    // The client's Idempotency-Key; empty when it sent none.
    QString idempotencyKey;

    QString kindName() const { return kind == Kind::Look ? QStringLiteral("look") : QStringLiteral("result"); }
    // The fields other than the pictures, as stored and logged.
    QJsonObject fieldsJson() const;
};
