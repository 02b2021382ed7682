pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// HTML text whose links open in the device's browser when tapped.
Text {
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    // Links keep the text's own colour (they are underlined), not the
    // default blue, which is off the palette.
    linkColor: color
    onLinkActivated: link => Browser.open(link)
    Accessible.role: Accessible.StaticText
    Accessible.name: text.replace(/<br\s*\/?>/g, " ").replace(/<[^>]*>/g, "")

    HoverHandler {
        cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
