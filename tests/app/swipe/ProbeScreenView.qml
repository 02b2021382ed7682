import QtQuick
import VerdantaTest

// A header screen with a press area along the left edge that counts clicks
// and, when asked, keeps its grab.
ProbeScreen {
    id: screen
    title: "Probe"

    Rectangle { anchors.fill: parent; color: "#9db68c" }

    MouseArea {
        objectName: "edgeArea"
        width: 200
        height: parent.height
        preventStealing: screen.keepGrab
        onClicked: screen.countClick()
    }
}
