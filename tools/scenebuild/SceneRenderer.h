#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Renders a scene's SVG into an opaque picture, either as drawn or as the
// empty room: without its "furnishing" layer, the things that stand on the floor.
class SceneRenderer
{
public:
    enum class Layers { Furnished, Empty };

    QImage render(const QString &svgPath, const QSize &pixels, Layers layers);
    // Only the element `id` on a transparent picture of the whole scene, without
    // the parts marked class="shadow": a piece of furniture to draw over a plant.
    QImage renderElement(const QString &svgPath, const QSize &pixels, const QString &id);
    QString error() const { return m_error; }

    // The document without the element whose id is `id` and everything in it.
    static QByteArray withoutElement(const QByteArray &svg, const QString &id);
    // The document with nothing drawn but the element `id`; its definitions stay.
    static QByteArray elementOnly(const QByteArray &svg, const QString &id);

private:
    QByteArray read(const QString &svgPath);
    QImage draw(const QByteArray &svg, const QString &origin, const QSize &pixels, bool opaque);

    QString m_error;
};
