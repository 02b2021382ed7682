#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the buttons of the e-mail confirmation do: start over, like the brand's
// page, share the link the server returned, close.
class AppServices;

class ConfirmationActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lookName READ lookName WRITE setLookName NOTIFY lookNameChanged)
    Q_PROPERTY(QVariantMap resultData READ resultDataMap WRITE setResultDataMap NOTIFY resultDataChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY resultDataChanged)
public:
    static constexpr const char *FEED_DISPLAY = "popup";

    using QObject::QObject;

    QString lookName() const { return m_lookName; }
    void setLookName(const QString &name);
    QJsonObject resultData() const { return m_resultData; }
    void setResultData(const QJsonObject &data);
    QVariantMap resultDataMap() const { return m_resultData.toVariantMap(); }
    void setResultDataMap(const QVariantMap &data) { setResultData(QJsonObject::fromVariantMap(data)); }
    // The share button needs the server's "share" member.
    bool canShare() const { return m_resultData.value(QStringLiteral("share")).isObject(); }

    // The services of the popup's engine unless others were given.
    AppServices *services() const;
    void setServices(AppServices *services) { m_services = services; }

    Q_INVOKABLE void startOver();
    Q_INVOKABLE void like();
    Q_INVOKABLE void share();
    Q_INVOKABLE void closedWithButton();

    // The web feed dialog for the server's "share" member, its five keys in order.
    static QUrl feedDialogAddress(const QString &base, const QJsonObject &share);

signals:
    void lookNameChanged();
    void resultDataChanged();
    void startOverTriggered();

private:
    void track(const QString &suffix) const;

    QString m_lookName;
    QJsonObject m_resultData;
    QPointer<AppServices> m_services;
};
