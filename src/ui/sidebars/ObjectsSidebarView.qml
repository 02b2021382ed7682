import QtQuick
import Verdanta

// The objects panel: as the plants panel, without the filter.
ObjectsSidebar {
    id: sidebar

    readonly property alias list: content.list

    SidebarPanel {
        id: content
        anchors.fill: parent
        sidebar: sidebar
    }
}
