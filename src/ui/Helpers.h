#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The two popups that explain the scores. Anyone may ask for one; the app
// shell shows it.
class Helpers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    struct Explanation
    {
        QString title;
        QString text;
        QString picture;
        QColor color;
    };

    static Helpers *instance();
    static Helpers *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE static void createWellbeingPopup();
    // The text depends on the journey's space: indoors the filtering, else the outdoor note.
    Q_INVOKABLE static void createAirQualityPopup();

    static Explanation wellbeing();
    static Explanation airQuality(int space);

signals:
    void explanationRequested(const QString &title, const QString &text, const QString &picture, const QColor &color);

private:
    explicit Helpers(QObject *parent = nullptr) : QObject(parent) {}
    static void request(const Explanation &explanation);
};
