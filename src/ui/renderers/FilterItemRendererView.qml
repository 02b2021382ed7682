import QtQuick
import QtQuick.Templates as T
import Verdanta

// A light-level filter in the picker's callout; a tap chooses it.
FilterItemRenderer {
    id: row

    signal chosen()

    implicitHeight: label.implicitHeight

    T.AbstractButton {
        id: button
        anchors.fill: parent
        focusPolicy: Qt.TabFocus
        Accessible.name: row.label
        Accessible.onPressAction: button.clicked()
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        onClicked: row.chosen()
        FocusRing { shown: button.visualFocus }
        background: Rectangle {
            color: Theme.colorWhite
            opacity: button.pressed ? 0.12 : 0
        }
    }

    Text {
        id: label
        width: parent.width
        padding: Theme.scale(36)
        text: row.label
        Accessible.ignored: true
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 32, false, 2)
        color: Theme.colorWhite
    }

    Rectangle {
        visible: row.hasDelimiter
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.scale(row.DELIMITER_HEIGHT)
        color: row.delimiterColor
    }
}
