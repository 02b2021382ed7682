import QtQuick
import QtMultimedia
import Verdanta

// The live camera picture, covering its area, turned upright by the camera's
// orientation. The scene graph draws the frames straight from the sink.
VideoOutput {
    id: preview
    required property CameraController camera

    fillMode: VideoOutput.PreserveAspectCrop
    orientation: preview.camera.previewOrientation
    Component.onCompleted: preview.camera.image = preview.videoSink
}
