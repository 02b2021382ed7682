pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// Three room pictures that grow with the size, each with its title and caption.
RoomSizeScreen {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Theme.colorSand
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.scale(40)
        spacing: Theme.scale(159)

        Repeater {
            model: screen.sizes
            delegate: Column {
                id: column
                required property var modelData
                anchors.bottom: parent ? parent.bottom : undefined
                spacing: Theme.scale(20)

                PictureButton {
                    objectName: "size-" + column.modelData.key
                    anchors.horizontalCenter: parent.horizontalCenter
                    picture: column.modelData.picture
                    hitMargin: 0
                    Accessible.name: column.modelData.title
                    Accessible.description: column.modelData.caption
                    onClicked: screen.chooseSize(column.modelData.key)
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: column.modelData.title
                    font: Theme.font(Assets.FONT_GOTHAM, 43, true, 4)
                    color: Theme.colorBlack
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: column.modelData.caption
                    font: Theme.font(Assets.FONT_GOTHAM_BOOK, 32)
                    color: Theme.colorBlack
                }
            }
        }
    }
}
