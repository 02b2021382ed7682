/*
 * Catches key presses of the object it is installed on and turns the matching ones into console
 * commands, passing other events on. commandFor decides from the event alone and keeps no state.
 */
#include "DebugKeys.h"

#include "debug/DebugConsole.h"

#include <QKeyEvent>

DebugKeys::Command DebugKeys::commandFor(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (!(mods & Qt::ShiftModifier) || !(mods & (Qt::ControlModifier | Qt::AltModifier)))
        return Command::None;
    // With Shift held, the digit keys may arrive as their shifted symbols.
    switch (event.key()) {
    case Qt::Key_1:
    case Qt::Key_Exclam:
        return Command::Toggle;
    case Qt::Key_2:
    case Qt::Key_At:
    // Shift and 2 give the at sign on a US keyboard, but the quotation mark on a British or German
    // one.
    case Qt::Key_QuoteDbl:
        return Command::Reset;
    default:
        return Command::None;
    }
}

bool DebugKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (commandFor(*static_cast<QKeyEvent *>(event))) {
        case Command::Toggle:
            DebugConsole::instance()->toggleWindow();
            // Returning true ends the event here, so the watched object never receives the key.
            return true;
        case Command::Reset:
            DebugConsole::instance()->resetGeometry();
            return true;
        case Command::None:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
