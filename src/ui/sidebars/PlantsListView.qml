pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The rows of a PlantsList in a vertical list that scrolls by touch and wheel;
// pictures load in the background at the size they are shown.
PlantsList {
    id: list

    property alias view: listView

    ListView {
        id: listView
        objectName: "plantsListView"
        anchors.fill: parent
        leftMargin: Theme.scale(list.PADDING)
        rightMargin: Theme.scale(list.PADDING)
        clip: true
        // The finger that drags out of the list must not scroll it.
        interactive: !DragDropManager.isDragging
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: Theme.height
        model: list.plants

        delegate: PlantItemRendererView {
            required property QtObject record
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            height: implicitHeight
            entry: record
            analyticsLabel: list.itemAnalyticsLabel
            draggable: list.draggable
            hasDelimiter: list.stripped
            showCounter: list.hasCounter
        }
    }
}
