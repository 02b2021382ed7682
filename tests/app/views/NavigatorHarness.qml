pragma ComponentBehavior: Bound

import QtQuick
import Verdanta.App

// Hosts the real root view with the test-only screens beside this file.
Bootstrap {
    width: 960
    height: 540
    viewPrefix: Qt.resolvedUrl(".")
}
