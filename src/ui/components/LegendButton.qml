pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// A legend key as a button: the coloured icon followed by its label.
BaseButton {
    id: control

    property color legendColor
    property string picture
    property string label
    property int labelSize: 32
    property color labelColor: Theme.colorBlack

    leftPadding: Theme.scale(30)
    // A key drawn lower than a fingertip keeps a target as high as one: the
    // room comes below what is drawn.
    bottomPadding: Math.max(0, Theme.minimumTarget - topPadding - row.implicitHeight)
    Accessible.name: control.label.replace(/^\s*=\s*/, "")
    implicitWidth: leftPadding + row.implicitWidth
    implicitHeight: topPadding + row.implicitHeight + bottomPadding

    Item {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            LegendIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.scale(80)
                color: control.legendColor
                icon: control.picture
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: control.label
                font: Theme.font(Assets.FONT_GOTHAM_BOOK, control.labelSize, false, 2)
                color: control.labelColor
            }
        }
    }
}
