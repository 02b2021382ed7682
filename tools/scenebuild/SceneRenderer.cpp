/*
 * Cuts an SVG down as a stream of XML tokens and then draws what remains. render() and
 * renderElement() read the file, reduce it where needed with withoutElement() or elementOnly(),
 * and pass the bytes to draw(). The two static functions report failure only by an empty array;
 * the message in m_error is set by their callers or by draw().
 */
#include "SceneRenderer.h"

#include "SvgDrawing.h"

#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kFurnishing = QStringLiteral("furnishing");

// The attribute must be exactly "shadow"; an element with a list of several classes is not taken
// for one.
bool isShadow(const QXmlStreamReader &reader)
{
    return reader.attributes().value(QStringLiteral("class")) == QLatin1String("shadow");
}

// Copies the element the reader stands on, and all inside it, leaving out shadows.
void copySubtree(QXmlStreamReader &reader, QXmlStreamWriter &writer, bool dropShadows)
{
    // The start tag is written here, hence a depth of 1. The element's own end tag brings the
    // depth to 0 but is still written, because writing follows the count.
    writer.writeCurrentToken(reader);
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && dropShadows && isShadow(reader)) {
            // The reader now stands on the skipped element's end tag, and the next readNext()
            // moves past it. Neither tag is counted, so the depth stays right.
            reader.skipCurrentElement();
            continue;
        }
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement())
            --depth;
        writer.writeCurrentToken(reader);
    }
}
} // namespace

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
        // Malformed XML yields an invalid token, which cannot be written; the error check below
        // then discards the partial output.
        if (reader.tokenType() == QXmlStreamReader::Invalid)
            break;
        writer.writeCurrentToken(reader);
    }
    // If no element has the id, the document comes back with all its elements.
    return reader.hasError() ? QByteArray() : out;
}

QByteArray SceneRenderer::elementOnly(const QByteArray &svg, const QString &id)
{
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    bool found = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            // The id is tested before the element's name, so a wanted group is copied whole and
            // not merely looked into.
            if (reader.attributes().value(QStringLiteral("id")) == id) {
                copySubtree(reader, writer, true);
                found = true;
            } else if (name == QLatin1String("svg")) {
                // The root keeps its size and view box, so the element stays where it is in the
                // full scene.
                writer.writeCurrentToken(reader);
            } else if (name == QLatin1String("defs")) {
                // Definitions keep even their shadow-classed parts, since the element may refer to
                // gradients or clips in them.
                copySubtree(reader, writer, false);
            } else if (name != QLatin1String("g")) {
                reader.skipCurrentElement();
            }
            // Groups are looked into without being written: the element may sit inside one.
        } else if (reader.isEndElement() && reader.name() == QLatin1String("svg")) {
            // End tags of groups are dropped, as their start tags were never written.
            writer.writeCurrentToken(reader);
        } else if (reader.isStartDocument() || reader.isEndDocument()) {
            writer.writeCurrentToken(reader);
        }
    }
    return reader.hasError() || !found ? QByteArray() : out;
}

QByteArray SceneRenderer::read(const QString &svgPath)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1: %2").arg(svgPath, file.errorString());
        return {};
    }
    return file.readAll();
}

QImage SceneRenderer::draw(const QByteArray &svg, const QString &origin, const QSize &pixels, bool opaque)
{
    QSvgRenderer renderer(svg);
    if (svg.isEmpty() || !renderer.isValid()) {
        m_error = QStringLiteral("%1: not a valid SVG document").arg(origin);
        return {};
    }
    m_error.clear();
    return SvgDrawing::draw(renderer, pixels, opaque ? QColor(Qt::white) : QColor(Qt::transparent));
}

QImage SceneRenderer::render(const QString &svgPath, const QSize &pixels, Layers layers)
{
    QByteArray svg = read(svgPath);
    if (svg.isEmpty())
        return {};
    if (layers == Layers::Empty) {
        // Without this test a scene lacking the layer would pass through withoutElement() and come
        // out furnished under the name of an empty room. The search is on raw bytes, so the
        // attribute has to be written with double quotes.
        if (!svg.contains(QStringLiteral("id=\"%1\"").arg(kFurnishing).toUtf8())) {
            m_error = QStringLiteral("%1: no %2 layer to leave out").arg(svgPath, kFurnishing);
            return {};
        }
        svg = withoutElement(svg, kFurnishing);
    }
    return draw(svg, svgPath, pixels, true);
}

QImage SceneRenderer::renderElement(const QString &svgPath, const QSize &pixels, const QString &id)
{
    const QByteArray svg = read(svgPath);
    if (svg.isEmpty())
        return {};
    const QByteArray only = elementOnly(svg, id);
    if (only.isEmpty()) {
        m_error = QStringLiteral("%1: no element %2").arg(svgPath, id);
        return {};
    }
    return draw(only, svgPath, pixels, false);
}
