import QtQuick
import QtMultimedia
import Verdanta

// The live camera picture, covering its area, turned upright by the camera's
// orientation. The scene graph draws the frames straight from the sink. The
// camera may come later than the picture (the camera screen makes it once
// its view is complete); it gets the sink as soon as it is there.
VideoOutput {
    id: preview
    property CameraController camera

    fillMode: VideoOutput.PreserveAspectCrop
    orientation: preview.camera ? preview.camera.previewOrientation : 0

    Binding {
        when: preview.camera !== null
        target: preview.camera
        property: "image"
        value: preview.videoSink
    }
}
