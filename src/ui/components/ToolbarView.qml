pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The white bar along the bottom of its parent: e-mail on the left, the
// plants button or the look's description beside it, try on the right. A
// disabled bar dims its buttons.
Toolbar {
    id: bar

    width: parent ? parent.width : 0
    height: Theme.scale(bar.TOOLBAR_HEIGHT)
    y: parent ? parent.height - height : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.colorWhite
    }

    RoundedButton {
        objectName: "downloadButton"
        x: Theme.scale(32 + bar.sideOffset)
        anchors.verticalCenter: parent.verticalCenter
        designPadding: 26
        isEnabled: bar.enabled
        picture: "btn-download"
        Accessible.name: "Send me this look"
        onClicked: bar.download()
    }

    RoundedButton {
        objectName: "showPlantsButton"
        visible: !bar.hasDescription
        x: Theme.scale(189 + bar.sideOffset)
        anchors.verticalCenter: parent.verticalCenter
        label: "See the plants in this look"
        uppercase: true
        isEnabled: bar.enabled
        picture: "btn-search"
        pictureTint: Theme.colorBlack
        onClicked: bar.showPlants()
    }

    Text {
        objectName: "description"
        visible: bar.hasDescription
        x: Theme.scale(189)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.scale(700)
        text: bar.description
        wrapMode: Text.WordWrap
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 32)
        color: Theme.colorBlack
    }

    RoundedButton {
        objectName: "tryButton"
        x: parent.width - width - Theme.scale(32 + bar.sideOffset)
        anchors.verticalCenter: parent.verticalCenter
        label: "Try this look in my space"
        uppercase: true
        isEnabled: bar.enabled
        picture: "btn-tick"
        pictureTint: Theme.colorBlack
        onClicked: bar.tryLook()
    }
}
