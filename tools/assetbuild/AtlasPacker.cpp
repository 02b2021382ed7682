/*
 * Collects named images and writes them as one sheet plus a JSON description of where each one
 * lies. Pictures are gathered with add, then write measures the largest one, gives every picture a
 * cell of that size and saves the sheet before its description.
 */
#include "AtlasPacker.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <cmath>

void AtlasPacker::add(const QString &name, const QImage &image)
{
    m_entries.append({name, image});
}

bool AtlasPacker::write(const QString &dir, const QString &atlasName) const
{
    if (m_entries.isEmpty())
        return false;
    // Rows of equal-height cells, about square overall; one pixel of air between.
    int cellW = 0, cellH = 0;
    for (const Entry &e : m_entries) {
        cellW = std::max(cellW, e.image.width());
        cellH = std::max(cellH, e.image.height());
    }
    const int count = static_cast<int>(m_entries.size());
    // Chosen so that columns * cellW is about rows * cellH. Four pictures of 10x40 give sqrt(4 *
    // 40 / 10) = 4 columns and one row, a 40x40 square before gaps.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(count) * cellH / cellW))));
    const int rows = (count + columns - 1) / columns;
    QImage sheet(columns * (cellW + 1), rows * (cellH + 1), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    QJsonObject frames;
    for (int i = 0; i < count; ++i) {
        const Entry &e = m_entries.at(i);
        const int x = (i % columns) * (cellW + 1), y = (i / columns) * (cellH + 1);
        painter.drawImage(x, y, e.image);
        // Records the picture's own size, not the cell's, so smaller pictures come back without
        // padding.
        frames.insert(e.name, QJsonArray {x, y, e.image.width(), e.image.height()});
    }
    // Painting must end before the sheet is saved.
    painter.end();
    QDir().mkpath(dir);
    if (!sheet.save(dir + QLatin1Char('/') + atlasName + QStringLiteral(".png")))
        return false;
    QFile file(dir + QLatin1Char('/') + atlasName + QStringLiteral(".atlas.json"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(QJsonObject {{QStringLiteral("frames"), frames}}).toJson(QJsonDocument::Compact));
    return true;
}
