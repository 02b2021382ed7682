#include "EscapeKey.h"

#include "AbstractScreen.h"
#include "Bootstrap.h"
#include "ScreenHost.h"
#include "dragdrop/DragDropManager.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {
// Popup.CloseOnEscape of Qt Quick Templates.
constexpr int CLOSE_ON_ESCAPE = 0x10;

struct ShownPopup
{
    QObject *popup = nullptr;
    qreal z = 0;
    // Among the popup layer's children; a later one is drawn above.
    qsizetype order = 0;
};

bool hasMethod(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfMethod(signature) >= 0;
}

// The shown popups of the window, the topmost first.
QList<ShownPopup> shownPopups(QQuickWindow *window)
{
    QList<ShownPopup> shown;
    const QList<QObject *> all = window->contentItem()->findChildren<QObject *>();
    for (QObject *object : all) {
        if (!object->inherits("QQuickPopup") || !object->property("visible").toBool())
            continue;
        // The popup's content lies on its own item, a child of the popup layer.
        auto *content = object->property("contentItem").value<QQuickItem *>();
        QQuickItem *popupItem = content ? content->parentItem() : nullptr;
        QQuickItem *layer = popupItem ? popupItem->parentItem() : nullptr;
        const qsizetype order = layer ? layer->childItems().indexOf(popupItem) : -1;
        shown.append({object, object->property("z").toReal(), order});
    }
    std::stable_sort(shown.begin(), shown.end(), [](const ShownPopup &a, const ShownPopup &b) {
        return a.z != b.z ? a.z > b.z : a.order > b.order;
    });
    return shown;
}
} // namespace

EscapeKey::EscapeKey(Bootstrap *root, DragDropManager *dragDrop, QObject *parent)
    : QObject(parent), m_root(root), m_dragDrop(dragDrop)
{ }

bool EscapeKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // A held key closes one thing, not one a repeat.
            if (key->isAutoRepeat())
                return true;
            if (press())
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool EscapeKey::press()
{
    // The drag manager cancels the drag with this same key.
    if (m_dragDrop && m_dragDrop->isDragging())
        return false;
    switch (dismissTopmostPopup()) {
    case PopupAnswer::Dismissed:
    case PopupAnswer::Blocked:
        return true;
    case PopupAnswer::NoPopup:
        break;
    }
    return goBack();
}

EscapeKey::PopupAnswer EscapeKey::dismissTopmostPopup()
{
    QQuickWindow *window = m_root ? m_root->window() : nullptr;
    if (!window)
        return PopupAnswer::NoPopup;
    for (const ShownPopup &shown : shownPopups(window)) {
        QObject *popup = shown.popup;
        if (hasMethod(popup, "escapePressed()")) {
            QMetaObject::invokeMethod(popup, "escapePressed");
            return PopupAnswer::Dismissed;
        }
        if (hasMethod(popup, "onCloseButtonTriggered()")) {
            QMetaObject::invokeMethod(popup, "onCloseButtonTriggered");
            return PopupAnswer::Dismissed;
        }
        // Qt's own popups (callouts, the file dialog) that close on Escape
        // themselves when they hold the focus.
        if (popup->property("closePolicy").toInt() & CLOSE_ON_ESCAPE) {
            QMetaObject::invokeMethod(popup, "close");
            return PopupAnswer::Dismissed;
        }
        if (popup->property("modal").toBool())
            return PopupAnswer::Blocked;
    }
    return PopupAnswer::NoPopup;
}

bool EscapeKey::goBack()
{
    ScreenHost *host = m_root ? m_root->host() : nullptr;
    if (!host || host->isTransitioning())
        return false;
    auto *screen = qobject_cast<AbstractScreen *>(host->activeScreen());
    if (!screen || !screen->hasHeader() || !screen->hasBackButton())
        return false;
    screen->onBackButtonTriggered();
    return true;
}
