#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The dark rounded box over a look's photo that tells what the look is about.
class InfoBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)

public:
    static inline const QString DEFAULT_DESCRIPTION = QStringLiteral("See the plants in this look");

    explicit InfoBox(QQuickItem *parent = nullptr) : QQuickItem(parent) { }

    QString description() const { return m_description; }
    void setDescription(const QString &description);

signals:
    void descriptionChanged();
    // A tap on the box.
    void triggered();

private:
    QString m_description = DEFAULT_DESCRIPTION;
};
