pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.App

// A dimmed styled space behind the e-mail form, its confirmation and the
// share sheet, as the result screen opens them.
Rectangle {
    id: root
    width: Theme.width
    height: Theme.height
    color: "#6f8a5e"

    Component { id: downloadComponent; DownloadPopup {} }
    Component {
        id: confirmationComponent
        ConfirmationPopup {
            hasStartOverButton: true
            message: "Boom!<br>Check your inbox for your plant list.<br>Share your results and like our page for the latest looks and ideas."
        }
    }
    Component { id: shareSheetComponent; ShareSheetView {} }
    Component { id: nurseryComponent; NurseryPopup {} }

    Connections {
        target: ShareSheet
        function onRequested() { (shareSheetComponent.createObject(root) as ShareSheetView).open() }
    }

    function openForm(props) {
        const form = downloadComponent.createObject(root, props) as DownloadPopup
        form.confirmationPopup = confirmationComponent.createObject(root)
        return form
    }
    function openNursery(props) { return nurseryComponent.createObject(root, props) }
}
