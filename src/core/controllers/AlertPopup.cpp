#include "AlertPopup.h"

#include "debug/Debugger.h"

AlertPopup *AlertPopup::notifier()
{
    static AlertPopup *instance = new AlertPopup;
    return instance;
}

void AlertPopup::show(const QString &title, const QString &text, std::function<void()> onOk)
{
    AlertPopup *self = notifier();
    const int id = self->m_nextId++;
    self->m_callbacks[id] = std::move(onOk);
    Debugger::warn("[Alert]", title, text);
    emit self->requested(id, title.toUpper(), text);
}

void AlertPopup::acknowledge(int id)
{
    auto it = m_callbacks.find(id);
    if (it == m_callbacks.end())
        return;
    std::function<void()> callback = std::move(it->second);
    m_callbacks.erase(it);
    if (callback)
        callback();
}
