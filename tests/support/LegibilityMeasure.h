#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

// Measures what a user can read and tell apart in rendered frames, and
// collects every miss so that one failure lists them all. A foreground (a
// text, an icon, a control's edge) is found by drawing the frame twice, as
// shown and with only the foreground recoloured: the pixels that change are
// the foreground, the ones that stay around it are what it is seen against.
// Contrast ratios follow WCAG 2.1 (relative luminance, (L1 + 0.05) / (L2 + 0.05)).
struct LegibilityMeasure
{
    // What a text needs (1.4.3) and what an icon or a control's outline needs (1.4.11).
    static constexpr double TEXT = 4.5;
    static constexpr double GRAPHIC = 3.0;

    // How far around a shape its surroundings are taken, in points.
    static constexpr int RING = 2;

    QStringList misses;

    static double luminance(QRgb pixel)
    {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
    }
    static double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
    static double ratio(const QColor &a, const QColor &b) { return ratio(luminance(a.rgb()), luminance(b.rgb())); }

    static QRect sceneBox(const QQuickItem *item, qreal margin = 0)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                .adjusted(-margin, -margin, margin, margin)
                .toAlignedRect();
    }

    // The contrast of a foreground, drawn in `drawnIn` (measured when not
    // given), with the worst twentieth of what lies within RING points of it
    // inside box; `recolour` changes the foreground alone and `restore` puts
    // it back. Returns the ratio (0 when no foreground shows).
    double contrast(const QString &what, QQuickWindow *window, const QRect &box, const std::function<void()> &recolour,
                    const std::function<void()> &restore, double needed, const QColor &drawnIn = QColor())
    {
        const QImage shown = window->grabWindow();
        recolour();
        const QImage other = window->grabWindow();
        restore();
        const QRect area = box.intersected(shown.rect());
        // 2: the shape's own colour, 1: its blended edge, 0: not the shape.
        QList<int> kind(area.width() * area.height(), 0);
        QList<QRgb> core;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = other.pixel(x, y);
                const int diff =
                        std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
                int &k = kind[(y - area.top()) * area.width() + (x - area.left())];
                if (diff > 96) {
                    k = 2;
                    core << a;
                } else if (diff > 8) {
                    k = 1;
                }
            }
        }
        // What the shape is seen against: the pixels within RING points of it.
        QList<double> around;
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                if (kind.at(y * area.width() + x) != 0)
                    continue;
                bool near = false;
                for (int dy = -RING; dy <= RING && !near; ++dy)
                    for (int dx = -RING; dx <= RING && !near; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        near = nx >= 0 && ny >= 0 && nx < area.width() && ny < area.height() &&
                               kind.at(ny * area.width() + nx) != 0;
                    }
                if (near)
                    around << luminance(shown.pixel(area.left() + x, area.top() + y));
            }
        }
        if (core.size() < 4 || around.isEmpty()) {
            misses << QStringLiteral("%1: nothing of it is drawn in %2,%3 %4x%5")
                              .arg(what)
                              .arg(area.x())
                              .arg(area.y())
                              .arg(area.width())
                              .arg(area.height());
            return 0;
        }
        QList<double> coreLuminance;
        for (QRgb pixel : core)
            coreLuminance << luminance(pixel);
        std::sort(coreLuminance.begin(), coreLuminance.end());
        QList<double> sortedAround = around;
        std::sort(sortedAround.begin(), sortedAround.end());
        // The colour the shape is drawn in: thin strokes are blended with
        // what lies around them, so take the far end of its pixels.
        const bool lighter = coreLuminance.at(coreLuminance.size() / 2) > sortedAround.at(sortedAround.size() / 2);
        // WCAG takes the colour a shape is drawn in, where it is known.
        const double foreground = drawnIn.isValid() ? luminance(drawnIn.rgb())
                                                    : coreLuminance.at(lighter ? coreLuminance.size() * 19 / 20
                                                                               : coreLuminance.size() / 20);
        QList<double> ratios;
        for (double l : around)
            ratios << ratio(foreground, l);
        std::sort(ratios.begin(), ratios.end());
        const double worst = ratios.at(ratios.size() / 20);
        if (worst < needed)
            misses << QStringLiteral("%1: %2:1, at least %3:1 needed").arg(what).arg(worst, 0, 'f', 2).arg(needed);
        return worst;
    }

    // A text item's glyphs against what lies around them in its box.
    double text(const QString &what, QQuickWindow *window, QQuickItem *text, double needed = TEXT)
    {
        const QColor colour = text->property("color").value<QColor>();
        const QColor other = luminance(colour.rgb()) > 0.2 ? QColor(Qt::black) : QColor(Qt::white);
        return contrast(
                what, window, sceneBox(text), [&] { text->setProperty("color", other); },
                [&] { text->setProperty("color", colour); }, needed, colour);
    }

    // A picture drawn in one colour against what lies around it in box;
    // `owner` is what holds its "tint" (the picture itself, or its button).
    double picture(const QString &what, QQuickWindow *window, QObject *owner, const QRect &box, double needed = GRAPHIC)
    {
        const QColor tint = owner->property("tint").value<QColor>();
        const bool light = tint.alpha() == 0 || luminance(tint.rgb()) > 0.2;
        const QColor other = light ? QColor(Qt::black) : QColor(Qt::white);
        return contrast(
                what, window, box, [&] { owner->setProperty("tint", other); },
                [&] { owner->setProperty("tint", tint); }, needed, tint.alpha() == 0 ? QColor(Qt::white) : tint);
    }

    // A picture button's picture, with a margin of `margin` points around it.
    double pictureButton(const QString &what, QQuickWindow *window, QQuickItem *button, qreal margin,
                         double needed = GRAPHIC)
    {
        const qreal hit = button->property("hitMargin").toReal() / 2;
        return picture(what, window, button, sceneBox(button, margin - hit), needed);
    }
};
