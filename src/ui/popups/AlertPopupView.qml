pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta

// The small alert: a red title, a text and OK. OK reports back and goes.
// A dialog for a screen reader, named by its title.
T.Dialog {
    id: alert

    property int alertId: 0
    property string text

    // OK, and Escape on a desktop: the alert's only answer.
    function acknowledge() { AlertRequests.acknowledge(alert.alertId); alert.close() }
    function escapePressed() { acknowledge() }

    parent: T.Overlay.overlay
    modal: true
    dim: true
    closePolicy: T.Popup.NoAutoClose
    anchors.centerIn: parent
    width: Math.round(Theme.width * 0.75)
    padding: Theme.scale(40)
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    onClosed: alert.destroy()
    focus: true

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.overlayOpacity)
    }

    background: Rectangle {
        objectName: "alertPanel"
        color: Theme.colorWhite
        layer.enabled: true
        layer.effect: ThemeShadow {}
    }

    Column {
        id: column
        width: parent.width
        spacing: 0
        Text {
            objectName: "alertTitle"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            padding: Theme.scale(40)
            text: alert.title.toUpperCase()
            wrapMode: Text.WordWrap
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, 48)
            color: Theme.colorRed
        }
        Text {
            objectName: "alertText"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            leftPadding: Theme.scale(40)
            rightPadding: Theme.scale(40)
            bottomPadding: Theme.scale(40)
            text: alert.text
            wrapMode: Text.WordWrap
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, 32)
            color: Theme.colorBlack
        }
        Item {
            width: parent.width
            height: okButton.height + Theme.scale(40)
            T.AbstractButton {
                id: okButton
                objectName: "okButton"
                anchors.horizontalCenter: parent.horizontalCenter
                // A third of the screen stays free on each side.
                width: Math.max(implicitWidth, Theme.width / 3 - 2 * Theme.scale(40))
                implicitWidth: implicitContentWidth + 2 * Theme.scale(20)
                implicitHeight: implicitContentHeight + 2 * Theme.scale(20)
                focusPolicy: Qt.TabFocus
                Accessible.name: "OK"
                Accessible.onPressAction: okButton.clicked()
                Keys.onReturnPressed: okButton.clicked()
                Keys.onEnterPressed: okButton.clicked()
                FocusRing { shown: okButton.visualFocus }
                background: Rectangle {
                    color: okButton.pressed ? Theme.colorPressed : Theme.colorWhite
                    layer.enabled: true
                    layer.effect: ThemeShadow {}
                }
                contentItem: Text {
                    text: "OK"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Theme.font(Assets.FONT_GOTHAM, 33)
                    color: Theme.colorBlack
                }
                onClicked: alert.acknowledge()
            }
        }
    }
}
