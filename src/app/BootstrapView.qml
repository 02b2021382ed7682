import QtQuick
import Verdanta
import Verdanta.App

// The root view: the navigator's screens, then the app-wide layers above them.
Bootstrap {
    id: root
    objectName: "bootstrap"

    Component {
        id: alertComponent
        AlertPopupView {}
    }

    Connections {
        target: AlertRequests
        function onRequested(id, title, text) {
            alertComponent.createObject(root, { alertId: id, title: title, text: text }).open()
        }
    }

    DebugConsoleView {
        Component.onCompleted: DebugConsole.setStageSize(Qt.size(root.width, root.height))
    }
}
