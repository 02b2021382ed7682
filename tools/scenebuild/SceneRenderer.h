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
    QString error() const { return m_error; }

    // The document without the element whose id is `id` and everything in it.
    static QByteArray withoutElement(const QByteArray &svg, const QString &id);

private:
    QString m_error;
};
