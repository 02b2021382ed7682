pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// The preview preset's two ways on: take the photo again, or style it.
Item {
    id: controls
    required property CameraScreen screen

    RoundedButton {
        objectName: "goBackButton"
        x: Theme.scale(30 + Theme.sideOffset())
        y: controls.height - height - Theme.scale(30)
        label: "GO BACK"
        color: Theme.colorBlack
        labelColor: Theme.colorWhite
        picture: "btn-back"
        pictureTint: Theme.colorWhite
        onClicked: controls.screen.takeAgain()
    }

    RoundedButton {
        objectName: "continueButton"
        x: controls.width - width - Theme.scale(30 + Theme.sideOffset())
        y: controls.height - height - Theme.scale(30)
        label: "CONTINUE"
        picture: "btn-next"
        pictureTint: Theme.colorBlack
        iconPosition: "right"
        onClicked: controls.screen.continueToEditor()
    }
}
