pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta

// One choice of the grid switch: its label over its icon, white over the
// camera picture. The touch area is the icon's size and the hit margin.
T.AbstractButton {
    id: control

    property string label
    property string picture
    property int hitMargin: Theme.buttonHitArea(20)

    implicitWidth: Math.max(icon.width, caption.implicitWidth) + hitMargin
    implicitHeight: column.implicitHeight + hitMargin
    focusPolicy: Qt.TabFocus
    background: null
    Accessible.role: Accessible.Button
    Accessible.name: control.label
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    FocusRing { shown: control.visualFocus }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.scale(12)
        scale: control.pressed ? 0.96 : 1

        Text {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.label
            Accessible.ignored: true
            font: Theme.font(Assets.FONT_GOTHAM, 32)
            color: Theme.colorWhite
            layer.enabled: true
            layer.effect: ThemeShadow {}
        }
        AssetImage {
            id: icon
            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: control.picture
            designHeight: 107
            width: implicitWidth
            height: implicitHeight
        }
    }
}
