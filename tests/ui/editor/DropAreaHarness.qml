import QtQuick
import Verdanta

// A drop area over a photo at the stage size, a plain "button" over the photo
// and a "row" that drags start from, as in the editor.
Item {
    id: root

    property url photoUrl
    property alias dropArea: area

    width: Theme.width
    height: Theme.height

    DropAreaView {
        id: area
        objectName: "dropArea"
        anchors.fill: parent
        photoSource: root.photoUrl
    }
    // A bar across the top, as the editor's brightness slider.
    Rectangle {
        objectName: "bar"
        x: parent.width / 4
        y: Theme.scale(40)
        width: parent.width / 2
        height: Theme.scale(100)
        color: "#ffffff"
    }
    Rectangle {
        objectName: "button"
        x: parent.width - width
        y: 0
        width: Theme.scale(300)
        height: Theme.scale(300)
        color: "#ffffff"
    }
    Rectangle {
        objectName: "row"
        x: 0
        y: parent.height - height
        width: Theme.scale(300)
        height: Theme.scale(200)
        color: "#231f20"
    }
}
