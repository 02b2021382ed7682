pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// A half-screen tile: a picture with an icon on it over a white caption strip.
// `image` is a picture name or a content path. A tap raises triggered.
Item {
    id: control

    property string image
    property string icon
    property string text
    property int fontSize: 43
    property bool gradient: false
    readonly property bool pressed: tap.pressed

    signal triggered()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.focusable: true
    Accessible.onPressAction: control.triggered()
    Keys.onReturnPressed: control.triggered()
    Keys.onEnterPressed: control.triggered()
    Keys.onSpacePressed: control.triggered()

    Item {
        id: photo
        width: parent.width
        height: Math.round(parent.height * 0.85)
        clip: true

        Image {
            anchors.fill: parent
            source: Assets.imageSource(control.image)
            fillMode: Image.PreserveAspectCrop
            smooth: true
            asynchronous: true
            scale: control.pressed ? 1.02 : 1
            Behavior on scale { NumberAnimation { duration: 120 } }
        }
        Image {
            anchors.fill: parent
            visible: control.gradient
            source: Assets.imageSource("assets/images/gradient.png")
            fillMode: Image.Stretch
        }
        AssetImage {
            anchors.centerIn: parent
            name: control.icon
            visible: control.icon !== ""
            width: implicitWidth
            height: implicitHeight
        }
    }

    Rectangle {
        id: strip
        anchors.top: photo.bottom
        width: parent.width
        height: parent.height - photo.height
        color: Theme.colorWhite
        layer.enabled: true
        layer.effect: ThemeShadow {}

        Text {
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.StyledText
            text: control.text.toUpperCase()
            Accessible.ignored: true
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, control.fontSize)
            color: Theme.colorBlack
        }
    }

    TapHandler {
        id: tap
        onTapped: control.triggered()
    }

    // A tap never takes focus, so focus here came from the keyboard.
    FocusRing { shown: control.activeFocus }
}
