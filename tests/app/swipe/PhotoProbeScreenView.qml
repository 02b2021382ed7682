import QtQuick
import Verdanta
import VerdantaTest

// A header screen whose whole body is the editor's photo, for the swipe
// tests of moves and drags on it.
ProbeScreen {
    title: "Photo"

    DropAreaView {
        objectName: "dropArea"
        anchors.fill: parent
    }
}
