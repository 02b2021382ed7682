#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The device's share sheet: a text, a picture and a link in one call. Every
// share ends in exactly one finished() report.
class ShareService : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Closed, Complete, Cancelled, Failed };
    Q_ENUM(Outcome)

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    // The service keeps no copy of the picture once the share has finished.
    virtual void share(const QString &text, const QImage &image, const QString &link) = 0;

    static QString outcomeName(Outcome outcome);

signals:
    void finished(ShareService::Outcome outcome, const QString &activityType, const QString &eventType,
                  const QString &error);
};
