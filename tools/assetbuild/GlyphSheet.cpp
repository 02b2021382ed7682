/*
 * Builds an SVG picture from a JSON entry by stacking circles and icons. compose checks the size,
 * opens the root element and has appendLayer draw the entry itself and then each item of its
 * "layers"; appendLayer gets the icon's inner markup from iconBody. When a step fails it leaves a
 * message in m_error and returns an empty or false result, which compose passes on with the
 * entry's name in front.
 */
#include "GlyphSheet.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

QString GlyphSheet::iconBody(const QString &icon, const QString &style, const QString &color)
{
    QFile file(m_iconDir + QLatin1Char('/') + style + QLatin1Char('/') + icon + QStringLiteral(".svg"));
    // An icon name with a slash or ".." is reported as not found, so it cannot lead out of the
    // style's folder.
    if (icon.contains(QLatin1Char('/')) || icon.contains(QLatin1String("..")) || !file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("glyph '%1' not found in %2").arg(icon, m_iconDir);
        return {};
    }
    const QString source = QString::fromUtf8(file.readAll());
    // Keep only what lies inside the root element.
    const int open = source.indexOf(QLatin1Char('>'), source.indexOf(QStringLiteral("<svg")));
    const int close = source.lastIndexOf(QStringLiteral("</svg>"));
    if (open < 0 || close < 0) {
        m_error = QStringLiteral("glyph '%1' is not an SVG document").arg(icon);
        return {};
    }
    QString body = source.mid(open + 1, close - open - 1);
    // This path covers the whole 24-unit grid without fill or stroke, so dropping it changes
    // nothing visible.
    body.remove(QRegularExpression(QStringLiteral("<path stroke=\"none\" d=\"M0 0h24v24H0z\" fill=\"none\"\\s*/>")));
    // The colour is written into the markup, so the icon does not depend on a colour inherited
    // from outside.
    body.replace(QStringLiteral("currentColor"), color);
    return body;
}

// Appends one layer to svg. On failure svg may already contain the layer's circle, so the caller
// has to throw the text away.
bool GlyphSheet::appendLayer(const QJsonObject &layer, int width, int height, QString &svg)
{
    const QJsonArray box = layer.value(QStringLiteral("box")).toArray();
    double bx, by, side;
    if (box.size() == 3) {
        bx = box.at(0).toDouble();
        by = box.at(1).toDouble();
        side = box.at(2).toDouble();
    } else {
        // Without a three-number box the largest centred square is used: 200x100 gives side 100 at
        // (50, 0).
        side = std::min(width, height);
        bx = (width - side) / 2.0;
        by = (height - side) / 2.0;
    }
    if (side <= 0) {
        m_error = QStringLiteral("a layer box needs a positive side");
        return false;
    }

    const QString circle = layer.value(QStringLiteral("circle")).toString();
    if (!circle.isEmpty()) {
        const double r = layer.value(QStringLiteral("circleRadius")).toDouble(side / 2.0);
        const double ring = layer.value(QStringLiteral("ringWidth")).toDouble(0);
        const double opacity = layer.value(QStringLiteral("circleOpacity")).toDouble(1);
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" ").arg(bx + side / 2.0).arg(by + side / 2.0).arg(r);
        // A ring is an outline centred on the radius, so half its width lies outside: radius 50
        // with width 4 reaches 52. Without a ring width the circle is a filled disc.
        if (ring > 0)
            svg += QStringLiteral("fill=\"none\" stroke=\"%1\" stroke-opacity=\"%2\" stroke-width=\"%3\"/>")
                           .arg(circle)
                           .arg(opacity)
                           .arg(ring);
        else
            svg += QStringLiteral("fill=\"%1\" fill-opacity=\"%2\"/>").arg(circle).arg(opacity);
    }

    const QString icon = layer.value(QStringLiteral("icon")).toString();
    // A circle alone makes a complete layer; a layer with neither circle nor icon is an error.
    if (icon.isEmpty()) {
        if (circle.isEmpty()) {
            m_error = QStringLiteral("a layer needs an icon or a circle");
            return false;
        }
        return true;
    }
    const QString style = layer.value(QStringLiteral("style")).toString(QStringLiteral("outline"));
    const QString color = layer.value(QStringLiteral("color")).toString(QStringLiteral("#ffffff"));
    const QString body = iconBody(icon, style, color);
    if (body.isEmpty())
        return false;

    // The icon's 24-unit grid, fitted and centred inside the inset area of the box.
    const double inset = layer.value(QStringLiteral("inset")).toDouble(circle.isEmpty() ? 0 : 0.25);
    const double glyphSide = side * (1 - 2 * inset);
    const double k = glyphSide / 24.0;
    const double tx = bx + (side - glyphSide) / 2.0, ty = by + (side - glyphSide) / 2.0;
    // The group's scale also thickens strokes. "strokeUnits" is divided by k to cancel that, so 3
    // at scale 2 is written as 1.5 and drawn 3 wide; "stroke" is in grid units, so 2 is drawn 4
    // wide.
    const double stroke = layer.contains(QStringLiteral("strokeUnits"))
                                  ? layer.value(QStringLiteral("strokeUnits")).toDouble() / k
                                  : layer.value(QStringLiteral("stroke")).toDouble(2);
    // Filled icons take the colour as fill with no stroke, other styles the reverse.
    const bool filled = style == QLatin1String("filled");
    svg += QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\" fill=\"%4\" stroke=\"%5\" stroke-width=\"%6\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\">")
                   .arg(tx)
                   .arg(ty)
                   .arg(k)
                   .arg(filled ? color : QStringLiteral("none"), filled ? QStringLiteral("none") : color)
                   .arg(stroke);
    svg += body + QStringLiteral("</g>");
    return true;
}

QByteArray GlyphSheet::compose(const QJsonObject &entry)
{
    const QString name = entry.value(QStringLiteral("name")).toString();
    const int width = entry.value(QStringLiteral("width")).toInt();
    const int height = entry.value(QStringLiteral("height")).toInt();
    // A missing or non-numeric value reads as 0, so it is caught here too.
    if (width <= 0 || height <= 0) {
        m_error = QStringLiteral("glyph '%1' needs a width and a height").arg(name);
        return {};
    }
    QString svg =
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\"")
                    .arg(width)
                    .arg(height);
    // Written as an attribute on the root. Escaping keeps a quote in the text from ending the
    // attribute early.
    const QString shadow = entry.value(QStringLiteral("shadow")).toString();
    if (!shadow.isEmpty())
        svg += QStringLiteral(" data-shadow=\"%1\"").arg(shadow.toHtmlEscaped());
    svg += QLatin1Char('>');

    // The entry itself is the bottom layer; later ones are drawn over it, since SVG paints in
    // document order.
    if (!appendLayer(entry, width, height, svg)) {
        m_error = QStringLiteral("%1: %2").arg(name, m_error);
        return {};
    }
    const QJsonArray layers = entry.value(QStringLiteral("layers")).toArray();
    for (const QJsonValue &layer : layers) {
        if (!appendLayer(layer.toObject(), width, height, svg)) {
            m_error = QStringLiteral("%1: %2").arg(name, m_error);
            return {};
        }
    }
    svg += QStringLiteral("</svg>");
    return svg.toUtf8();
}
