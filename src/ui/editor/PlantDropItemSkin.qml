pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The look of a placed item: its picture, brightened on the GPU, and while the
// item is active the confirm and cancel pair of its current side, the pinch
// hints on two corners of its frame and the move hint in the middle.
Item {
    id: skin

    required property PlantDropItem item
    readonly property rect frame: item.frame

    anchors.fill: parent

    // The picture sits in the item's picture holder, which a pinch scales.
    Item {
        parent: skin.item.image
        anchors.fill: parent

        Image {
            id: picture
            objectName: "picture"
            anchors.fill: parent
            source: skin.item.pictureUrl
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            visible: skin.item.brightness === 0
        }
        ShaderEffect {
            objectName: "brightnessFilter"
            anchors.centerIn: parent
            width: picture.paintedWidth
            height: picture.paintedHeight
            visible: skin.item.brightness !== 0
            property variant source: picture
            property real brightness: skin.item.brightness
            fragmentShader: "qrc:/qt/qml/Verdanta/shaders/brightness.frag.qsb"
        }
        // A picture that could not be found still shows where the item is.
        Rectangle {
            objectName: "emptyBox"
            anchors.fill: parent
            visible: skin.item.pictureMissing
            color: "transparent"
            radius: Theme.scale(16)
            border.color: Theme.colorGray
            border.width: Theme.scale(4)
        }
    }

    Repeater {
        model: 4
        delegate: Item {
            id: pair
            required property int index
            anchors.fill: parent
            visible: skin.item.active && skin.item.controlsAlignment === index

            PictureButton {
                objectName: "confirm" + pair.index
                readonly property rect place: Assets.revision, skin.frame, skin.item.confirmRect(pair.index)
                x: place.x - hitMargin / 2
                y: place.y - hitMargin / 2
                picture: skin.item.confirmPicture
                onClicked: skin.item.confirm()
            }
            PictureButton {
                objectName: "cancel" + pair.index
                readonly property rect place: Assets.revision, skin.frame, skin.item.cancelRect(pair.index)
                x: place.x - hitMargin / 2
                y: place.y - hitMargin / 2
                picture: skin.item.cancelPicture
                onClicked: skin.item.cancel()
            }
        }
    }

    AssetImage {
        name: "btn-pinch-top"
        width: implicitWidth
        height: implicitHeight
        x: skin.frame.x + skin.frame.width - width
        y: skin.frame.y
        visible: skin.item.active
    }
    AssetImage {
        name: "btn-pinch-bottom"
        width: implicitWidth
        height: implicitHeight
        x: skin.frame.x
        y: skin.frame.y + skin.frame.height - height
        visible: skin.item.active
    }
    AssetImage {
        name: "btn-drag-move"
        width: implicitWidth
        height: implicitHeight
        x: skin.frame.x + (skin.frame.width - width) / 2
        y: skin.frame.y + (skin.frame.height - height) / 2
        visible: skin.item.active
    }
}
