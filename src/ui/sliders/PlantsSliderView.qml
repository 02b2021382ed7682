pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The arrows either side of the clipped strip of pages; each page shows up to
// four plant tiles resting on their bottoms.
PlantsSlider {
    id: slider

    readonly property int stripWidth: Math.round(width * 0.95)

    // On a desktop the arrow keys page as the arrows do.
    activeFocusOnTab: true
    Keys.onRightPressed: slider.next()
    Keys.onLeftPressed: slider.previous()
    Accessible.role: Accessible.List
    Accessible.name: "Plants, page " + (slider.currentPage + 1) + " of " + slider.pageCount
    Accessible.focusable: true

    FocusRing { shown: slider.activeFocus }

    Row {
        anchors.centerIn: parent

        PictureButton {
            id: previousArrow
            objectName: "previousArrow"
            anchors.verticalCenter: parent.verticalCenter
            picture: "btn-arrow-prev"
            Accessible.name: "Previous plants"
            opacity: slider.previousOpacity
            onClicked: slider.previous()
        }

        ListView {
            id: strip
            objectName: "plantPages"
            width: slider.stripWidth
            height: slider.height
            clip: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            model: slider.pages
            onMovementEnded: slider.pageSettled(Math.round(contentX / width))

            delegate: Item {
                id: page
                required property var modelData
                objectName: modelData.objectName
                width: strip.width
                height: strip.height

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: parent.height

                    Repeater {
                        model: page.modelData
                        delegate: Item {
                            id: cell
                            required property string name
                            required property url imageSource
                            width: page.width / slider.PLANTS_PER_PAGE
                            height: page.height

                            Column {
                                objectName: "plantTile"
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                width: Theme.scale(300)
                                spacing: Theme.scale(20)

                                // The picture fits its box whole and rests on the name.
                                Image {
                                    objectName: "plantPicture"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: Theme.scale(200)
                                    height: Theme.scale(320)
                                    source: cell.imageSource
                                    sourceSize.width: width
                                    sourceSize.height: height
                                    fillMode: Image.PreserveAspectFit
                                    verticalAlignment: Image.AlignBottom
                                    asynchronous: true
                                    smooth: true
                                }
                                Text {
                                    objectName: "plantName"
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    width: parent.width
                                    height: Theme.scale(120)
                                    text: cell.name.toUpperCase()
                                    wrapMode: Text.WordWrap
                                    horizontalAlignment: Text.AlignHCenter
                                    font: Theme.font(Assets.FONT_GOTHAM_BOOK, 30)
                                    color: Theme.colorBlack
                                }
                            }
                        }
                    }
                }
            }
        }

        PictureButton {
            id: nextArrow
            objectName: "nextArrow"
            anchors.verticalCenter: parent.verticalCenter
            picture: "btn-arrow-next"
            Accessible.name: "Next plants"
            opacity: slider.nextOpacity
            onClicked: slider.next()
        }
    }

    NumberAnimation {
        id: move
        target: strip
        property: "contentX"
        duration: 400
        easing.type: Easing.InOutCubic
    }

    // Arrows and a new list move the strip; a swipe has moved it already.
    onCurrentPageChanged: { move.to = slider.currentPage * strip.width; move.restart() }
}
