pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects
import Verdanta

// The loading screen's logo, revealed and hidden again by a wipe that moves
// one step every second. The owner sets the width; the height follows.
Item {
    id: root

    property bool running: true

    implicitHeight: picture.implicitWidth > 0 ? width * picture.implicitHeight / picture.implicitWidth : 0
    height: implicitHeight

    LoadingWipe {
        id: wipe
        width: root.width
        height: root.height
        pictureWidth: picture.implicitWidth
    }

    FrameAnimation {
        running: root.running && root.visible
        onTriggered: wipe.advance(frameTime)
    }

    Image {
        id: picture
        anchors.fill: parent
        source: Assets.imageSource("assets/images/loading.png")
        smooth: true
        visible: false
    }

    Shape {
        id: mask
        anchors.fill: parent
        visible: false
        layer.enabled: true
        ShapePath {
            fillColor: "black"
            strokeWidth: -1
            PathPolyline { path: wipe.points }
        }
    }

    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
    }
}
