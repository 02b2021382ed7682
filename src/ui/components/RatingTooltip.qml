pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The speech bubble beside the editor's gauge: one short message at a time,
// shown for a while and then hidden again.
Item {
    id: tooltip

    property alias title: timeline.title
    readonly property alias model: timeline

    width: Theme.scale(1072)
    height: Theme.scale(233)
    visible: timeline.visible
    opacity: timeline.opacity

    RatingTooltipModel { id: timeline }

    NineSliceImage {
        anchors.fill: parent
        name: "bg-rating-tooltip"
    }

    Text {
        objectName: "tooltipMessage"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.centerIn: parent
        width: tooltip.width - Theme.scale(160)
        wrapMode: Text.WordWrap
        text: timeline.title
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 32, false, 2)
        color: Theme.colorBlack
    }
}
