pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Verdanta

// The desktop's share sheet: save the picture as a JPEG where the user
// chooses, or copy the text with the link. Whatever ends the share closes it.
AbstractMessagePopup {
    id: sheet
    objectName: "shareSheet"

    function onCloseButtonTriggered() { ShareSheet.close() }

    icon: "btn-share"
    iconWidth: 120
    messageAlignment: Text.AlignHCenter
    message: "<b>" + ShareSheet.text + "</b><br>" + ShareSheet.link

    Connections {
        target: ShareSheet
        function onPendingChanged() { if (!ShareSheet.pending) sheet.dismiss(true) }
    }

    // The Qt Quick dialog needs no widgets: a native one where the platform
    // offers it, Qt Quick's own otherwise.
    FileDialog {
        id: saveDialog
        title: "Save your look"
        fileMode: FileDialog.SaveFile
        currentFolder: ShareSheet.picturesFolder
        selectedFile: ShareSheet.picturesFolder + "/" + ShareSheet.suggestedFileName
        nameFilters: ["JPEG pictures (*.jpg *.jpeg)"]
        onAccepted: ShareSheet.saveTo(selectedFile)
        onRejected: ShareSheet.cancel()
    }

    buttons: [
        RoundedButton {
            objectName: "copyButton"
            label: "Copy text"
            uppercase: true
            picture: "btn-tick"
            pictureTint: Theme.colorBlack
            onClicked: ShareSheet.copyText()
        },
        RoundedButton {
            objectName: "saveButton"
            label: "Save picture"
            uppercase: true
            color: Theme.colorBlack
            labelColor: Theme.colorWhite
            picture: "btn-download"
            pictureTint: Theme.colorWhite
            isEnabled: ShareSheet.hasImage
            onClicked: saveDialog.open()
        }
    ]
}
