pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// A popup with an icon above an HTML message and a row of buttons at the
// bottom right.
AbstractBasePopup {
    id: popup

    property string icon
    property real iconWidth: 0
    property string message
    property int messageWidth: 850
    property int messageSize: 38
    property color messageColor: Theme.colorBlack
    property int messageAlignment: Text.AlignLeft
    property bool messageBold: false
    property real messageSpacing: 1
    property alias buttons: buttonRow.data
    property alias buttonOrder: buttonRow.layoutDirection

    function addButton(button) { button.parent = buttonRow }

    title: popup.message.replace(/<br\s*\/?>/g, " ").replace(/<[^>]*>/g, "")

    Column {
        anchors.centerIn: parent
        spacing: Theme.scale(65)

        AssetImage {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.icon !== ""
            name: popup.icon
            designWidth: popup.iconWidth
            width: implicitWidth
            height: implicitHeight
        }
        HtmlText {
            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.scale(popup.messageWidth)
            text: popup.message
            horizontalAlignment: popup.messageAlignment
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, popup.messageSize, popup.messageBold, popup.messageSpacing)
            color: popup.messageColor
        }
    }

    Row {
        id: buttonRow
        objectName: "buttonRow"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.scale(30)
        anchors.bottomMargin: Theme.scale(30)
        spacing: Theme.scale(42)
    }
}
