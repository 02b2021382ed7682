/*
 * Drives the result panel: its list comes from the saved plants, and its buttons are tracked as a
 * list of disabled ones, empty at the start.
 */
#include "ResultSidebar.h"

#include "Theme.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"

#include <cmath>

ResultSidebar::ResultSidebar(QQuickItem *parent) : EditorSidebar(parent) { }

double ResultSidebar::WIDTH()
{
    return 0.49 * Theme::instance()->width();
}

double ResultSidebar::buttonWidth()
{
    // A stage of 1000 points gives a panel of 490, so each button gets 245 less the scaled inset,
    // rounded.
    return std::round(WIDTH() / 2 - Theme::scale(BUTTON_INSET));
}

void ResultSidebar::load()
{
    if (SharedData *state = journey())
        fill(state->getSavedPlants().records());
}

void ResultSidebar::trigger(Button button)
{
    if (!isEnabled(button))
        return;
    // Disabled before the signal goes out, so a handler can call restore() at once and have it
    // take effect.
    m_disabled.append(button);
    emit buttonsChanged();
    switch (button) {
    case Button::Nursery:
        emit nurseryButtonTriggered();
        break;
    case Button::Share:
        emit shareButtonTriggered();
        break;
    case Button::Mail:
        emit mailButtonTriggered();
        break;
    case Button::Restart:
        emit restartButtonTriggered();
        break;
    }
}

void ResultSidebar::restore(Button button)
{
    if (m_disabled.removeAll(button) > 0)
        emit buttonsChanged();
}
