#pragma once

#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The perspective of the editor's photo, for standing a dropped item at its
// real height: the horizon row and the eye height above the floor. A blank
// room ships them beside its picture (<blanks>/<name>.json); any other photo
// was lined up on the camera grid, whose flat and corner pictures share one
// eye line, taken by a standing adult at phone height. Rows are measured on
// a canvas that the photo covers the drop area with, cropping what overflows.
class DropPerspective : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl photo READ photo WRITE setPhoto NOTIFY changed)
    Q_PROPERTY(QSizeF canvas READ canvas NOTIFY changed)
    Q_PROPERTY(double horizon READ horizon NOTIFY changed)
    Q_PROPERTY(double eyeHeight READ eyeHeight NOTIFY changed)

public:
    // The camera grid pictures' canvas and eye line, and a phone held at eye level.
    static constexpr double GRID_WIDTH = 1920;
    static constexpr double GRID_HEIGHT = 1080;
    static constexpr double GRID_HORIZON = 486;
    static constexpr double CAMERA_EYE_HEIGHT = 1.5;

    explicit DropPerspective(QObject *parent = nullptr);

    QUrl photo() const { return m_photo; }
    void setPhoto(const QUrl &photo);
    QSizeF canvas() const { return m_canvas; }
    double horizon() const { return m_horizon; }
    double eyeHeight() const { return m_eyeHeight; }

    // The horizon's row in an area the canvas covers.
    double horizonIn(const QSizeF &area) const;
    // The picture scale that makes an item of the given height in metres,
    // scaled about its centre at centreY (area coordinates) from a frame
    // boxHeight tall, stand its real height where its base then lands;
    // within minScale..maxScale. An item of unknown height keeps scale 1.
    double startScale(double metres, double centreY, double boxHeight, const QSizeF &area, double minScale,
                      double maxScale) const;

    // The perspective file beside a blank room's picture; empty for other photos.
    static QString perspectiveFile(const QUrl &photo);

signals:
    void changed();

private:
    bool load(const QString &path);
    void useCameraGrid();

    QUrl m_photo;
    QSizeF m_canvas;
    double m_horizon = 0;
    double m_eyeHeight = 0;
};
