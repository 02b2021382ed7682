pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// A stretchable picture: its corners keep their size and its middle stretches.
// The grid is (gridX, gridY, gridWidth, gridHeight) in points at the picture's
// natural size; thirds of its width unless all four are given.
Item {
    id: root

    property string name
    property color tint: "transparent"
    property real gridX: 0
    property real gridY: 0
    property real gridWidth: 0
    property real gridHeight: 0

    readonly property real pointsPerPixel: Assets.revision, Assets.pointsPerPixel(name)
    readonly property rect borders: Assets.revision, Assets.scale9Borders(name, gridX, gridY, gridWidth, gridHeight)

    implicitWidth: Assets.revision, Assets.textureWidth(name)
    implicitHeight: Assets.revision, Assets.textureHeight(name)

    BorderImage {
        // Drawn in the picture's own pixels, then scaled to points, so the
        // corners keep the size they have at the natural size.
        width: root.width / root.pointsPerPixel
        height: root.height / root.pointsPerPixel
        scale: root.pointsPerPixel
        transformOrigin: Item.TopLeft
        source: Assets.revision, Assets.has(root.name) ? Assets.source(root.name) : ""
        border.left: root.borders.x
        border.top: root.borders.y
        border.right: root.borders.width
        border.bottom: root.borders.height
        smooth: true
        layer.enabled: root.tint.a > 0
        layer.effect: TintEffect { tint: root.tint }
    }
}
