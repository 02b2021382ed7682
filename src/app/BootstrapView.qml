pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta
import Verdanta.App

// The root view: the navigator's screens, then the app-wide layers above them.
Bootstrap {
    id: root
    objectName: "bootstrap"

    // Drag avatars travel on the popup layer, above every screen.
    Component.onCompleted: DragDropManager.popupLayer = T.Overlay.overlay

    Component {
        id: alertComponent
        AlertPopupView {}
    }

    Connections {
        target: AlertRequests
        function onRequested(id, title, text) {
            (alertComponent.createObject(root, { alertId: id, title: title, text: text }) as AlertPopupView).open()
        }
    }

    Component {
        id: explanationComponent
        DescriptionPopup {
            id: explanation
            property color legendColor
            property string legendPicture
            hasButton: true
            icon: LegendIcon {
                size: Theme.scale(380)
                color: explanation.legendColor
                icon: explanation.legendPicture
            }
        }
    }

    Connections {
        target: Helpers
        function onExplanationRequested(title, text, picture, color) {
            (explanationComponent.createObject(root, { title: title, description: text,
                                                       legendPicture: picture, legendColor: color }) as DescriptionPopup).open()
        }
    }

    Component {
        id: shareSheetComponent
        ShareSheetView {}
    }

    Connections {
        target: ShareSheet
        function onRequested() { (shareSheetComponent.createObject(root) as ShareSheetView).open() }
    }

    // The photo dialog and the log console follow the first frame.
    onFirstFrameShownChanged: lateLayers.createObject(root)

    Component {
        id: lateLayers
        Item {
            PhotoPickerDialog {}

            DebugConsoleView {
                Component.onCompleted: DebugConsole.setStageSize(Qt.size(root.width, root.height))
            }
        }
    }
}
