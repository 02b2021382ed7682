pragma ComponentBehavior: Bound

import QtQuick

// Multiplies its source's colours by a tint. Use as a layer effect:
// `layer.enabled: true; layer.effect: TintEffect { tint: "#231f20" }`.
ShaderEffect {
    property color tint: "white"
    fragmentShader: "qrc:/qt/qml/Verdanta/shaders/tint.frag.qsb"
}
