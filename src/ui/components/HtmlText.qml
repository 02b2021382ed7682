pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// HTML text whose links open in the device's browser when tapped.
Text {
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    onLinkActivated: link => Browser.open(link)

    HoverHandler {
        cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
