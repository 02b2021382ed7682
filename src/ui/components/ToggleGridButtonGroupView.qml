pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The grid switch: "I'm photographing a..." and the two choices in a row,
// with the bar that slides under the active one.
ToggleGridButtonGroup {
    id: group

    // Where the question stands, in this item's coordinates, so that the
    // grid behind can leave it clear.
    readonly property rect questionBox: Qt.rect(row.x + question.x, row.y + question.y, question.width, question.height)

    buttonCorner: cornerButton
    buttonFlat: flatButton
    implicitWidth: row.width
    implicitHeight: bar.y + bar.height

    Row {
        id: row
        spacing: Theme.scale(50)

        // Medium weight with a soft shadow on the glyphs: thin white text
        // vanishes over a bright room.
        Text {
            id: question
            objectName: "gridQuestion"
            anchors.verticalCenter: parent.verticalCenter
            text: "I'm photographing a..."
            font: Theme.font(Assets.FONT_GOTHAM_MEDIUM, 39)
            color: Theme.colorWhite
            layer.enabled: true
            layer.effect: TitleShadow {}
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
