pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Verdanta
import Verdanta.Screens

// The live camera under its grid and controls; then the photo with "GO BACK"
// and "CONTINUE". Each preset's controls are made when it first shows.
CameraScreen {
    id: screen

    // What shows until the first frame arrives.
    Rectangle {
        anchors.fill: parent
        color: Theme.colorBlack
    }

    CameraPreview {
        objectName: "livePicture"
        anchors.fill: parent
        camera: screen.camera
    }

    Image {
        objectName: "photo"
        anchors.fill: parent
        visible: screen.previewPresetShown
        source: screen.photoSource
        fillMode: Image.PreserveAspectCrop
        // A photo from the library may be far larger than the screen: it is
        // shown at the screen's pixel size, the journey keeps it whole.
        sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
        asynchronous: true
        // Freed as soon as the photo is rejected.
        cache: false
        smooth: true
    }

    // Keep the light header and the white controls readable over bright pictures.
    Rectangle {
        width: parent.width
        height: Theme.scale(260)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.edgeShadeColor }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.scale(360)
        visible: screen.cameraPresetShown || screen.previewPresetShown
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.edgeShadeColor }
        }
    }

    Loader {
        objectName: "cameraControls"
        anchors.fill: parent
        active: screen.cameraControlsMade
        visible: screen.cameraPresetShown
        Component.onCompleted: setSource("CameraControls.qml", { screen: screen })
    }

    Loader {
        objectName: "previewControls"
        anchors.fill: parent
        active: screen.previewControlsMade
        visible: screen.previewPresetShown
        Component.onCompleted: setSource("PreviewControls.qml", { screen: screen })
    }
}
