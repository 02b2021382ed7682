import QtQuick
import Verdanta

// The side list over the editor: the veil, the instruction and a tap-to-close
// area on the left, and the panel sliding in from the right. It fades in over
// 0.5 s when opened and out over 0.2 s when closed, then hides.
SidebarOverlay {
    id: overlay

    readonly property alias leftArea: leftArea
    readonly property alias closeArea: closeArea

    width: Theme.width
    height: Theme.height
    opacity: 0
    visible: isOpen || opacity > 0
    panel: panelLoader.item as EditorSidebar

    states: State {
        name: "open"
        when: overlay.isOpen
        PropertyChanges { target: overlay; opacity: 1 }
    }
    transitions: [
        Transition {
            to: "open"
            NumberAnimation { property: "opacity"; duration: 500; easing.type: Easing.InCubic }
        },
        Transition {
            from: "open"
            NumberAnimation { property: "opacity"; duration: 200; easing.type: Easing.InCubic }
        }
    ]

    Rectangle {
        objectName: "veil"
        anchors.fill: parent
        color: Theme.colorPureBlack
        opacity: overlay.veilOpacity
    }

    Item {
        id: leftArea
        objectName: "leftArea"
        width: overlay.width - overlay.panelWidth
        height: overlay.height

        Column {
            objectName: "instruction"
            anchors.right: parent.right
            anchors.rightMargin: Theme.scale(56)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.scale(26)

            AssetImage {
                anchors.right: parent.right
                name: "btn-tutorial"
                designWidth: 77
                width: implicitWidth
                height: implicitHeight
            }
            Text {
                objectName: "instructionText"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.right: parent.right
                width: leftArea.width - Theme.scale(56)
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WordWrap
                text: overlay.instruction
                font: Theme.font(Assets.FONT_GOTHAM_BOOK, 43, false, 3)
                lineHeight: 1.1
                color: Theme.colorWhite
            }
        }

        BaseButton {
            id: closeArea
            objectName: "closeArea"
            anchors.fill: parent
            onClicked: overlay.close()
        }

        Loader {
            id: panelLoader
            objectName: "panel"
            width: overlay.panelWidth
            height: overlay.height
            // Positioned by its own x, in the right-hand part of the screen.
            x: overlay.panel && overlay.panel.toggle ? Theme.width - width : Theme.width
            sourceComponent: overlay.isObjects ? objectsPanel : plantsPanel

            // The first placement is immediate; every later change slides.
            Behavior on x {
                enabled: panelLoader.status === Loader.Ready && panelLoader.placed
                NumberAnimation { duration: 400; easing.type: Easing.InCubic }
            }
            property bool placed: false
            onLoaded: placed = true
        }
    }

    Component { id: plantsPanel; EditorSidebarView {} }
    Component { id: objectsPanel; ObjectsSidebarView {} }
}
