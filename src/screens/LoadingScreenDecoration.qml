import QtQuick
import Verdanta
import Verdanta.Screens

// The loading screen's logo wipe and its line of news, over its background.
Item {
    id: root

    property LoadingScreen screen

    LoadingAnimation {
        anchors.centerIn: parent
        width: Theme.scale(360)
        visible: !!root.screen && !root.screen.handedOver
        running: !!root.screen && root.screen.running && !root.screen.handedOver
    }

    Text {
        objectName: "loadingMessage"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.scale(90)
        text: root.screen ? root.screen.message : ""
        font: Theme.font(Assets.FONT_GOTHAM_MEDIUM, 36, false, 2)
        color: Theme.colorWhite
        opacity: 0.9
    }
}
