/*
 * Keeps each alert's callback under a fresh id until OK comes back.
 */
#include "AlertPopup.h"

#include "debug/Debugger.h"

void AlertPopup::show(const QString &title, const QString &text, std::function<void()> onOk)
{
    const int id = m_nextId++;
    m_callbacks[id] = std::move(onOk);
    Debugger::warn(lcAlert(), "[Alert]", title, text);
    emit requested(id, title.toUpper(), text);
}

void AlertPopup::acknowledge(int id)
{
    auto it = m_callbacks.find(id);
    if (it == m_callbacks.end())
        return;
    // Taken out and erased before it runs, so the callback may itself raise alerts.
    std::function<void()> callback = std::move(it->second);
    m_callbacks.erase(it);
    if (callback)
        callback();
}
