pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// Two half-screen picture buttons: the look's own photo on the left, the
// camera on the right.
ChooseVisualScreen {
    id: screen

    ImageButton {
        objectName: "templateButton"
        width: Math.floor(screen.width / 2)
        height: screen.height
        image: screen.templatePicture
        icon: "ico-picture"
        text: "use our photo"
        fontSize: 33
        gradient: true
        onTriggered: screen.useOurPhoto()
    }

    ImageButton {
        objectName: "cameraButton"
        x: Math.floor(screen.width / 2)
        width: screen.width - x
        height: screen.height
        image: "bg-rate-space"
        icon: "ico-camera"
        text: "Take Your Own"
        fontSize: 33
        onTriggered: screen.takeYourOwn()
    }

    Component {
        id: warningComponent
        CameraAccessWarning {
            onSuccess: screen.openDeviceSettings()
        }
    }

    onPermissionWarningRequested: message => warningComponent.createObject(screen, { message: message }).open()
}
