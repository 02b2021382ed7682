import QtQuick
import QtQuick.Dialogs
import Verdanta

// The desktop's dialog for one picture of the photo library: the platform's
// own where its theme has one, Qt's otherwise. Lives in the root view and
// opens when the library asks.
FileDialog {
    id: dialog
    title: "Choose a photo of your space"
    fileMode: FileDialog.OpenFile
    nameFilters: PhotoPickerRequests.nameFilters
    currentFolder: PhotoPickerRequests.startFolder

    onAccepted: PhotoPickerRequests.choose(selectedFile)
    onRejected: PhotoPickerRequests.cancel()

    Component.onCompleted: PhotoPickerRequests.attachView()
    Component.onDestruction: PhotoPickerRequests.detachView()

    property Connections requests: Connections {
        target: PhotoPickerRequests
        function onOpenRequested() { dialog.open() }
    }
}
