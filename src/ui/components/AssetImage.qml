pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// A picture of the interface by name, sized in design units and optionally
// tinted (its colours multiplied by the tint).
Item {
    id: root

    property string name
    property real designWidth: 0
    property real designHeight: 0
    property color tint: "transparent"
    readonly property bool tinted: tint.a > 0
    readonly property size naturalSize: Assets.revision, Assets.imageSize(name, designWidth, designHeight)

    implicitWidth: naturalSize.width
    implicitHeight: naturalSize.height

    Image {
        id: picture
        anchors.fill: parent
        source: Assets.revision, Assets.has(root.name) ? Assets.source(root.name) : ""
        visible: !root.tinted
        smooth: true
        mipmap: true
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.tinted
        property variant source: picture
        property color tint: root.tint
        fragmentShader: "qrc:/qt/qml/Verdanta/shaders/tint.frag.qsb"
    }
}
