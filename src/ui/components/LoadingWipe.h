#pragma once

#include <QObject>
#include <QPolygonF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The loading logo's wipe: a step that grows by one each second, and the part
// of the picture each step shows, as a polygon over the picture.
class LoadingWipe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double elapsed READ elapsed NOTIFY stepChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(double width MEMBER m_width NOTIFY pointsChanged)
    Q_PROPERTY(double height MEMBER m_height NOTIFY pointsChanged)
    // The picture's natural width in its own pixels; 132 is the column where the wipe turns.
    Q_PROPERTY(double pictureWidth MEMBER m_pictureWidth NOTIFY pointsChanged)
    Q_PROPERTY(QVariantList points READ points NOTIFY pointsChanged)

public:
    static constexpr double TURN_COLUMN = 132;
    using QObject::QObject;

    double elapsed() const { return m_elapsed; }
    int step() const { return m_step; }
    // Adds one frame's duration in seconds.
    Q_INVOKABLE void advance(double seconds);
    QPolygonF polygon() const;
    QVariantList points() const;
    static QPolygonF polygonFor(int step, double width, double height, double turnX);

signals:
    void stepChanged();
    void pointsChanged();

private:
    double m_elapsed = 0;
    int m_step = 1;
    double m_width = 0;
    double m_height = 0;
    double m_pictureWidth = 0;
};
