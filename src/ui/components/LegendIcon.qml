pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The key of a rating ring: a coloured square with its picture in the middle,
// half the square wide.
Rectangle {
    id: legend

    property real size: Theme.scale(80)
    property string icon
    property alias iconItem: picture

    width: size
    height: size

    AssetImage {
        id: picture
        anchors.centerIn: parent
        name: legend.icon
        readonly property real aspect: Assets.revision, Assets.textureWidth(name, 0, false) > 0
            ? Assets.textureHeight(name, 0, false) / Assets.textureWidth(name, 0, false) : 1
        width: legend.size / 2
        height: width * aspect
    }
}
