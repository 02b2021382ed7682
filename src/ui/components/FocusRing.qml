import QtQuick
import Verdanta

// The keyboard focus ring around its parent: the forest green inside a white
// rim, so that it holds against the white panels and the photos alike.
Rectangle {
    id: ring

    property bool shown: false
    readonly property int stroke: Math.max(2, Theme.scale(5))

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -stroke
    visible: shown
    z: 1000
    radius: stroke * 2
    color: "transparent"
    border.color: Theme.colorWhite
    border.width: stroke
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.stroke
        radius: ring.stroke
        color: "transparent"
        border.color: Theme.colorForest
        border.width: ring.stroke
    }
}
