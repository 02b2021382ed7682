pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import QtQuick.Templates as T

// A button that is just a picture, with a touch area larger than the
// picture by the theme's hit margin.
T.AbstractButton {
    id: control

    property string picture
    property real designWidth: 0
    property real designHeight: 0
    property color tint: "transparent"
    property bool shadow: false
    property int hitMargin: Theme.buttonHitArea()

    implicitWidth: image.width + hitMargin
    implicitHeight: image.height + hitMargin
    focusPolicy: Qt.NoFocus

    AssetImage {
        id: image
        anchors.centerIn: parent
        name: control.picture
        designWidth: control.designWidth
        designHeight: control.designHeight
        width: implicitWidth
        height: implicitHeight
        tint: control.tint
        opacity: control.pressed ? 0.6 : 1
        layer.enabled: control.shadow
        layer.effect: ThemeShadow {}
    }
    background: null
}
