#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>

// The texts of a rating band as shown for one wellbeing value: the gauge's
// label, the message, the short excerpt and the editor's tooltip.
struct RatingCopy
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString excerpt MEMBER excerpt CONSTANT)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT)
public:
    QString title;
    QString description;
    QString excerpt;
    QString tooltip;

    QJsonObject toJson() const;
};

Q_DECLARE_METATYPE(RatingCopy)
