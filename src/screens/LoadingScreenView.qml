pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// The first screen: the logo wipe in the middle and one line of news below.
LoadingScreen {
    id: screen

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.colorForest }
            GradientStop { position: 1; color: Theme.colorForestDark }
        }
    }

    LoadingAnimation {
        anchors.centerIn: parent
        width: Theme.scale(360)
        visible: !screen.handedOver
        running: screen.running && !screen.handedOver
    }

    Text {
        objectName: "loadingMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.scale(90)
        text: screen.message
        font: Theme.font(Assets.FONT_GOTHAM_MEDIUM, 36, false, 2)
        color: Theme.colorWhite
        opacity: 0.9
    }
}
