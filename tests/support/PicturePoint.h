#pragma once

#include "editor/PlantDropItem.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <cmath>

#include <algorithm>
#include <optional>

// Where a placed item's picture shows what, read from the picture file and
// mapped through the item's box (fit keeping its aspect) and its scale, so
// that a test can tap or read a frame there.
struct PicturePoint
{
    QPointF scene;
    // The file's own colour there, straight alpha.
    QColor colour;

    // The picture's pixel rectangle inside the item's picture holder.
    static QRectF painted(const PlantDropItem *item, const QSize &picture)
    {
        const QSizeF box = item->image()->size();
        const qreal s = std::min(box.width() / picture.width(), box.height() / picture.height());
        const QSizeF size(picture.width() * s, picture.height() * s);
        return {QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size};
    }
    static QPointF toScene(const PlantDropItem *item, const QSize &picture, const QPointF &pixel)
    {
        const QRectF r = painted(item, picture);
        const QPointF local(r.x() + pixel.x() * r.width() / picture.width(),
                            r.y() + pixel.y() * r.height() / picture.height());
        return item->image()->mapToScene(local);
    }

    // The middle of the first square of `radius` pixels, scanning up from the
    // bottom, that is opaque and of one colour (within 2 of 255 a channel):
    // what the frame shows unmixed.
    // Mid-tones come first, so that a lift or a drop shows in every channel.
    // The square spans a few pixels of the screen, however far the picture
    // is shrunk there.
    static std::optional<PicturePoint> flat(const PlantDropItem *item)
    {
        const QImage image = QImage(item->pictureUrl().toLocalFile()).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return std::nullopt;
        const qreal shownWidth = painted(item, image.size()).width() * item->image()->scale() *
                                 (item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0);
        const int radius = std::max(3, int(std::ceil(4 * image.width() / shownWidth)));
        for (const bool onlyMidTones : {true, false}) {
            if (auto found = flatWhere(image, item, radius, onlyMidTones))
                return found;
        }
        return std::nullopt;
    }
    static bool isMidTone(QRgb c)
    {
        return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 40 && std::max({qRed(c), qGreen(c), qBlue(c)}) <= 200;
    }
    static std::optional<PicturePoint> flatWhere(const QImage &image, const PlantDropItem *item, int radius,
                                                 bool onlyMidTones)
    {
        const int step = std::max(2, radius / 2);
        const auto alike = [](QRgb a, QRgb b) {
            return qAlpha(b) == 255 && std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 2;
        };
        for (int y = image.height() - 1 - radius; y >= radius; y -= step) {
            for (int x = radius; x < image.width() - radius; x += step) {
                const QRgb middle = image.pixel(x, y);
                bool same = qAlpha(middle) == 255 && (!onlyMidTones || isMidTone(middle));
                for (int dy = -radius; same && dy <= radius; ++dy) {
                    for (int dx = -radius; same && dx <= radius; ++dx)
                        same = alike(middle, image.pixel(x + dx, y + dy));
                }
                if (same)
                    return PicturePoint {toScene(item, image.size(), QPointF(x + 0.5, y + 0.5)),
                                         QColor::fromRgba(middle)};
            }
        }
        return std::nullopt;
    }

    // A point where the picture is fully transparent and stays so for
    // `radius` pixels around, inside the given part of the picture (fractions
    // of its width and height).
    static std::optional<QPointF> clear(const PlantDropItem *item, const QRectF &part, int radius = 4)
    {
        const QImage image = QImage(item->pictureUrl().toLocalFile()).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return std::nullopt;
        const QRect inside = QRectF(part.x() * image.width(), part.y() * image.height(), part.width() * image.width(),
                                    part.height() * image.height())
                                     .toRect()
                                     .intersected(image.rect().adjusted(radius, radius, -radius, -radius));
        for (int y = inside.top(); y <= inside.bottom(); y += radius) {
            for (int x = inside.left(); x <= inside.right(); x += radius) {
                bool empty = true;
                for (int dy = -radius; empty && dy <= radius; ++dy) {
                    for (int dx = -radius; empty && dx <= radius; ++dx)
                        empty = qAlpha(image.pixel(x + dx, y + dy)) == 0;
                }
                if (empty)
                    return toScene(item, image.size(), QPointF(x + 0.5, y + 0.5));
            }
        }
        return std::nullopt;
    }
};
