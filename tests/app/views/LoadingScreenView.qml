pragma ComponentBehavior: Bound

import QtQuick
import Verdanta.Screens

// Test-only stand-in for a plain screen.
NavigatorScreen {
    Rectangle { anchors.fill: parent; color: "#2f5d3a" }
}
