#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

// What a form submission reports back to: the server's answer (none for the
// reserved test address) or the error text to show.
class FormReceiver : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void success(const std::optional<QJsonObject> &answer) = 0;
    virtual void error(const QString &message) = 0;
};
