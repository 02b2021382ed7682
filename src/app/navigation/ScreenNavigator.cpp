/*
 * Keeps a stack of screen ids and turns events into changes of it. handleEvent looks up the entry
 * of the top id and picks between a pop, a pop to the root and a push. Whatever changes the stack
 * then emits activeScreenChanged with the new top id.
 */
#include "ScreenNavigator.h"

#include "debug/Debugger.h"

ScreenNavigator::ScreenNavigator(QObject *parent) : QObject(parent) { }

void ScreenNavigator::registerEntry(const NavigatorEntry &entry)
{
    m_entries.insert(entry.id, entry);
}

const NavigatorEntry *ScreenNavigator::entry(const QString &id) const
{
    // The pointer leads into the hash itself, so use it at once: a later registerEntry may move
    // the entries.
    auto it = m_entries.constFind(id);
    return it == m_entries.constEnd() ? nullptr : &it.value();
}

void ScreenNavigator::setRootScreen(const QString &id)
{
    m_stack = {id};
    emit activeScreenChanged(id, ScreenTransition::None, 0);
}

bool ScreenNavigator::handleEvent(const QString &eventType)
{
    const NavigatorEntry *active = entry(activeScreenId());
    if (!active)
        return false;
    // Pops are matched before pushes. At the root a matching pop returns false and does not go on
    // to the push table.
    if (eventType == active->popEvent)
        return pop();
    if (eventType == active->popToRootEvent)
        return popToRoot();
    const auto target = active->pushEvents.constFind(eventType);
    if (target == active->pushEvents.constEnd())
        return false;
    if (!m_entries.contains(target.value())) {
        Debugger::warn(lcNavigator(), "[Navigator] Push to a screen that is not registered:", target.value(), "from",
                       active->id);
        return false;
    }
    push(target.value());
    return true;
}

void ScreenNavigator::push(const QString &id)
{
    // operator[] would insert an empty entry for an unknown id, so handleEvent checks the registry
    // before it calls this.
    const NavigatorEntry &pushed = m_entries[id];
    m_stack.append(id);
    const ScreenTransition transition = pushed.pushTransition.value_or(ScreenTransition::SlideLeft);
    // pushTransitionMs counts only when the entry names a transition; without one the screen
    // slides left in SLIDE_MS, 400 ms.
    const int duration = pushed.pushTransition ? pushed.pushTransitionMs : SLIDE_MS;
    emit activeScreenChanged(id, transition, duration);
}

bool ScreenNavigator::pop()
{
    if (m_stack.size() < 2)
        return false;
    m_stack.removeLast();
    emit activeScreenChanged(m_stack.last(), ScreenTransition::SlideRight, SLIDE_MS);
    return true;
}

bool ScreenNavigator::popToRoot()
{
    if (m_stack.size() < 2)
        return false;
    // A stack of a, b, c becomes a with one signal, so b is never announced.
    m_stack = {m_stack.first()};
    emit activeScreenChanged(m_stack.first(), ScreenTransition::SlideRight, SLIDE_MS);
    return true;
}

void ScreenNavigator::replaceRoot(const QString &id, ScreenTransition transition, int durationMs)
{
    if (!m_entries.contains(id)) {
        Debugger::error(lcNavigator(), "[Navigator] Cannot replace the root with an unknown screen:", id);
        return;
    }
    m_stack = {id};
    emit activeScreenChanged(id, transition, durationMs);
}
