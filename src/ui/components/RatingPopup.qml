pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta

// The rating band's title and description over the area its opener gives
// it, without a modal overlay; "OK" closes it for good.
// A dialog for a screen reader, named by its title.
T.Dialog {
    id: popup

    property string description

    // Escape on a desktop does what "OK" does.
    function escapePressed() { popup.close() }

    parent: T.Overlay.overlay
    modal: false
    dim: false
    closePolicy: T.Popup.NoAutoClose
    padding: 0
    onClosed: popup.destroy()
    focus: true

    background: Rectangle {
        color: Theme.colorBlack
        opacity: Theme.overlayOpacity
    }

    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.scale(105)
            color: Theme.colorWhite

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.scale(72)
                spacing: Theme.scale(44)
                Text {
                    objectName: "ratingPopupTitle"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: popup.title.toUpperCase()
                    font: Theme.font(Assets.FONT_GOTHAM_MEDIUM, 61)
                    color: Theme.colorBlack
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: popup.description
                    font: Theme.font(Assets.FONT_GOTHAM_BOOK, 38)
                    color: Theme.colorBlack
                }
            }

            RoundedButton {
                objectName: "ratingPopupOk"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: Theme.scale(30)
                anchors.bottomMargin: Theme.scale(30)
                label: "OK"
                onClicked: popup.close()
            }
        }
    }
}
