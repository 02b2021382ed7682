pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// The intro's frames, covering the stage.
IntroScreen {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Theme.colorWhite
    }

    Image {
        objectName: "introFrame"
        x: screen.frameRect.x
        y: screen.frameRect.y
        width: screen.frameRect.width
        height: screen.frameRect.height
        source: screen.frame !== "" ? Assets.source(screen.frame) : ""
        smooth: true
        cache: false
    }
}
