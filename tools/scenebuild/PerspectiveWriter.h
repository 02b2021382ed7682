#pragma once

#include "SceneSpec.h"

#include <QSize>
#include <QString>

// Writes <dir>/<name>.json beside a blank room: the canvas its rows are
// measured on, its horizon row and its eye height in metres, so that the app
// can stand a dropped item at a believable size.
class PerspectiveWriter
{
public:
    bool write(const SceneSpec &scene, const QSize &canvas, const QString &dir, const QString &name);
    QString error() const { return m_error; }

private:
    QString m_error;
};
