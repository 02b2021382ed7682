pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The look's description in white on a dark rounded box.
InfoBox {
    id: box

    implicitWidth: label.width + 2 * Theme.scale(44)
    implicitHeight: label.height + 2 * Theme.scale(26)
    width: implicitWidth
    height: implicitHeight

    NineSliceImage {
        anchors.fill: parent
        name: "bg-rounded"
        tint: Theme.colorBlack
    }

    Text {
        id: label
        objectName: "infoText"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.centerIn: parent
        width: Theme.scale(485)
        text: box.description
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 25)
        color: Theme.colorWhite
    }

    TapHandler {
        onTapped: box.triggered()
    }
}
