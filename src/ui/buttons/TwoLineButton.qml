pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects
import Verdanta

// A photo tile with a white title card: the title over a caption.
// The caller sets the size and the background picture (`skin`).
BaseButton {
    id: control

    property string title
    property string caption
    property string skin

    Accessible.name: control.title
    Accessible.description: control.caption

    background: Image {
        source: Assets.revision, Assets.imageSource(control.skin)
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }

    Item {
        anchors.fill: parent
        Rectangle {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            y: (control.height - height) / 2 + 3
            width: Math.ceil(control.width * 0.82)
            height: column.implicitHeight
            color: Theme.colorWhite
            scale: control.pressed ? 0.98 : 1

            Column {
                id: column
                width: parent.width
                topPadding: Theme.scale(39)
                bottomPadding: Theme.scale(39)
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: control.title
                    Accessible.ignored: true
                    font: Theme.font(Assets.FONT_GOTHAM, 61, true, 4)
                    color: Theme.colorBlack
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: control.caption
                    Accessible.ignored: true
                    font: Theme.font(Assets.FONT_GOTHAM, 32)
                    color: Theme.colorBlack
                }
            }
        }
        DropShadow {
            anchors.fill: card
            source: card
            z: -1
            horizontalOffset: 0
            verticalOffset: 0
            radius: Theme.tileShadowRadius
            samples: 2 * radius + 1
            color: Theme.tileShadowColor
            transparentBorder: true
            scale: card.scale
        }
    }
}
