#pragma once

#include "Theme.h"

#include <QString>
#include <QStringList>

#include <cmath>

// Compares lengths on screen with the layout's design units and collects
// every miss, so that one failure lists them all. Each length is rounded up
// to a whole point, so a sum may be one point off.
struct DesignMeasure
{
    QStringList misses;

    static double units(qreal points) { return points / Theme::instance()->scaleFactor(); }
    static double onePoint() { return 1.01 / Theme::instance()->scaleFactor(); }

    void design(const QString &what, qreal points, double designUnits)
    {
        const double measured = units(points);
        if (std::abs(measured - designUnits) > onePoint())
            misses << QStringLiteral("%1: %2 design units, expected %3")
                              .arg(what)
                              .arg(measured, 0, 'f', 1)
                              .arg(designUnits);
    }
    void atLeast(const QString &what, qreal points, double designUnits)
    {
        const double measured = units(points);
        if (measured + onePoint() < designUnits)
            misses << QStringLiteral("%1: %2 design units, at least %3 expected")
                              .arg(what)
                              .arg(measured, 0, 'f', 1)
                              .arg(designUnits);
    }
    void atMost(const QString &what, qreal points, double designUnits)
    {
        const double measured = units(points);
        if (measured - onePoint() > designUnits)
            misses << QStringLiteral("%1: %2 design units, at most %3 expected")
                              .arg(what)
                              .arg(measured, 0, 'f', 1)
                              .arg(designUnits);
    }
};
