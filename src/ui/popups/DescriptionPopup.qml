pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// A picture beside a title and a description, with an optional "GOT IT"
// button that closes the popup.
AbstractBasePopup {
    id: popup

    property Item icon: null
    property string description
    property bool hasButton: false

    // Where what the icon draws sits off its centre, as fractions of its
    // size: a plant stands at the bottom of a transparent box, and what is
    // drawn, not the box, is centred on the text. iconPaintedHeight is the
    // height the picture is drawn at (the icon's own height when 0).
    property point iconDrawnOffset: Qt.point(0, 0)
    property real iconPaintedHeight: 0

    onIconChanged: if (icon) { icon.parent = iconBox; icon.anchors.centerIn = iconBox }

    Binding {
        target: popup.icon ? popup.icon.anchors : null
        property: "verticalCenterOffset"
        value: -popup.iconDrawnOffset.y * (popup.iconPaintedHeight > 0 ? popup.iconPaintedHeight : (popup.icon ? popup.icon.height : 0))
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -Theme.scale(100)
        width: Theme.scale(1444)

        Item {
            id: iconBox
            objectName: "iconBox"
            width: Theme.scale(643)
            // The icon is centred in the box, so the box takes its height
            // from the icon itself, not from where the icon sits.
            height: Math.max(textColumn.height, popup.icon ? popup.icon.height : 0)
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            id: textColumn
            objectName: "textColumn"
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.scale(38)
            Text {
                objectName: "title"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: popup.title.toUpperCase()
                font: Theme.font(Assets.FONT_GOTHAM, 43, true)
                color: Theme.colorBlack
            }
            Text {
                objectName: "description"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: Theme.scale(944)
                text: popup.description
                wrapMode: Text.WordWrap
                font: Theme.font(Assets.FONT_GOTHAM_BOOK, 38)
                color: Theme.colorBlack
            }
        }
    }

    RoundedButton {
        objectName: "gotItButton"
        visible: popup.hasButton
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.scale(30)
        anchors.bottomMargin: Theme.scale(30)
        label: "GOT IT"
        picture: "btn-tick"
        pictureTint: Theme.colorBlack
        onClicked: popup.dismiss(true)
    }
}
