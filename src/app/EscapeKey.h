#pragma once

#include <QObject>
#include <QPointer>

class Bootstrap;
class DragDropManager;
class QQuickItem;

// Escape on a desktop, in one place: a drag under way takes it first (the
// drag manager cancels the drag); otherwise it closes the topmost popup that
// can be dismissed, as its close cross or its only button would; otherwise it
// acts as the back button of a screen that shows one, with whatever that
// button asks first. A modal popup that cannot be dismissed keeps the key
// from the screen behind it.
//
// A popup takes part through its own QML: escapePressed() when it has one,
// else onCloseButtonTriggered() (every panel of the popup framework), else
// close() when its close policy says Escape closes it. Popups with none of
// these, such as the log console, are passed over.
class EscapeKey : public QObject
{
    Q_OBJECT
public:
    EscapeKey(Bootstrap *root, DragDropManager *dragDrop, QObject *parent = nullptr);

    // What one press does now; true when something took it.
    bool press();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class PopupAnswer { Dismissed, Blocked, NoPopup };
    PopupAnswer dismissTopmostPopup();
    bool goBack();

    QPointer<Bootstrap> m_root;
    QPointer<DragDropManager> m_dragDrop;
};
