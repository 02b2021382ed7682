pragma ComponentBehavior: Bound

import QtQuick
import Verdanta.Screens

// Test-only stand-in for a header screen.
AbstractScreen {
    title: "HomeScreen"
    Rectangle { anchors.fill: parent; color: "#9db68c" }
}
