pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects
import Verdanta
import Verdanta.Screens

// The camera preset's controls over the live picture: the grid, "Choose
// photo" at the bottom left, the grid switch at the bottom right and the
// capture button at the right edge.
Item {
    id: controls
    required property CameraScreen screen

    Image {
        objectName: "grid"
        anchors.fill: parent
        source: Assets.revision, Assets.imageSource(controls.screen.gridPicture)
        fillMode: Image.PreserveAspectCrop
        smooth: true
        // The dotted lines stop short of the grid switch's question.
        layer.enabled: true
        layer.effect: OpacityMask {
            invert: true
            maskSource: gridGap
        }
    }

    // Where the grid is not drawn: the question with a margin around it,
    // its ends rounded.
    Item {
        id: gridGap
        anchors.fill: parent
        visible: false
        layer.enabled: true
        Rectangle {
            objectName: "gridGap"
            readonly property real margin: Theme.scale(24)
            x: gridSwitch.x + gridSwitch.questionBox.x - margin
            y: gridSwitch.y + gridSwitch.questionBox.y - margin
            width: gridSwitch.questionBox.width + 2 * margin
            height: gridSwitch.questionBox.height + 2 * margin
            radius: height / 2
            color: "black"
        }
    }

    RoundedButton {
        objectName: "cameraRollButton"
        visible: controls.screen.cameraRollSupported
        x: Theme.scale(30 + Theme.sideOffset())
        y: controls.height - height - Theme.scale(30)
        label: "Choose photo"
        uppercase: true
        picture: "btn-camera-roll"
        pictureTint: Theme.colorBlack
        isEnabled: !controls.screen.cameraRollOpen
        opacity: controls.screen.cameraRollOpen ? 0.6 : 1
        onClicked: controls.screen.openCameraRoll()
    }

    ToggleGridButtonGroupView {
        id: gridSwitch
        objectName: "gridSwitch"
        x: controls.width - width - Theme.scale(30 + Theme.sideOffset())
        y: controls.height - height - Theme.scale(30)
        cornerActive: controls.screen.selectedAngle
        onCornerTriggered: controls.screen.chooseCorner()
        onFlatTriggered: controls.screen.chooseFlat()
    }

    PictureButton {
        objectName: "captureButton"
        x: controls.width - width + hitMargin / 2 - Theme.scale(40 + Theme.sideOffset())
        y: (controls.height - height) / 2
        picture: "btn-shoot"
        Accessible.name: "Take photo"
        onClicked: controls.screen.capture()
    }
}
