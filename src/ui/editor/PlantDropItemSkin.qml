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

    // The picture sits in the item's picture holder, which a pinch scales;
    // a mirrored item shows it flipped about its middle.
    Item {
        id: holder
        parent: skin.item.image
        anchors.fill: parent
        transform: Scale {
            origin.x: holder.width / 2
            xScale: skin.item.mirrored ? -1 : 1
        }

        // A contact shadow where the base meets the floor, under the picture
        // and scaled with it; the brighter the light the item takes, the
        // darker the shadow.
        ShaderEffect {
            objectName: "contactShadow"
            visible: !skin.item.pictureMissing && picture.status === Image.Ready
            width: picture.paintedWidth * 0.6
            height: width * 0.22
            x: (parent.width - width) / 2
            y: (parent.height + picture.paintedHeight) / 2 - height * 0.6
            property real strength: 0.35 + 0.5 * (skin.item.brightness + 0.4) / 0.8
            fragmentShader: "qrc:/qt/qml/Verdanta/shaders/contactshadow.frag.qsb"
        }
        Image {
            id: picture
            objectName: "picture"
            anchors.fill: parent
            source: skin.item.pictureUrl
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            visible: skin.item.brightness === 0
            containmentMask: pictureMask
            PictureHitMask {
                id: pictureMask
                anchors.fill: parent
                source: skin.item.pictureUrl
            }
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
            containmentMask: filterMask
            PictureHitMask {
                id: filterMask
                anchors.fill: parent
                source: skin.item.pictureUrl
            }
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

            // The two pictures touch: each button's touch area stops where
            // the other's picture begins, so a tap on the tick never cancels.
            // Above and below the frame they sit side by side, beside it one
            // over the other.
            // The duplicate and mirror buttons close the row at either end,
            // their touch areas stopping where the tick's and cross's begin.
            readonly property bool sideBySide: skin.item.isSideBySide(index)
            PictureButton {
                id: duplicateButton
                objectName: "duplicate" + pair.index
                readonly property rect place: skin.item.duplicateRects[pair.index]
                x: place.x - hitMargin / 2
                y: place.y - hitMargin / 2
                picture: skin.item.duplicatePicture
                containmentMask: Item {
                    width: duplicateButton.width - (pair.sideBySide ? duplicateButton.hitMargin / 2 : 0)
                    height: duplicateButton.height - (pair.sideBySide ? 0 : duplicateButton.hitMargin / 2)
                }
                onClicked: skin.item.duplicate()
            }
            PictureButton {
                id: okButton
                objectName: "confirm" + pair.index
                readonly property rect place: skin.item.confirmRects[pair.index]
                x: place.x - hitMargin / 2
                y: place.y - hitMargin / 2
                picture: skin.item.confirmPicture
                Accessible.name: "Confirm"
                containmentMask: Item {
                    x: pair.sideBySide ? okButton.hitMargin / 2 : 0
                    y: pair.sideBySide ? 0 : okButton.hitMargin / 2
                    width: okButton.width - (pair.sideBySide ? okButton.hitMargin : 0)
                    height: okButton.height - (pair.sideBySide ? 0 : okButton.hitMargin)
                }
                onClicked: skin.item.confirm()
            }
            PictureButton {
                id: cancelButton
                objectName: "cancel" + pair.index
                readonly property rect place: skin.item.cancelRects[pair.index]
                x: place.x - hitMargin / 2
                y: place.y - hitMargin / 2
                picture: skin.item.cancelPicture
                Accessible.name: "Remove"
                containmentMask: Item {
                    x: pair.sideBySide ? cancelButton.hitMargin / 2 : 0
                    y: pair.sideBySide ? 0 : cancelButton.hitMargin / 2
                    width: cancelButton.width - (pair.sideBySide ? cancelButton.hitMargin : 0)
                    height: cancelButton.height - (pair.sideBySide ? 0 : cancelButton.hitMargin)
                }
                onClicked: skin.item.cancel()
            }
            PictureButton {
                id: mirrorButton
                objectName: "mirror" + pair.index
                readonly property rect place: skin.item.mirrorRects[pair.index]
                x: place.x - hitMargin / 2
                y: place.y - hitMargin / 2
                picture: skin.item.mirrorPicture
                containmentMask: Item {
                    x: pair.sideBySide ? mirrorButton.hitMargin / 2 : 0
                    y: pair.sideBySide ? 0 : mirrorButton.hitMargin / 2
                    width: mirrorButton.width - x
                    height: mirrorButton.height - y
                }
                onClicked: skin.item.mirror()
            }
        }
    }

    // The pinch hints sit in two opposite corners of the frame; mirrored,
    // their arrows point into the other two.
    component PinchHint: AssetImage {
        id: hint
        required property bool upper
        readonly property rect place: upper ? skin.item.pinchTopRect : skin.item.pinchBottomRect
        name: upper ? skin.item.pinchTopPicture : skin.item.pinchBottomPicture
        x: place.x
        y: place.y
        width: implicitWidth
        height: implicitHeight
        visible: skin.item.active
        transform: Scale {
            origin.x: hint.width / 2
            xScale: skin.item.pinchMirrored ? -1 : 1
        }
    }
    PinchHint {
        objectName: "pinchTop"
        upper: true
    }
    PinchHint {
        objectName: "pinchBottom"
        upper: false
    }
    AssetImage {
        objectName: "moveHint"
        name: "btn-drag-move"
        width: implicitWidth
        height: implicitHeight
        x: skin.frame.x + (skin.frame.width - width) / 2
        y: skin.frame.y + (skin.frame.height - height) / 2
        visible: skin.item.active
    }
}
