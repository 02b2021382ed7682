pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// Two photo tiles: outdoor on the left, indoor on the right.
ChooseSpaceScreen {
    id: screen

    TwoLineButton {
        objectName: "outdoorTile"
        width: Math.floor(screen.width / 2)
        height: screen.height
        skin: "bg-outdoor"
        title: screen.outdoorTitle
        caption: "Yards, balconies, courtyards etc."
        onClicked: screen.chooseTile(title)
    }

    TwoLineButton {
        objectName: "indoorTile"
        x: Math.floor(screen.width / 2)
        width: screen.width - x
        height: screen.height
        skin: "bg-indoor"
        title: screen.indoorTitle
        caption: "Bedrooms, lounge rooms, offices etc."
        onClicked: screen.chooseTile(title)
    }

    // Keeps the light header readable over bright photos.
    Rectangle {
        width: screen.width
        height: Theme.scale(260)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.45) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0) }
        }
    }

    Component {
        id: warningComponent
        CameraAccessWarning {
            onSuccess: screen.openDeviceSettings()
        }
    }

    onPermissionWarningRequested: message => warningComponent.createObject(screen, { message: message }).open()
}
