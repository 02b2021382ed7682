pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The editor's photo with the items placed on it. The photo fills the area
// and crops what overflows; it is never brightened.
PlantDropArea {
    id: area

    property alias photoSource: photoImage.source

    photo: photoImage
    perspective: DropPerspective {
        photo: photoImage.source
    }
    itemSkin: Component {
        PlantDropItemSkin {}
    }

    Image {
        id: photoImage
        objectName: "photo"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        // The area is the stage: a larger photo would only cost memory.
        sourceSize: Theme.stagePixels
        smooth: true
    }
}
