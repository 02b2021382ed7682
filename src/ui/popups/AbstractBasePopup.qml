pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta

// The common panel of the app's dialogs: a white panel nearly as large as the
// screen over the 89 % black overlay, a close cross and a half-second fade-in.
// eventOpenPopup and eventClosePopup come before it shows and before it goes.
// A dialog for a screen reader, named by its title.
T.Dialog {
    id: popup

    readonly property string eventOpen: "event.open.popup"
    readonly property string eventClose: "event.close.popup"
    readonly property bool exists: visible
    property bool _disposeOnClose: false
    // Where the keyboard focus was before the popup took it.
    property Item _focusBefore: null

    signal eventOpenPopup()
    signal eventClosePopup()

    // Hides the popup; with dispose it is destroyed once hidden.
    function dismiss(dispose) { _disposeOnClose = dispose === true; close() }
    // What the close cross does; subclasses extend it and call dismiss(true).
    function onCloseButtonTriggered() { dismiss(true) }

    parent: T.Overlay.overlay
    modal: true
    dim: true
    closePolicy: T.Popup.NoAutoClose
    anchors.centerIn: parent
    width: Theme.width - Theme.scale(212)
    height: Theme.height - Theme.scale(212)
    padding: 0

    focus: true

    onAboutToShow: {
        const window = popup.parent ? popup.parent.Window.window : null
        popup._focusBefore = window ? window.activeFocusItem : null
        eventOpenPopup()
    }
    onAboutToHide: eventClosePopup()
    onClosed: {
        if (popup._focusBefore)
            popup._focusBefore.forceActiveFocus(Qt.OtherFocusReason)
        if (_disposeOnClose) popup.destroy()
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 500 }
    }
    exit: null

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.overlayOpacity)
    }

    background: Rectangle {
        color: Theme.colorWhite
    }

    // While it fades, the panel and everything on it are drawn as one
    // picture first, so that nothing behind shows through its controls.
    Binding {
        target: popup.background ? popup.background.parent.layer : null
        property: "enabled"
        value: popup.opacity < 1
    }

    // A child of the popup's content item, as the subclasses' content is;
    // it stays above that content.
    PictureButton {
        objectName: "closeButton"
        z: 1
        x: parent.width - width + hitMargin / 2 - Theme.scale(43)
        y: -hitMargin / 2 + Theme.scale(43)
        picture: "btn-close"
        tint: Theme.colorBlack
        Accessible.name: "Close"
        onClicked: popup.onCloseButtonTriggered()
    }
}
