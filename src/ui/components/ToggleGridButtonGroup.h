#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The camera screen's two-way switch between the grid for a corner of a room
// and the grid for a flat wall. The view gives it its two buttons; a trigger
// makes a button the active one, and at the next layout pass the bar under
// the buttons heads for the centre of the active one. "Flat" is active
// unless the owner says otherwise.
class ToggleGridButtonGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *buttonCorner READ buttonCorner WRITE setButtonCorner NOTIFY buttonsChanged)
    Q_PROPERTY(QQuickItem *buttonFlat READ buttonFlat WRITE setButtonFlat NOTIFY buttonsChanged)
    // Set by the owner to show the angle it holds; a trigger sets it too.
    Q_PROPERTY(bool cornerActive READ isCornerActive WRITE setCornerActive NOTIFY activeChanged)
    // Where the bar's centre belongs, in this item's coordinates.
    Q_PROPERTY(qreal barCentre READ barCentre NOTIFY barCentreChanged)

public:
    explicit ToggleGridButtonGroup(QQuickItem *parent = nullptr);

    QQuickItem *buttonCorner() const { return m_corner; }
    void setButtonCorner(QQuickItem *button);
    QQuickItem *buttonFlat() const { return m_flat; }
    void setButtonFlat(QQuickItem *button);
    bool isCornerActive() const { return m_cornerActive; }
    void setCornerActive(bool corner);
    qreal barCentre() const { return m_barCentre; }

    // A tap on either button.
    Q_INVOKABLE void triggerCorner();
    Q_INVOKABLE void triggerFlat();

signals:
    void cornerTriggered();
    void flatTriggered();
    void buttonsChanged();
    void activeChanged();
    void barCentreChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

private:
    void watch(QQuickItem *button);

    QPointer<QQuickItem> m_corner;
    QPointer<QQuickItem> m_flat;
    bool m_cornerActive = false;
    qreal m_barCentre = 0;
};
