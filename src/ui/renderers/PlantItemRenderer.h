#pragma once

#include "StrippedItemRenderer.h"
#include "dragdrop/DragSource.h"

#include "editor/PlantDropItem.h"
#include <QEventPoint>

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QUrl>

class DragData;
class DragDropManager;
class ListItem;
class PlantDropItem;
class QQmlComponent;

// One plant or object in a side list: picture, caption, an information button
// for plants that have a description, and a counter on the result screen.
// While draggable, holding a finger (or the mouse) on the row for LONG_PRESS_MS
// starts a drag of a new placed item and closes the overlay that holds the row.
class PlantItemRenderer : public StrippedItemRenderer, public DragSource
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *entry READ entry WRITE setEntry NOTIFY entryChanged)
    Q_PROPERTY(bool isPlant READ isPlant NOTIFY entryChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY entryChanged)
    // The plant's or object's name as said, not as the caption shows it.
    Q_PROPERTY(QString name READ name NOTIFY entryChanged)
    Q_PROPERTY(QUrl pictureSource READ pictureSource NOTIFY entryChanged)
    // The picture's box in design units.
    Q_PROPERTY(int pictureWidth READ pictureWidth NOTIFY entryChanged)
    Q_PROPERTY(int pictureHeight READ pictureHeight NOTIFY entryChanged)
    Q_PROPERTY(QString analyticsLabel READ analyticsLabel WRITE setAnalyticsLabel NOTIFY analyticsLabelChanged)
    Q_PROPERTY(bool draggable READ draggable WRITE setDraggable NOTIFY draggableChanged)
    Q_PROPERTY(bool showCounter READ showCounter WRITE setShowCounter NOTIFY counterChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY counterChanged)
    // Design units; with a counter the row makes room for it on the left.
    Q_PROPERTY(int leftPadding READ leftPadding NOTIFY counterChanged)
    Q_PROPERTY(int TOP_PADDING READ topPadding CONSTANT)
    Q_PROPERTY(int PICTURE_PADDING READ picturePadding CONSTANT)
    // The information button, shared through the accessory cache; none for
    // objects and for plants without a description.
    Q_PROPERTY(QQuickItem *accessory READ accessory NOTIFY accessoryChanged)
    Q_PROPERTY(QQmlComponent *accessoryComponent READ accessoryComponent WRITE setAccessoryComponent NOTIFY
                       accessoryChanged)
    // The picture that follows the finger, made with a "picture" url when a drag starts.
    Q_PROPERTY(QQmlComponent *avatarComponent MEMBER m_avatarComponent NOTIFY avatarComponentChanged)
    Q_PROPERTY(bool longPressArmed READ longPressArmed NOTIFY longPressArmedChanged)
    // The drag manager the row drags with; the app's one unless set.
    Q_PROPERTY(DragDropManager *dragManager READ dragManager WRITE setDragManager NOTIFY dragManagerChanged)

public:
    static constexpr int LONG_PRESS_MS = 200;
    static constexpr int TOP_PADDING = 36;
    static constexpr int PICTURE_PADDING = 28;

    explicit PlantItemRenderer(QQuickItem *parent = nullptr);

    QObject *entry() const;
    void setEntry(QObject *entry);
    bool isPlant() const;
    QString caption() const;
    QString name() const;
    QUrl pictureSource() const;
    int pictureWidth() const;
    int pictureHeight() const;
    QString analyticsLabel() const { return m_analyticsLabel; }
    void setAnalyticsLabel(const QString &label);
    bool draggable() const { return m_draggable; }
    void setDraggable(bool draggable);
    bool showCounter() const { return m_showCounter; }
    void setShowCounter(bool show);
    QString counterText() const;
    int leftPadding() const;
    int topPadding() const { return TOP_PADDING; }
    int picturePadding() const { return PICTURE_PADDING; }
    QQuickItem *accessory() const { return m_accessory.data(); }
    QQmlComponent *accessoryComponent() const { return m_accessoryComponent; }
    void setAccessoryComponent(QQmlComponent *component);
    bool longPressArmed() const { return m_longPress.isActive(); }
    DragDropManager *dragManager() const;
    void setDragManager(DragDropManager *manager);
    // The item the next long press will drag, prepared by the last press.
    PlantDropItem *preparedDropItem() const { return m_prepared; }

    void dragSourceEvent(const DragDropEvent &event) override;

    // The information button: sends its event and asks the view for the
    // plant's description popup.
    Q_INVOKABLE void showInfo();
    // The picture file could not be read: the row stays, with an empty box.
    Q_INVOKABLE void reportMissingPicture();

    // Drops every cached information button; rows keep the ones they show.
    static void clearAccessoryCache();
    static int cachedAccessoryCount();

signals:
    void entryChanged();
    void analyticsLabelChanged();
    void draggableChanged();
    void counterChanged();
    void accessoryChanged();
    void longPressArmedChanged();
    void avatarComponentChanged();
    void dragManagerChanged();
    void infoRequested(const QString &title, const QString &description, const QUrl &picture);
    // The press was held long enough and the drag is under way.
    void longPressed();

protected:
    void componentComplete() override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    ListItem *listItem() const;
    void updateAccessory();
    QSharedPointer<QQuickItem> makeAccessory();
    // A press began on the row: remember it and arm the long press.
    void pressed(const QEventPoint &point);
    // The remembered press moved; too far and it is a scroll, not a hold.
    void moved(const QEventPoint &point);
    void disarm();
    void onLongPress();
    void releaseDrag();

    QPointer<QObject> m_entry;
    QString m_analyticsLabel;
    bool m_draggable = true;
    bool m_showCounter = false;
    QSharedPointer<QQuickItem> m_accessory;
    QPointer<QQmlComponent> m_accessoryComponent;
    QTimer m_longPress;
    QEventPoint m_touch;
    QPointF m_pressPosition;
    bool m_hasTouch = false;
    QPointer<PlantDropItem> m_prepared;
    QPointer<QQmlComponent> m_avatarComponent;
    QPointer<QQuickItem> m_avatar;
    QPointer<DragData> m_dragData;
    QPointer<DragDropManager> m_dragManager;
};
