pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta

// Darker and lighter buttons around a slider from -0.4 to 0.4 that sets the
// brightness of the placed items; a double tap on the slider sets it back to 0.
// `change` comes with every new value, once `value` holds it, also one set
// from outside; `moved` once for each thing the user did: a button press, a
// drag or a tap on the track, a double tap, a key or a wheel turn.
Row {
    id: root

    property real startValue: 0
    readonly property real value: slider.value

    signal change()
    signal moved()

    // Shows a value given back by an undo or redo; like any new value it
    // comes with `change`, but it is not the user's move.
    function restore(newValue: real) {
        slider.value = newValue
    }

    // Told from here, not from the slider's own change: a listener reading
    // `value` must never get the one before.
    onValueChanged: root.change()

    spacing: Theme.scale(20)

    PictureButton {
        objectName: "brightnessLow"
        anchors.verticalCenter: parent.verticalCenter
        picture: "ico-brightness-low"
        Accessible.name: "Darker"
        hitMargin: Theme.scale(20)
        onClicked: {
            slider.value = BrightnessRule.step(slider.value, -1, slider.width)
            root.moved()
        }
    }

    T.Slider {
        id: slider
        objectName: "brightnessSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.scale(725)
        height: Math.max(Theme.scale(68) + Theme.scale(20), implicitHeight)
        from: BrightnessRule.minimum
        to: BrightnessRule.maximum
        value: root.startValue
        live: true
        focusPolicy: Qt.TabFocus
        Accessible.name: "Brightness"
        Accessible.onIncreaseAction: { slider.value = BrightnessRule.step(slider.value, 1, slider.width); root.moved() }
        Accessible.onDecreaseAction: { slider.value = BrightnessRule.step(slider.value, -1, slider.width); root.moved() }
        // A drag moves it many times: it counts once, when the finger lifts.
        property bool movedWhilePressed: false
        onMoved: {
            if (pressed)
                movedWhilePressed = true
            else
                root.moved()
        }
        onPressedChanged: {
            if (!pressed && movedWhilePressed) {
                movedWhilePressed = false
                root.moved()
            }
        }
        layer.enabled: true
        layer.effect: ThemeShadow {}

        background: Item {
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: slider.visualPosition * slider.width
                height: Theme.scale(5)
                color: Theme.colorWhite
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: slider.visualPosition * slider.width
                width: slider.width - x
                height: Theme.scale(5)
                color: Theme.colorBlack
            }
        }

        FocusRing { shown: slider.visualFocus }

        TapHandler {
            onDoubleTapped: resetAfterRelease.start()
        }
        // The slider takes the release after the tap handler and puts the
        // thumb under the finger again; the reset comes after it.
        Timer {
            id: resetAfterRelease
            interval: 0
            onTriggered: {
                slider.value = 0
                root.moved()
            }
        }

        handle: Item {
            x: slider.visualPosition * slider.width - width / 2
            y: (slider.height - height) / 2
            width: Theme.scale(5) + Theme.scale(20)
            height: Theme.scale(68) + Theme.scale(20)
            Rectangle {
                anchors.centerIn: parent
                width: Theme.scale(5)
                height: Theme.scale(68)
                color: Theme.colorWhite
            }
        }
    }

    PictureButton {
        objectName: "brightnessHigh"
        anchors.verticalCenter: parent.verticalCenter
        picture: "ico-brightness-high"
        Accessible.name: "Lighter"
        hitMargin: Theme.scale(20)
        onClicked: {
            slider.value = BrightnessRule.step(slider.value, 1, slider.width)
            root.moved()
        }
    }
}
