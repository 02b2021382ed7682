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
    Accessible.name: control.label
    opacity: isEnabled ? 1 : 0.65
    implicitWidth: content.implicitWidth + 2 * paddingPoints
    implicitHeight: content.implicitHeight + 2 * paddingPoints

    // A light pill gets a rim of the theme black, so that it still reads as
    // a button on the white panels it mostly sits on.
    readonly property bool hasRim: Qt.color(color).hslLightness > 0.8
    readonly property int rimWidth: Math.max(1, Theme.scale(3))

    background: Item {
        NineSliceImage {
            objectName: "rim"
            visible: control.hasRim
            anchors.fill: parent
            name: "bg-rounded"
            tint: Theme.rimColor
        }
        NineSliceImage {
            anchors.fill: parent
            anchors.margins: control.hasRim ? control.rimWidth : 0
            name: "bg-rounded"
            tint: control.color
        }
        layer.enabled: true
        layer.effect: ThemeShadow {}
    }

    // In a pill narrower than its content wants, the label and picture
    // shrink rather than run into the rounded ends: the padding is kept.
    readonly property real contentFit: width > 0 && content.implicitWidth > width - 2 * paddingPoints
                                       ? Math.max(0, width - 2 * paddingPoints) / content.implicitWidth : 1

    // A pill drawn smaller than a fingertip takes a fingertip's tap around
    // it; the drawing keeps its size.
    TapHandler {
        objectName: "targetExtension"
        margin: Math.max(0, (Theme.minimumTarget - Math.min(control.width, control.height)) / 2)
        enabled: margin > 0 && control.enabled
        gesturePolicy: TapHandler.WithinBounds
        onTapped: control.clicked()
    }

    Row {
        id: content
        objectName: "content"
        anchors.centerIn: parent
        spacing: control.picture !== "" && control.shownLabel !== "" ? Theme.scale(20) : 0
        layoutDirection: control.iconPosition === "right" ? Qt.RightToLeft : Qt.LeftToRight
        scale: (control.pressed ? 0.97 : 1) * control.contentFit
        // Disabled, the label and picture fade further than the pill, so
        // that a button waiting ("SENDING...") does not look ready.
        opacity: control.isEnabled ? 1 : 0.4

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
            Accessible.ignored: true
            font: control.labelFont
            color: control.labelColor
        }
    }
}
