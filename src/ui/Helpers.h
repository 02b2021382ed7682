#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class SharedData;

// The two popups that explain the scores. Anyone may ask for one; the app
// shell shows it. The air-quality text follows the journey it is given.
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

    explicit Helpers(SharedData *journey, QObject *parent = nullptr);
    static Helpers *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE void createWellbeingPopup();
    // The text depends on the journey's space: indoors the filtering, else the outdoor note.
    Q_INVOKABLE void createAirQualityPopup();

    static Explanation wellbeing();
    static Explanation airQuality(int space);

signals:
    void explanationRequested(const QString &title, const QString &text, const QString &picture, const QColor &color);

private:
    void request(const Explanation &explanation);

    SharedData *m_journey;
};
