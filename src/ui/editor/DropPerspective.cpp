#include "DropPerspective.h"

#include "debug/Debugger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

DropPerspective::DropPerspective(QObject *parent) : QObject(parent)
{
    useCameraGrid();
}

void DropPerspective::setPhoto(const QUrl &photo)
{
    if (m_photo == photo)
        return;
    m_photo = photo;
    const QString file = perspectiveFile(photo);
    if (file.isEmpty() || !load(file))
        useCameraGrid();
    emit changed();
}

QString DropPerspective::perspectiveFile(const QUrl &photo)
{
    if (!photo.isLocalFile())
        return {};
    // A blank room lies in <blanks>/<scale>x/<name>.jpg, its perspective in <blanks>/<name>.json.
    const QFileInfo picture(photo.toLocalFile());
    const QString file = QFileInfo(picture.dir().absolutePath())
                                 .dir()
                                 .filePath(picture.completeBaseName() + QStringLiteral(".json"));
    return QFileInfo::exists(file) ? file : QString();
}

bool DropPerspective::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray canvas = o.value(QStringLiteral("canvas")).toArray();
    const QSizeF size(canvas.at(0).toDouble(), canvas.at(1).toDouble());
    const double horizon = o.value(QStringLiteral("horizon")).toDouble(-1);
    const double eyeHeight = o.value(QStringLiteral("eyeHeight")).toDouble();
    if (size.isEmpty() || horizon < 0 || horizon >= size.height() || eyeHeight <= 0) {
        Debugger::warn(lcDropArea(), "[DropArea] Unusable perspective, using the camera grid's:", path);
        return false;
    }
    m_canvas = size;
    m_horizon = horizon;
    m_eyeHeight = eyeHeight;
    return true;
}

void DropPerspective::useCameraGrid()
{
    m_canvas = QSizeF(GRID_WIDTH, GRID_HEIGHT);
    m_horizon = GRID_HORIZON;
    m_eyeHeight = CAMERA_EYE_HEIGHT;
}

double DropPerspective::horizonIn(const QSizeF &area) const
{
    const double cover = std::max(area.width() / m_canvas.width(), area.height() / m_canvas.height());
    return (area.height() - m_canvas.height() * cover) / 2 + m_horizon * cover;
}

double DropPerspective::startScale(double metres, double centreY, double boxHeight, const QSizeF &area, double minScale,
                                   double maxScale) const
{
    if (!(metres > 0) || !(boxHeight > 0) || area.isEmpty())
        return 1;
    // Pixels per metre at row y are (y - horizon) / eyeHeight, in any
    // coverage of the canvas. The base lands at centreY + height / 2, so
    // height = metres * (centreY + height / 2 - horizon) / eyeHeight.
    const double lift = centreY - horizonIn(area);
    const double rest = m_eyeHeight - metres / 2;
    // Items at least twice the eye height tall only fit by growing without
    // end, and those centred above the horizon would need to stand in the air.
    if (rest <= 0)
        return lift > 0 ? maxScale : minScale;
    const double height = metres * lift / rest;
    return std::clamp(height / boxHeight, minScale, maxScale);
}
