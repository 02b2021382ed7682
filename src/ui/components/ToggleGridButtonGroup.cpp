/*
 * Holds a choice between two buttons and works out the x centre of the chosen one for a bar to
 * follow. Setters and triggers store the state and ask for a polish; updatePolish() then measures
 * the button once the layout has moved it, so several changes before a frame cost one measurement.
 */
#include "ToggleGridButtonGroup.h"

ToggleGridButtonGroup::ToggleGridButtonGroup(QQuickItem *parent) : QQuickItem(parent) { }

void ToggleGridButtonGroup::setButtonCorner(QQuickItem *button)
{
    if (m_corner == button)
        return;
    m_corner = button;
    watch(button);
    emit buttonsChanged();
}

void ToggleGridButtonGroup::setButtonFlat(QQuickItem *button)
{
    if (m_flat == button)
        return;
    m_flat = button;
    watch(button);
    emit buttonsChanged();
}

void ToggleGridButtonGroup::watch(QQuickItem *button)
{
    if (!button)
        return;
    // The buttons move while their row lays itself out.
    connect(button, &QQuickItem::xChanged, this, &QQuickItem::polish);
    connect(button, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    polish();
}

void ToggleGridButtonGroup::triggerCorner()
{
    // The state is set before the signal, so a handler already reads the new choice.
    setCornerActive(true);
    emit cornerTriggered();
}

void ToggleGridButtonGroup::triggerFlat()
{
    setCornerActive(false);
    emit flatTriggered();
}

void ToggleGridButtonGroup::setCornerActive(bool corner)
{
    if (m_cornerActive == corner)
        return;
    m_cornerActive = corner;
    emit activeChanged();
    polish();
}

void ToggleGridButtonGroup::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void ToggleGridButtonGroup::updatePolish()
{
    QQuickItem *active = m_cornerActive ? m_corner.data() : m_flat.data();
    if (!active)
        return;
    const qreal centre = active->mapToItem(this, QPointF(active->width() / 2, 0)).x();
    // Shifted by 1 because qFuzzyCompare is relative and fails near zero.
    if (qFuzzyCompare(centre + 1, m_barCentre + 1))
        return;
    m_barCentre = centre;
    emit barCentreChanged();
}
