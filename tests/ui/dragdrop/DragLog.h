#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>

// What the sources and targets of a drag test heard, in order, as
// "<name>:<type>" with " dropped" on completions that dropped.
struct DragLog
{
    QStringList lines;
    QList<QPointF> positions;
};
