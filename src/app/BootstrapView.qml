import QtQuick
import Verdanta
import Verdanta.App

// The root view: the navigator's screens, then the app-wide layers above them.
Bootstrap {
    id: root
    objectName: "bootstrap"
}
