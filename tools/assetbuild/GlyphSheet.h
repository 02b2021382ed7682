#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Turns an entry of glyphs.json into an SVG document: stock outline icons,
// recoloured and fitted into boxes of the picture, optionally on filled discs,
// with an optional soft shadow under the whole picture.
//   { "name": "btn-search", "icon": "search", "width": 40, "height": 40,
//     "color": "#ffffff", "strokeUnits": 4 }
// Per layer (the entry itself, then each of "layers"):
//   icon, style ("outline"), color ("#ffffff"), stroke (in the icon's 24-unit
//   grid, 2) or strokeUnits (in picture pixels), box ([x, y, side]; default
//   the centred square), inset (fraction of the box kept clear; 0.25 on a
//   disc, else 0), circle (disc colour), circleRadius, circleOpacity,
//   ringWidth (draws the circle as a ring of that width instead of a disc).
// Entry only: width, height, shadow ("soft" or "dx dy blur opacity").
class GlyphSheet
{
public:
    explicit GlyphSheet(QString iconDir) : m_iconDir(std::move(iconDir)) { }

    // Empty on failure, with error() saying why.
    QByteArray compose(const QJsonObject &entry);
    QString error() const { return m_error; }

private:
    bool appendLayer(const QJsonObject &layer, int width, int height, QString &svg);
    QString iconBody(const QString &icon, const QString &style, const QString &color);

    QString m_iconDir;
    QString m_error;
};
