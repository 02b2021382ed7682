/*
 * Keeps the state of one placed picture and works out where its buttons and pinch hints go.
 * Setters ignore unchanged values, store the new one and emit its signal; those for the source,
 * activity, brightness and mirroring also request a polish, which ends in redrawn(). All control
 * geometry derives from frame(), which follows the scale of the image child, and from the sizes
 * handed in by setControlSizes() and setHintSizes(). updateControlsPosition() compares the
 * candidate places and stores the chosen side and corners. The button methods mostly just emit
 * requests for others to carry out.
 */
#include "PlantDropItem.h"

#include "Theme.h"
#include "data/models/ListItem.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "utils/AppPaths.h"

#include <QFileInfo>

PlantDropItem::PlantDropItem(QQuickItem *parent) : QQuickItem(parent), m_image(new QQuickItem(this))
{
    const QSizeF box = boxSize();
    setSize(box);
    m_image->setSize(box);
    m_image->setTransformOrigin(QQuickItem::Center);
    // The image's scale is the only source of frame changes by zooming, so a pinch on the image
    // and setPictureScale() both reach the bindings this way. The hints depend on the frame and on
    // their corners, hence the two relays into pinchHintsMoved.
    connect(m_image, &QQuickItem::scaleChanged, this, &PlantDropItem::frameChanged);
    connect(this, &PlantDropItem::frameChanged, this, &PlantDropItem::pinchHintsMoved);
    connect(this, &PlantDropItem::pinchCornersChanged, this, &PlantDropItem::pinchHintsMoved);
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
    // The cast gives null both for a record of another type and for no record at all, so an item
    // without a plant counts as no plant.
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
    // The file is looked up only when the path changes; setting the same path again returns early
    // and does not notice a file that has appeared since.
    m_pictureMissing = file.isEmpty() || !QFileInfo::exists(file);
    m_pictureUrl = m_pictureMissing ? QUrl() : QUrl::fromLocalFile(file);
    if (m_pictureMissing)
        Debugger::warn(lcDropArea(), "[DropArea] Picture file missing, showing an empty box:", source);
    // One signal announces the source, the URL and the missing flag, so all three must be set
    // before it.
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
    // No check for an unchanged value is needed: Qt emits scaleChanged only on a real change, and
    // the constructor relays it to frameChanged.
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
    // The item's own size never follows the scale. An item of 200 by 300 at scale 0.5 has a 100 by
    // 150 frame at (50, 75), still centred on (100, 150).
    const qreal s = m_image->scale();
    const QSizeF size(width() * s, height() * s);
    return {QPointF(width() / 2 - size.width() / 2, height() / 2 - size.height() / 2), size};
}

void PlantDropItem::setControlSizes(const QSizeF &confirm, const QSizeF &cancel)
{
    if (m_confirmSize == confirm && m_cancelSize == cancel)
        return;
    m_confirmSize = confirm;
    m_cancelSize = cancel;
    // The frame itself is unchanged, but the button rectangles notify through this signal and
    // depend on these sizes.
    emit frameChanged();
}

void PlantDropItem::setHintSizes(const QSizeF &pinchTop, const QSizeF &pinchBottom)
{
    if (m_pinchTopSize == pinchTop && m_pinchBottomSize == pinchBottom)
        return;
    m_pinchTopSize = pinchTop;
    m_pinchBottomSize = pinchBottom;
    // Reaches the hint rectangles through the constructor's relay to pinchHintsMoved.
    emit frameChanged();
}

QRectF PlantDropItem::confirmRect(int alignment) const
{
    return controlRect(alignment, m_confirmSize, -1);
}

QRectF PlantDropItem::cancelRect(int alignment) const
{
    return controlRect(alignment, m_cancelSize, 1);
}

QRectF PlantDropItem::controlRect(int alignment, const QSizeF &size, int side) const
{
    // Confirm (side -1) and cancel (side 1) meet on the frame's centre line,
    // each half its height away from it; only the top pair keeps a gap.
    const QRectF f = frame();
    // With a centre at x 100 and square buttons of 40, confirm spans 60 to 100 and cancel 100 to
    // 140.
    const qreal acrossX = f.center().x() + side * size.height() / 2 - size.width() / 2;
    const qreal acrossY = f.center().y() + side * size.height() / 2 - size.height() / 2;
    switch (alignment) {
    case CONTROLS_POSITION_TOP:
        return {QPointF(acrossX, f.top() - size.height() - Theme::scale(TOP_GAP)), size};
    case CONTROLS_POSITION_RIGHT:
        return {QPointF(f.right(), acrossY), size};
    case CONTROLS_POSITION_BOTTOM:
        return {QPointF(acrossX, f.bottom()), size};
    case CONTROLS_POSITION_LEFT:
        return {QPointF(f.left() - size.width(), acrossY), size};
    default:
        Debugger::error(lcDropArea(), "[DropArea]", ERROR_UNKNOWN_ALIGNMENT, alignment);
        return {};
    }
}

QList<QRectF> PlantDropItem::confirmRects() const
{
    // The order follows the values of the CONTROLS_POSITION constants, 0 to 3, so an alignment can
    // index the list directly. The other three lists keep the same order.
    return {confirmRect(CONTROLS_POSITION_TOP), confirmRect(CONTROLS_POSITION_RIGHT),
            confirmRect(CONTROLS_POSITION_BOTTOM), confirmRect(CONTROLS_POSITION_LEFT)};
}

QList<QRectF> PlantDropItem::cancelRects() const
{
    return {cancelRect(CONTROLS_POSITION_TOP), cancelRect(CONTROLS_POSITION_RIGHT),
            cancelRect(CONTROLS_POSITION_BOTTOM), cancelRect(CONTROLS_POSITION_LEFT)};
}

QRectF PlantDropItem::duplicateRect(int alignment) const
{
    // Before the confirm button, on the line the pair runs along.
    const QRectF ok = confirmRect(alignment);
    // The shift is one confirm button, so the two touch: with confirm at x 60 and 40 wide,
    // duplicate starts at x 20.
    return isSideBySide(alignment) ? ok.translated(-m_confirmSize.width(), 0)
                                   : ok.translated(0, -m_confirmSize.height());
}

QRectF PlantDropItem::mirrorRect(int alignment) const
{
    // After the cancel button.
    const QRectF cancel = cancelRect(alignment);
    // Here the shift is the cancel button's own size, which puts mirror directly at its far edge.
    return isSideBySide(alignment) ? cancel.translated(m_cancelSize.width(), 0)
                                   : cancel.translated(0, m_cancelSize.height());
}

QList<QRectF> PlantDropItem::duplicateRects() const
{
    return {duplicateRect(CONTROLS_POSITION_TOP), duplicateRect(CONTROLS_POSITION_RIGHT),
            duplicateRect(CONTROLS_POSITION_BOTTOM), duplicateRect(CONTROLS_POSITION_LEFT)};
}

QList<QRectF> PlantDropItem::mirrorRects() const
{
    return {mirrorRect(CONTROLS_POSITION_TOP), mirrorRect(CONTROLS_POSITION_RIGHT),
            mirrorRect(CONTROLS_POSITION_BOTTOM), mirrorRect(CONTROLS_POSITION_LEFT)};
}

void PlantDropItem::setMirrored(bool mirrored)
{
    if (m_mirrored == mirrored)
        return;
    m_mirrored = mirrored;
    emit mirroredChanged();
    polish();
}

QRectF PlantDropItem::pinchHintRect(bool top, int corners) const
{
    const QRectF f = frame();
    const QSizeF size = top ? m_pinchTopSize : m_pinchBottomSize;
    // The top hint on the right and the bottom one on the left, or mirrored.
    const bool right = top == (corners == PINCH_TOP_RIGHT);
    // The two hints land in opposite corners for either value: with PINCH_TOP_LEFT, right is false
    // for the top hint and true for the bottom one.
    const qreal x = right ? f.right() - size.width() : f.left();
    const qreal y = top ? f.top() : f.bottom() - size.height();
    return {QPointF(x, y), size};
}

int PlantDropItem::sideByStageEdges()
{
    // Measures from the pivot side left by the previous call, not from the side in use, so the
    // result depends on earlier calls. The code below sets the pivot only to top or left.
    const QPointF local = confirmRect(m_pivot).topLeft();
    const QPointF p = parentItem() ? mapToItem(parentItem(), local) : position() + local;
    const qreal stageWidth = parentItem() ? parentItem()->width() : Theme::instance()->width();
    // The steps run in order; a later one overrides an earlier one.
    int side = m_alignment;
    // If the corner lies exactly on the top edge, neither vertical step applies and the side in
    // use stays the starting value.
    if (p.y() < 0) {
        m_pivot = CONTROLS_POSITION_TOP;
        side = CONTROLS_POSITION_BOTTOM;
    }
    if (p.y() > 0) {
        m_pivot = CONTROLS_POSITION_TOP;
        side = CONTROLS_POSITION_TOP;
    }
    if (p.x() < 0) {
        m_pivot = CONTROLS_POSITION_LEFT;
        side = CONTROLS_POSITION_RIGHT;
    }
    // Tests the pair as if side by side: with the corner at x 300, two buttons 40 wide and a stage
    // of 360, 380 is too far and the controls go left. The pivot is not touched here.
    if (p.x() + m_confirmSize.width() + m_cancelSize.width() > stageWidth)
        side = CONTROLS_POSITION_LEFT;
    return side;
}

qreal PlantDropItem::coveredArea(const QList<QRectF> &rects, const QList<QRectF> &keepClear) const
{
    // An item without a parent is measured against the theme's whole area, with its own position
    // as the offset.
    const QRectF stage = parentItem() ? QRectF(QPointF(), parentItem()->size())
                                      : QRectF(0, 0, Theme::instance()->width(), Theme::instance()->height());
    const auto area = [](const QRectF &r) { return r.isValid() ? r.width() * r.height() : 0.0; };
    qreal covered = 0;
    for (const QRectF &local : rects) {
        const QRectF r = parentItem() ? mapRectToItem(parentItem(), local) : local.translated(position());
        // The part off the stage is the whole less what lies on it: a 40 by 40 button hanging 10
        // over the left edge adds 1600 - 1200 = 400.
        covered += area(r) - area(r & stage);
        // Overlaps are added up per rectangle, so a spot that is off the stage and under a
        // keep-clear rectangle counts twice. The sum serves to compare places, not as an exact
        // area.
        for (const QRectF &clear : keepClear)
            covered += area(r & clear);
    }
    return covered;
}

void PlantDropItem::updateControlsPosition(const QList<QRectF> &keepClear)
{
    // Called once per update, since it also moves the pivot that the next update starts from.
    const int byEdges = sideByStageEdges();
    // The side the edges give, unless it covers something: then its
    // opposite, then the other two, and the one that covers least.
    static constexpr int opposite[] = {CONTROLS_POSITION_BOTTOM, CONTROLS_POSITION_LEFT, CONTROLS_POSITION_TOP,
                                       CONTROLS_POSITION_RIGHT};
    // The table is indexed by the side's value, so its entries must stay in the order of the
    // constants: top, at 0, gives bottom.
    QList<int> sides {byEdges, opposite[byEdges]};
    for (int side :
         {CONTROLS_POSITION_TOP, CONTROLS_POSITION_BOTTOM, CONTROLS_POSITION_RIGHT, CONTROLS_POSITION_LEFT}) {
        if (!sides.contains(side))
            sides << side;
    }
    int best = byEdges;
    // A negative value means that no side has been measured yet; a real sum starts at 0.
    qreal least = -1;
    for (int side : std::as_const(sides)) {
        // All four buttons count, so a side whose confirm and cancel fit can still lose because
        // duplicate or mirror would stick out.
        const qreal covered =
                coveredArea({confirmRect(side), cancelRect(side), duplicateRect(side), mirrorRect(side)}, keepClear);
        // Strictly less, so a tie keeps the earlier side: sums of 200, 50, 50 and 300 choose the
        // second.
        if (least < 0 || covered < least) {
            best = side;
            least = covered;
        }
        if (covered == 0)
            break;
    }
    showControls(best);

    const qreal mirrored =
            coveredArea({pinchHintRect(true, PINCH_TOP_LEFT), pinchHintRect(false, PINCH_TOP_LEFT)}, keepClear);
    const qreal usual =
            coveredArea({pinchHintRect(true, PINCH_TOP_RIGHT), pinchHintRect(false, PINCH_TOP_RIGHT)}, keepClear);
    // On a tie the hints take the usual corners, top right and bottom left.
    setPinchCorners(mirrored < usual ? PINCH_TOP_LEFT : PINCH_TOP_RIGHT);
}

void PlantDropItem::setPinchCorners(int corners)
{
    if (m_pinchCorners == corners)
        return;
    m_pinchCorners = corners;
    emit pinchCornersChanged();
}

void PlantDropItem::showControls(int alignment)
{
    if (m_alignment == alignment)
        return;
    // The stored side is also the starting value of the next sideByStageEdges().
    m_alignment = alignment;
    emit controlsAlignmentChanged();
}

void PlantDropItem::pictureTouchEnded()
{
    // Only asks: the item stays inactive until something calls setActive(true).
    if (!m_active)
        emit activated();
}

void PlantDropItem::confirm()
{
    // Listeners still see the item active during this signal. The item is used again afterwards,
    // so a directly connected handler must not delete it on the spot.
    emit plantConfirmed();
    setActive(false);
}

void PlantDropItem::cancel()
{
    // The item neither hides nor deletes itself; removal is left to whoever handles the signal.
    emit plantRemoved();
}

void PlantDropItem::duplicate()
{
    emit duplicateRequested();
}

void PlantDropItem::mirror()
{
    // The flip itself happens in setMirrored(), not here.
    emit mirrorRequested();
}

void PlantDropItem::setSkin(QQuickItem *skin)
{
    // From here on the item is responsible for the look: its destructor deletes it.
    m_skin = skin;
}

void PlantDropItem::updatePolish()
{
    // Qt runs this once before the next frame, however many setters called polish(), so several
    // changes end in a single redrawn().
    emit redrawn();
}
