pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The pill-shaped call to action: a label and an optional picture on the
// rounded background, tinted `color`. `picture` is the icon's picture name.
BaseButton {
    id: control

    property color color: Theme.colorWhite
    property color labelColor: Theme.colorPureBlack
    property bool uppercase: false
    // Design units on all four sides (Control.padding is in points).
    property int designPadding: 40
    property string label
    property string picture
    property color pictureTint: "transparent"
    property real pictureHeight: 0
    property string iconPosition: "left"
    // The picture turned left to right.
    property bool pictureMirrored: false
    property bool isEnabled: true
    property font labelFont: Theme.font(Assets.FONT_GOTHAM, 33)

    readonly property string shownLabel: uppercase ? label.toUpperCase() : label
    readonly property int paddingPoints: Theme.scale(designPadding)

    enabled: isEnabled
    opacity: isEnabled ? 1 : 0.65
    implicitWidth: content.implicitWidth + 2 * paddingPoints
    implicitHeight: content.implicitHeight + 2 * paddingPoints

    background: Item {
        NineSliceImage {
            anchors.fill: parent
            name: "bg-rounded"
            tint: control.color
        }
        layer.enabled: true
        layer.effect: ThemeShadow {}
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: control.picture !== "" && control.shownLabel !== "" ? Theme.scale(20) : 0
        layoutDirection: control.iconPosition === "right" ? Qt.RightToLeft : Qt.LeftToRight
        scale: control.pressed ? 0.97 : 1

        AssetImage {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: control.picture !== ""
            name: control.picture
            designHeight: control.pictureHeight
            width: implicitWidth
            height: implicitHeight
            tint: control.pictureTint
            transform: Scale {
                origin.x: control.pictureMirrored ? icon.width / 2 : 0
                xScale: control.pictureMirrored ? -1 : 1
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: control.shownLabel
            font: control.labelFont
            color: control.labelColor
        }
    }
}
