#include "PlantDropItem.h"

#include "Assets.h"
#include "Theme.h"
#include "controllers/Analytics.h"
#include "data/SharedData.h"
#include "data/models/ListItem.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "utils/AppPaths.h"

#include <QFileInfo>

namespace {
SharedData *journey()
{
    return SharedData::instance();
}
} // namespace

PlantDropItem::PlantDropItem(QQuickItem *parent) : QQuickItem(parent), m_image(new QQuickItem(this))
{
    const QSizeF box = boxSize();
    setSize(box);
    m_image->setSize(box);
    m_image->setTransformOrigin(QQuickItem::Center);
    connect(m_image, &QQuickItem::scaleChanged, this, &PlantDropItem::frameChanged);
}

PlantDropItem::~PlantDropItem()
{
    // The look goes first, while everything it binds to is still here.
    delete m_skin;
}

QSizeF PlantDropItem::boxSize()
{
    return {Theme::scale(BOX_WIDTH) * 2.0, Theme::scale(BOX_HEIGHT) * 2.0};
}

void PlantDropItem::setPlant(const QSharedPointer<ContentRecord> &plant)
{
    if (m_plant == plant)
        return;
    m_plant = plant;
    emit plantChanged();
}

bool PlantDropItem::isPlant() const
{
    return !m_plant.objectCast<Plant>().isNull();
}

QString PlantDropItem::name() const
{
    const auto entry = m_plant.objectCast<ListItem>();
    return entry ? entry->name() : QString();
}

void PlantDropItem::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    const QString file = AppPaths::resolve(source);
    m_pictureMissing = file.isEmpty() || !QFileInfo::exists(file);
    m_pictureUrl = m_pictureMissing ? QUrl() : QUrl::fromLocalFile(file);
    if (m_pictureMissing)
        Debugger::warn("[DropArea] Picture file missing, showing an empty box:", source);
    emit sourceChanged();
    polish();
}

void PlantDropItem::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    polish();
}

void PlantDropItem::setWasDragged(bool wasDragged)
{
    if (m_wasDragged == wasDragged)
        return;
    m_wasDragged = wasDragged;
    emit wasDraggedChanged();
}

qreal PlantDropItem::pictureScale() const
{
    return m_image->scale();
}

void PlantDropItem::setPictureScale(qreal scale)
{
    m_image->setScale(scale);
}

void PlantDropItem::setBrightness(double brightness)
{
    if (m_brightness == brightness)
        return;
    m_brightness = brightness;
    emit brightnessChanged();
    polish();
}

QRectF PlantDropItem::frame() const
{
    const qreal s = m_image->scale();
    const QSizeF size(width() * s, height() * s);
    return {QPointF(width() / 2 - size.width() / 2, height() / 2 - size.height() / 2), size};
}

QSizeF PlantDropItem::pictureSize(const QString &name)
{
    return Assets::instance()->imageSize(name);
}

QRectF PlantDropItem::confirmRect(int alignment) const
{
    const QRectF f = frame();
    const QSizeF ok = pictureSize(CONFIRM_PICTURE);
    const QPointF centreLine(f.center().x() - ok.height() / 2 - ok.width() / 2, 0);
    switch (alignment) {
    case CONTROLS_POSITION_TOP:
        return {QPointF(centreLine.x(), f.top() - ok.height() - Theme::scale(TOP_GAP)), ok};
    case CONTROLS_POSITION_RIGHT:
        return {QPointF(f.right(), f.center().y() - ok.height()), ok};
    case CONTROLS_POSITION_BOTTOM:
        return {QPointF(centreLine.x(), f.bottom()), ok};
    case CONTROLS_POSITION_LEFT:
        return {QPointF(f.left() - ok.width(), f.center().y() - ok.height()), ok};
    default:
        Debugger::error("[DropArea]", ERROR_UNKNOWN_ALIGNMENT, alignment);
        return {};
    }
}

QRectF PlantDropItem::cancelRect(int alignment) const
{
    const QRectF f = frame();
    const QSizeF cancel = pictureSize(CANCEL_PICTURE);
    const qreal centreLineX = f.center().x() + cancel.height() / 2 - cancel.width() / 2;
    switch (alignment) {
    case CONTROLS_POSITION_TOP:
        return {QPointF(centreLineX, f.top() - cancel.height() - Theme::scale(TOP_GAP)), cancel};
    case CONTROLS_POSITION_RIGHT:
        return {QPointF(f.right(), f.center().y()), cancel};
    case CONTROLS_POSITION_BOTTOM:
        return {QPointF(centreLineX, f.bottom()), cancel};
    case CONTROLS_POSITION_LEFT:
        return {QPointF(f.left() - cancel.width(), f.center().y()), cancel};
    default:
        Debugger::error("[DropArea]", ERROR_UNKNOWN_ALIGNMENT, alignment);
        return {};
    }
}

void PlantDropItem::updateControlsPosition()
{
    const QPointF local = confirmRect(m_pivot).topLeft();
    const QPointF p = parentItem() ? mapToItem(parentItem(), local) : position() + local;
    const qreal stageWidth = parentItem() ? parentItem()->width() : Theme::instance()->width();
    if (p.y() < 0) {
        m_pivot = CONTROLS_POSITION_TOP;
        showControls(CONTROLS_POSITION_BOTTOM);
    }
    if (p.y() > 0) {
        m_pivot = CONTROLS_POSITION_TOP;
        showControls(CONTROLS_POSITION_TOP);
    }
    if (p.x() < 0) {
        m_pivot = CONTROLS_POSITION_LEFT;
        showControls(CONTROLS_POSITION_RIGHT);
    }
    if (p.x() + pictureSize(CONFIRM_PICTURE).width() + pictureSize(CANCEL_PICTURE).width() > stageWidth)
        showControls(CONTROLS_POSITION_LEFT);
}

void PlantDropItem::showControls(int alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    emit controlsAlignmentChanged();
}

void PlantDropItem::pictureTouchEnded()
{
    if (!m_active)
        emit activated();
}

void PlantDropItem::confirm()
{
    emit plantConfirmed();
    setActive(false);
    Analytics::event(journey()->selectedJourney() + QStringLiteral(" My Space"), QStringLiteral("Click"),
                     QStringLiteral("Style, ") + name() + QStringLiteral(", tick"));
}

void PlantDropItem::cancel()
{
    emit plantRemoved();
    Analytics::event(journey()->selectedJourney() + QStringLiteral(" My Space"), QStringLiteral("Click"),
                     QStringLiteral("Style, ") + name() + QStringLiteral(", close"));
}

void PlantDropItem::setSkin(QQuickItem *skin)
{
    m_skin = skin;
}

void PlantDropItem::updatePolish()
{
    emit redrawn();
}
