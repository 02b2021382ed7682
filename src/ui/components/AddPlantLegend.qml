pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The editor's first-time help bubble, pointing right at the add-plants
// button: how to add plants and what the two rings mean.
Item {
    id: root

    readonly property int pad: Theme.scale(60)
    readonly property font textFont: Theme.font(Assets.FONT_GOTHAM_BOOK, 31)

    width: Theme.scale(650)
    implicitHeight: column.implicitHeight + 2 * pad
    height: implicitHeight

    NineSliceImage {
        anchors.fill: parent
        name: "bg-tooltip-right-arrow"
    }

    Column {
        id: column
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Theme.scale(30)

        Text {
            width: parent.width
            text: "Tap on this icon to add\nyour plants to improve your rating.\n\nYour score is made up of"
            wrapMode: Text.WordWrap
            font: root.textFont
            color: Theme.colorBlack
        }
        LegendButton {
            topPadding: Theme.scale(30)
            leftPadding: 0
            enabled: false
            legendColor: Theme.colorAirQuality
            picture: "ico-air"
            label: " = AIR QUALITY"
            labelSize: 31
        }
        LegendButton {
            leftPadding: 0
            enabled: false
            legendColor: Theme.colorWellbeing
            picture: "ico-heart"
            label: " = WELLBEING"
            labelSize: 31
        }
        Text {
            width: parent.width
            text: "To improve, try adding\nmore plants of various sizes."
            wrapMode: Text.WordWrap
            font: root.textFont
            color: Theme.colorBlack
        }
    }
}
