import QtQuick
import Verdanta

// The plants panel, white, the stage's height; it slides in from the right edge.
EditorSidebar {
    id: sidebar

    readonly property alias list: content.list
    readonly property alias filterPicker: content.filterPicker

    SidebarPanel {
        id: content
        anchors.fill: parent
        sidebar: sidebar
    }
}
