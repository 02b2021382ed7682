pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.App

// The on-screen log console: Log, Clear and Copy, a drag bar, a close box,
// a scroll box, a resize box and the frame-rate line.
Rectangle {
    id: console_

    readonly property font monoFont: Qt.font({ family: "monospace", pixelSize: 10 })
    property point dragStart
    property point resizeStart

    visible: DebugConsole.open
    x: DebugConsole.position.x
    y: DebugConsole.position.y
    width: DebugConsole.size.width
    height: DebugConsole.size.height
    z: 100000
    color: "#151515"
    border.color: "#000000"
    border.width: 1

    onVisibleChanged: if (visible) logView.followEnd()

    component TextButton: Text {
        signal clicked()
        font: console_.monoFont
        color: area.containsMouse ? "#99AABB" : "#666666"
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: parent.clicked() }
    }

    Row {
        id: buttons
        x: 3
        spacing: 3
        TextButton { text: "Log"; onClicked: logView.followEnd() }
        TextButton { text: "Clear"; onClicked: DebugConsole.clear() }
        TextButton { text: "Copy"; onClicked: DebugConsole.copy() }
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
        y: 10
        width: parent.width - 10
        height: parent.height - 20
        color: "#333333"
        border.color: "#000000"

        Flickable {
            id: logView
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            contentWidth: width
            contentHeight: logText.paintedHeight
            function followEnd() { contentY = Math.max(0, contentHeight - height) }

            TextEdit {
                id: logText
                width: logView.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.RichText
                leftPadding: 3
                rightPadding: 3
                font: console_.monoFont
                text: console_.visible ? DebugConsole.styledHtml() : ""
                onLinkActivated: link => Browser.open(link)
                onTextChanged: if (logView.atYEnd || logView.contentHeight <= logView.height) followLater.restart()

                // Scrolls once the new text is laid out, however many lines came at once.
                Timer { id: followLater; interval: 0; onTriggered: logView.followEnd() }
            }
        }
    }

    Rectangle {
        id: scrollBox
        anchors.right: parent.right
        width: 10; height: 10
        color: "#666666"
        y: logView.contentHeight > logView.height
           ? 10 + (logView.contentY / (logView.contentHeight - logView.height)) * (console_.height - 30)
           : 10
        MouseArea {
            anchors.fill: parent
            drag.target: null
            onPositionChanged: mouse => {
                const top = Math.max(10, Math.min(console_.height - 20, mapToItem(console_, mouse.x, mouse.y).y))
                logView.contentY = Math.max(0, (logView.contentHeight - logView.height) * (top - 10) / (console_.height - 30))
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
                DebugConsole.resizeBy(p.x - console_.resizeStart.x, p.y - console_.resizeStart.y)
            }
        }
    }

    FrameAnimation {
        running: console_.visible
        onTriggered: DebugConsole.frame(Date.now())
    }
}
