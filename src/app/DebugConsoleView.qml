pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta
import Verdanta.App

// The on-screen log console: Log, Clear and Copy, a drag bar, a close box,
// a scroll box, a resize box and the frame-rate line. It is a popup of its
// own, stacked above every other popup and its overlay, so that it stays
// visible and usable over modal dialogs; it follows the log while it is
// scrolled to the end. The window is laid out in its own units and drawn at
// the console's scale from its top-left corner.
T.Popup {
    id: console_

    readonly property font monoFont: Qt.font({ family: "monospace", pixelSize: 10 })
    // The band of the text buttons: at least 10 pixels, and as tall as their labels.
    readonly property int bandHeight: Math.max(10, buttons.height)
    property point dragStart
    property point resizeStart

    parent: T.Overlay.overlay
    visible: DebugConsole.open
    modal: false
    dim: false
    focus: false
    closePolicy: T.Popup.NoAutoClose
    padding: 0
    x: DebugConsole.position.x
    y: DebugConsole.position.y
    width: DebugConsole.size.width * DebugConsole.scale
    height: DebugConsole.size.height * DebugConsole.scale
    z: 1000000

    onOpened: logView.showEnd()

    component TextButton: Text {
        signal clicked()
        font.family: "monospace"
        font.pixelSize: 10
        color: area.containsMouse ? "#99AABB" : "#666666"
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: parent.clicked() }
    }

    Item {
        id: panel
        objectName: "consolePanel"
        width: DebugConsole.size.width
        height: DebugConsole.size.height
        scale: DebugConsole.scale
        transformOrigin: Item.TopLeft

        Rectangle {
            objectName: "debugConsole"
            anchors.fill: parent
            color: "#151515"
            border.color: "#000000"
            border.width: 1
        }

        Row {
            id: buttons
            x: 3
            spacing: 3
            TextButton { objectName: "consoleLog"; text: "Log"; onClicked: logView.showEnd() }
            TextButton { objectName: "consoleClear"; text: "Clear"; onClicked: DebugConsole.clear() }
            TextButton { objectName: "consoleCopy"; text: "Copy"; onClicked: DebugConsole.copy() }
        }

        Rectangle {
            id: dragBar
            anchors.left: buttons.right
            anchors.leftMargin: 3
            anchors.right: closeBox.left
            height: 9
            color: "#202020"
            MouseArea {
                anchors.fill: parent
                onPressed: mouse => console_.dragStart = mapToItem(null, mouse.x, mouse.y)
                onReleased: mouse => {
                    const p = mapToItem(null, mouse.x, mouse.y)
                    DebugConsole.moveBy(p.x - console_.dragStart.x, p.y - console_.dragStart.y)
                }
            }
        }

        Rectangle {
            id: closeBox
            anchors.right: parent.right
            width: 10; height: 10
            color: "#666666"
            Text { anchors.centerIn: parent; text: "×"; color: "#151515"; font.pixelSize: 10 }
            MouseArea { anchors.fill: parent; onClicked: DebugConsole.closeWindow() }
        }

        Rectangle {
            x: 5
            y: console_.bandHeight
            width: panel.width - 10
            height: panel.height - console_.bandHeight - 10
            color: "#333333"
            border.color: "#000000"

            Flickable {
                id: logView
                objectName: "consoleLogView"
                // Stays at the end while new lines arrive, until the user scrolls away.
                property bool following: true

                function showEnd() { following = true; contentY = Math.max(0, contentHeight - height) }

                anchors.fill: parent
                anchors.margins: 1
                clip: true
                contentWidth: width
                contentHeight: logText.height
                boundsBehavior: Flickable.StopAtBounds

                onContentHeightChanged: if (following) showEnd()
                onHeightChanged: if (following) showEnd()
                onMovementEnded: following = atYEnd

                TextEdit {
                    id: logText
                    objectName: "consoleText"
                    width: logView.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.RichText
                    leftPadding: 3
                    rightPadding: 3
                    font: console_.monoFont
                    text: console_.visible ? DebugConsole.styledHtml : ""
                    onLinkActivated: link => Browser.open(link)
                    onLinkHovered: link => DebugConsole.hoveredLink = link
                }
            }
        }

        Rectangle {
            id: scrollBox
            readonly property real travel: panel.height - console_.bandHeight - 20

            anchors.right: parent.right
            width: 10; height: 10
            color: "#666666"
            y: logView.contentHeight > logView.height
               ? console_.bandHeight + (logView.contentY / (logView.contentHeight - logView.height)) * travel
               : console_.bandHeight
            MouseArea {
                anchors.fill: parent
                onPositionChanged: mouse => {
                    const top = Math.max(console_.bandHeight, Math.min(panel.height - 20, mapToItem(panel, mouse.x, mouse.y).y))
                    logView.contentY = Math.max(0, (logView.contentHeight - logView.height) * (top - console_.bandHeight) / scrollBox.travel)
                    logView.following = logView.atYEnd
                }
            }
        }

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 3
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 13 - height
            text: DebugConsole.fps + " : " + DebugConsole.instantFps
            font: console_.monoFont
            color: "#666666"
        }

        Rectangle {
            id: resizeBox
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 10; height: 10
            color: "#666666"
            Text { anchors.centerIn: parent; text: "⤡"; color: "#151515"; font.pixelSize: 9 }
            MouseArea {
                anchors.fill: parent
                onPressed: mouse => console_.resizeStart = mapToItem(null, mouse.x, mouse.y)
                onReleased: mouse => {
                    const p = mapToItem(null, mouse.x, mouse.y)
                    DebugConsole.resizeBy((p.x - console_.resizeStart.x) / DebugConsole.scale,
                                          (p.y - console_.resizeStart.y) / DebugConsole.scale)
                }
            }
        }
    }

    FrameAnimation {
        running: console_.visible
        onTriggered: DebugConsole.frame(Date.now())
    }
}
