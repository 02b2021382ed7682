import QtQuick
import Verdanta

// The live preview alone, filling a square window.
Item {
    id: harness
    required property CameraController camera
    width: 200
    height: 200

    CameraPreview {
        anchors.fill: parent
        camera: harness.camera
    }
}
