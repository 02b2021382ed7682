#include "GlyphSheet.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

QByteArray GlyphSheet::compose(const QJsonObject &entry)
{
    const QString icon = entry.value(QStringLiteral("icon")).toString();
    const QString style = entry.value(QStringLiteral("style")).toString(QStringLiteral("outline"));
    QFile file(m_iconDir + QLatin1Char('/') + style + QLatin1Char('/') + icon + QStringLiteral(".svg"));
    if (icon.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("glyph '%1' not found in %2").arg(icon, m_iconDir);
        return {};
    }
    QString source = QString::fromUtf8(file.readAll());
    // Keep only what lies inside the root element.
    const int open = source.indexOf(QLatin1Char('>'), source.indexOf(QStringLiteral("<svg")));
    const int close = source.lastIndexOf(QStringLiteral("</svg>"));
    if (open < 0 || close < 0) {
        m_error = QStringLiteral("glyph '%1' is not an SVG document").arg(icon);
        return {};
    }
    QString body = source.mid(open + 1, close - open - 1);
    body.remove(QRegularExpression(QStringLiteral("<path stroke=\"none\" d=\"M0 0h24v24H0z\" fill=\"none\"\\s*/>")));

    const int width = entry.value(QStringLiteral("width")).toInt();
    const int height = entry.value(QStringLiteral("height")).toInt();
    const QString color = entry.value(QStringLiteral("color")).toString(QStringLiteral("#ffffff"));
    const double stroke = entry.value(QStringLiteral("stroke")).toDouble(2);
    const QString circle = entry.value(QStringLiteral("circle")).toString();
    const double inset = entry.value(QStringLiteral("inset")).toDouble(circle.isEmpty() ? 0 : 0.25);
    if (width <= 0 || height <= 0) {
        m_error = QStringLiteral("glyph '%1' needs a width and a height").arg(icon);
        return {};
    }

    // The icon's 24-unit box, fitted and centred inside the inset area.
    const double side = std::min(width, height) * (1 - 2 * inset);
    const double k = side / 24.0;
    const double tx = (width - side) / 2.0, ty = (height - side) / 2.0;
    const bool filled = style == QLatin1String("filled");

    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">")
                      .arg(width).arg(height);
    if (!circle.isEmpty()) {
        const double r = std::min(width, height) / 2.0;
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>")
                   .arg(width / 2.0).arg(height / 2.0).arg(r).arg(circle);
    }
    svg += QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\" fill=\"%4\" stroke=\"%5\" stroke-width=\"%6\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\">")
               .arg(tx).arg(ty).arg(k)
               .arg(filled ? color : QStringLiteral("none"), filled ? QStringLiteral("none") : color)
               .arg(stroke);
    body.replace(QStringLiteral("currentColor"), color);
    svg += body + QStringLiteral("</g></svg>");
    return svg.toUtf8();
}
