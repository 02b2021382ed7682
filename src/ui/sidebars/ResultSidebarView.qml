pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The result screen's white panel: the title, the placed plants with their
// counts, and at the bottom the four action buttons on a raised white strip.
ResultSidebar {
    id: sidebar

    readonly property alias list: content.list
    readonly property real buttonHeight: Theme.scale(sidebar.BUTTON_HEIGHT)

    component ActionButton: RoundedButton {
        width: sidebar.buttonWidth
        height: sidebar.buttonHeight
        uppercase: true
        opacity: isEnabled ? 1 : sidebar.DIMMED_OPACITY
    }

    SidebarPanel {
        id: content
        anchors.fill: parent
        sidebar: sidebar
        listBottomInset: buttonPanel.height
        list.draggable: false
        list.stripped: false
        list.hasCounter: true
    }

    Rectangle {
        id: buttonPanel
        objectName: "buttonPanel"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.scale(sidebar.PANEL_HEIGHT)
        color: Theme.colorWhite
        layer.enabled: true
        layer.effect: ThemeShadow {}

        Grid {
            anchors.centerIn: parent
            columns: 2
            columnSpacing: Math.floor((buttonPanel.width - 2 * sidebar.buttonWidth) / 3)
            rowSpacing: Math.floor((buttonPanel.height - 2 * sidebar.buttonHeight) / 3)

            ActionButton {
                objectName: "nurseryButton"
                label: "find a nursery"
                picture: "btn-leafs"
                isEnabled: sidebar.nurseryEnabled
                onClicked: sidebar.trigger(ResultSidebar.Nursery)
            }
            ActionButton {
                objectName: "shareButton"
                label: "share and save"
                picture: "btn-share"
                pictureTint: Theme.colorBlack
                isEnabled: sidebar.shareEnabled
                onClicked: sidebar.trigger(ResultSidebar.Share)
            }
            ActionButton {
                objectName: "mailButton"
                label: "email my list"
                picture: "btn-download"
                isEnabled: sidebar.mailEnabled
                onClicked: sidebar.trigger(ResultSidebar.Mail)
            }
            ActionButton {
                objectName: "restartButton"
                label: "start again"
                picture: "btn-refresh"
                pictureMirrored: true
                isEnabled: sidebar.restartEnabled
                onClicked: sidebar.trigger(ResultSidebar.Restart)
            }
        }
    }
}
