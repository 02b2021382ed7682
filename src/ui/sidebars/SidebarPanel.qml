import QtQuick
import Verdanta

// What the plants and the objects panels show, top to bottom: the title, a
// rule, the light-level picker and a second rule when the panel has a filter,
// and the list filling the rest.
Rectangle {
    id: panel

    required property EditorSidebar sidebar
    readonly property alias list: list
    readonly property alias filterPicker: filterPicker
    // Points kept free below the list, for what the panel's owner lays over its bottom.
    property real listBottomInset: 0

    color: Theme.colorWhite

    // Touches on the panel stay on the panel, never reaching the photo below.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: column
        width: parent.width
        spacing: Theme.scale(panel.sidebar.GAP_SIZE)

        Text {
            objectName: "title"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            topPadding: Theme.scale(65)
            horizontalAlignment: Text.AlignHCenter
            text: panel.sidebar.title
            elide: Text.ElideRight
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, 43, false, 3)
            color: Theme.colorBlack
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.width - 2 * Theme.scale(panel.sidebar.PADDING)
            height: Theme.scale(3)
            color: Theme.colorBlack
        }
        FilterPicker {
            id: filterPicker
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.sidebar.hasFilter
            sidebar: panel.sidebar
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.sidebar.hasFilter
            width: panel.width - 2 * Theme.scale(panel.sidebar.PADDING)
            height: Theme.scale(3)
            color: Theme.colorBlack
        }
        PlantsListView {
            id: list
            objectName: "plantsList"
            width: panel.width
            height: panel.height - y - panel.listBottomInset
            plants: panel.sidebar.plants
            itemAnalyticsLabel: panel.sidebar.itemAnalyticsLabel
        }
    }
}
