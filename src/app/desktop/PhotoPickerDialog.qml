import QtQuick
import QtQuick.Dialogs
import Verdanta.App

// The desktop's dialog for one picture of the photo library: the platform's
// own where its theme has one, Qt's otherwise. Lives in the root view and
// opens when the library asks, over the window it is in.
Item {
    id: host
    property alias dialog: dialog

    FileDialog {
        id: dialog
        title: "Choose a photo of your space"
        parentWindow: host.Window.window
        fileMode: FileDialog.OpenFile
        nameFilters: PhotoPickerRequests.nameFilters
        currentFolder: PhotoPickerRequests.startFolder

        onAccepted: PhotoPickerRequests.choose(selectedFile)
        onRejected: PhotoPickerRequests.cancel()
    }

    Connections {
        target: PhotoPickerRequests
        function onOpenRequested() { dialog.open() }
    }

    Component.onCompleted: PhotoPickerRequests.attachView()
    Component.onDestruction: PhotoPickerRequests.detachView()
}
