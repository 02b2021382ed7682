#include "SceneRenderer.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kFurnishing = QStringLiteral("furnishing");
}

QByteArray SceneRenderer::withoutElement(const QByteArray &svg, const QString &id)
{
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.attributes().value(QStringLiteral("id")) == id) {
            reader.skipCurrentElement();
            continue;
        }
        if (reader.tokenType() == QXmlStreamReader::Invalid)
            break;
        writer.writeCurrentToken(reader);
    }
    return reader.hasError() ? QByteArray() : out;
}

QImage SceneRenderer::render(const QString &svgPath, const QSize &pixels, Layers layers)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1: %2").arg(svgPath, file.errorString());
        return {};
    }
    QByteArray svg = file.readAll();
    if (layers == Layers::Empty) {
        if (!svg.contains(QStringLiteral("id=\"%1\"").arg(kFurnishing).toUtf8())) {
            m_error = QStringLiteral("%1: no %2 layer to leave out").arg(svgPath, kFurnishing);
            return {};
        }
        svg = withoutElement(svg, kFurnishing);
    }
    QSvgRenderer renderer(svg);
    if (svg.isEmpty() || !renderer.isValid()) {
        m_error = QStringLiteral("%1: not a valid SVG document").arg(svgPath);
        return {};
    }
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    m_error.clear();
    return image;
}
