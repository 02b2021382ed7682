pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The grid switch: "I'm photographing a..." and the two choices in a row,
// with the bar that slides under the active one.
ToggleGridButtonGroup {
    id: group

    buttonCorner: cornerButton
    buttonFlat: flatButton
    implicitWidth: row.width
    implicitHeight: bar.y + bar.height

    Row {
        id: row
        spacing: Theme.scale(50)

        Text {
            objectName: "gridQuestion"
            anchors.verticalCenter: parent.verticalCenter
            text: "I'm photographing a..."
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, 39)
            color: Theme.colorWhite
            layer.enabled: true
            layer.effect: ThemeShadow {}
        }
        GridToggleButton {
            id: cornerButton
            objectName: "cornerButton"
            anchors.verticalCenter: parent.verticalCenter
            label: "Corner"
            picture: "btn-grid-corner"
            onClicked: group.triggerCorner()
        }
        GridToggleButton {
            id: flatButton
            objectName: "flatButton"
            anchors.verticalCenter: parent.verticalCenter
            label: "Flat"
            picture: "btn-grid-flat"
            onClicked: group.triggerFlat()
        }
    }

    Rectangle {
        id: bar
        objectName: "gridBar"
        // 15 design units under the buttons' pictures, below their touch margin.
        y: row.height - flatButton.hitMargin / 2 + Theme.scale(15)
        x: group.barCentre - width / 2
        width: Theme.scale(87)
        height: Theme.scale(10)
        radius: height / 2
        color: Theme.colorWhite
        layer.enabled: true
        layer.effect: ThemeShadow {}
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
    }
}
