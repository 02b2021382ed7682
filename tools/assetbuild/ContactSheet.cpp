/*
 * Draws collected pictures onto one sheet for looking over. Entries come in singly through add or
 * by the folder through addFolder, which splits atlases into frames, and keep that order. render
 * then works in two passes, first placing a cell for each entry and then painting, because the
 * sheet's height is known only once the last row is placed.
 */
#include "ContactSheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kSheetWidth = 1440;
constexpr int kMaxCellWidth = 460;
constexpr int kMaxCellHeight = 420;
constexpr int kMinCellWidth = 150;
constexpr int kGap = 16;
constexpr int kLabelHeight = 44;
constexpr int kTitleHeight = 72;

void paintChecker(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, QColor(0x86, 0x86, 0x86));
    const int step = 12;
    painter.save();
    // The squares step by 12 from the corner and may reach past the right and bottom edges; the
    // clip cuts them off.
    painter.setClipRect(rect);
    // Odd rows start one square further right and each row skips every second square, which makes
    // the checker pattern.
    for (int y = rect.top(); y < rect.bottom(); y += step)
        for (int x = rect.left() + (((y - rect.top()) / step) % 2) * step; x < rect.right(); x += 2 * step)
            painter.fillRect(x, y, step, step, QColor(0x98, 0x98, 0x98));
    painter.restore();
}
} // namespace

void ContactSheet::add(const QString &label, const QImage &image)
{
    m_entries.append({label, image});
}

int ContactSheet::addFolder(const QString &dir)
{
    const QDir folder(dir);
    int added = 0;
    for (const QString &file :
         folder.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        const QImage image(folder.filePath(file));
        // An unreadable picture is left out and not counted.
        if (image.isNull())
            continue;
        // Drops just the last suffix, so "a.b.png" looks for "a.b.atlas.json".
        const QString base = QFileInfo(file).completeBaseName();
        QFile atlas(folder.filePath(base + QStringLiteral(".atlas.json")));
        // Without a description beside it, the file counts as a single picture and keeps its full
        // name as label.
        if (!atlas.open(QIODevice::ReadOnly)) {
            add(file, image);
            ++added;
            continue;
        }
        // Broken JSON or a missing "frames" yields an empty object, so such a sheet adds nothing.
        const QJsonObject frames =
                QJsonDocument::fromJson(atlas.readAll()).object().value(QStringLiteral("frames")).toObject();
        QStringList names = frames.keys();
        std::sort(names.begin(), names.end());
        for (const QString &name : names) {
            const QJsonArray r = frames.value(name).toArray();
            const QRect rect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
            add(base + QLatin1Char(':') + name, image.copy(rect));
            ++added;
        }
    }
    return added;
}

QImage ContactSheet::render() const
{
    // Shelf layout: cells left to right, a new row when the width runs out.
    struct Cell
    {
        QRect box;
        QSize shown;
    };
    QList<Cell> cells;
    int x = kGap, y = kTitleHeight, rowHeight = 0;
    for (const Entry &e : m_entries) {
        QSize shown = e.image.size();
        // Pictures are shrunk but not enlarged: 920x420 is shown as 460x210, and a 20x20 icon
        // stays 20x20.
        if (shown.width() > kMaxCellWidth || shown.height() > kMaxCellHeight)
            shown = shown.scaled(kMaxCellWidth, kMaxCellHeight, Qt::KeepAspectRatio);
        // The minimum leaves room for the label beneath tiny pictures.
        const int w = std::max(shown.width() + 2 * kGap, kMinCellWidth);
        const int h = shown.height() + 2 * kGap + kLabelHeight;
        // Cells for 460-wide pictures are 492 wide and start at 16, 524 and 1032; the third would
        // end at 1524, past 1424, and wraps. The test on x keeps the first cell of a row from
        // wrapping and leaving an empty row.
        if (x + w > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cells.append({QRect(x, y, w, h), shown});
        x += w + kGap;
        // The tallest cell sets how far the next row moves down.
        rowHeight = std::max(rowHeight, h);
    }
    // With no entries this is still a valid image, 72 + 0 + 16 = 88 pixels high, with just the
    // title.
    QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x3a, 0x3a, 0x3a));
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    QFont titleFont(QStringLiteral("Montserrat"));
    titleFont.setPixelSize(30);
    titleFont.setWeight(QFont::DemiBold);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(kGap, 0, kSheetWidth, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("%1  (%2 pictures)").arg(m_title).arg(m_entries.size()));

    QFont labelFont(QStringLiteral("Montserrat"));
    labelFont.setPixelSize(15);
    const QFontMetrics metrics(labelFont);
    painter.setFont(labelFont);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        // cells was filled in the order of m_entries, so one index serves both.
        const Cell &c = cells.at(i);
        const QRect art(c.box.left(), c.box.top(), c.box.width(), c.box.height() - kLabelHeight);
        paintChecker(painter, art);
        // Centred across the cell. The art area is the shown height plus two gaps, so starting one
        // gap down leaves the same gap below.
        const QRect target(art.left() + (art.width() - c.shown.width()) / 2, art.top() + kGap, c.shown.width(),
                           c.shown.height());
        painter.drawImage(target, e.image);
        // bottom() is the last row of the art area, so the label strip starts one pixel lower,
        // with neither overlap nor gap.
        painter.fillRect(QRect(c.box.left(), art.bottom() + 1, c.box.width(), kLabelHeight), QColor(0x24, 0x24, 0x24));
        // The printed size is the original one, so a shrunk picture is marked as such.
        const bool scaled = c.shown != e.image.size();
        const QString size = QStringLiteral("%1x%2%3")
                                     .arg(e.image.width())
                                     .arg(e.image.height())
                                     .arg(scaled ? QStringLiteral(" (shrunk)") : QString());
        const QRect text(c.box.left() + 6, art.bottom() + 3, c.box.width() - 12, kLabelHeight - 4);
        painter.setPen(Qt::white);
        // Cutting long labels in the middle keeps both the atlas name at the front and the frame
        // name or suffix at the end.
        painter.drawText(text, Qt::AlignTop | Qt::AlignHCenter,
                         metrics.elidedText(e.label, Qt::ElideMiddle, text.width()));
        painter.setPen(QColor(0xb0, 0xb0, 0xb0));
        painter.drawText(text, Qt::AlignBottom | Qt::AlignHCenter, size);
    }
    painter.end();
    return sheet;
}
