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
    // A glow of this colour hugging the picture, for a picture over a photo;
    // it replaces the faint shadow.
    property color halo: "transparent"
    property int hitMargin: Theme.buttonHitArea()

    implicitWidth: image.width + hitMargin
    implicitHeight: image.height + hitMargin
    // Only a picture: every use names what it does (Accessible.name).
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    FocusRing { shown: control.visualFocus }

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
        layer.enabled: control.shadow || control.halo.a > 0
        layer.effect: control.halo.a > 0 ? haloEffect : shadowEffect
    }
    Component {
        id: shadowEffect
        ThemeShadow {}
    }
    Component {
        id: haloEffect
        TitleShadow { color: control.halo }
    }
    background: null
}
