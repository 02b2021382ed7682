/*
 * Keeps the overlay's open state and its panel's toggle in step, and words the instruction by
 * type.
 */
#include "SidebarOverlay.h"

#include "EditorSidebar.h"

SidebarOverlay::SidebarOverlay(QQuickItem *parent) : QQuickItem(parent) { }

void SidebarOverlay::setType(const QString &type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

QString SidebarOverlay::instruction() const
{
    return QStringLiteral("Hold down\non %1 to\nselect it")
            .arg(isObjects() ? QStringLiteral("an object") : QStringLiteral("a plant"))
            .toUpper();
}

double SidebarOverlay::panelWidth() const
{
    return EditorSidebar::WIDTH();
}

void SidebarOverlay::setPanel(EditorSidebar *panel)
{
    if (m_panel == panel)
        return;
    m_panel = panel;
    // A panel set late takes over the current state, so one that arrives while the overlay is
    // closed is put away at once.
    if (m_panel)
        m_panel->setToggle(m_open);
    emit panelChanged();
}

void SidebarOverlay::open()
{
    if (m_panel)
        m_panel->setToggle(true);
    // Goes through setOpen(), so opening an open overlay emits nothing.
    setOpen(true);
}

void SidebarOverlay::close()
{
    if (m_panel)
        m_panel->setToggle(false);
    setOpen(false);
}

void SidebarOverlay::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    emit isOpenChanged();
    if (m_open)
        emit overlayOpened();
    else
        emit overlayClosed();
}

void SidebarOverlay::rowDragStarted()
{
    // Announced before closing, so listeners hear of the drag ahead of overlayClosed.
    emit dragStarted();
    close();
}
