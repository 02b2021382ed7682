#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Turns an entry of glyphs.json into an SVG document: a stock outline icon,
// recoloured and fitted into the entry's box, optionally on a filled circle.
//   { "name": "btn-back", "icon": "chevron-left", "width": 24, "height": 40,
//     "color": "#ffffff", "stroke": 2.5, "circle": "#231f20", "inset": 0 }
class GlyphSheet
{
public:
    explicit GlyphSheet(QString iconDir) : m_iconDir(std::move(iconDir)) {}

    // Empty on failure, with error() saying why.
    QByteArray compose(const QJsonObject &entry);
    QString error() const { return m_error; }

private:
    QString m_iconDir;
    QString m_error;
};
