pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Verdanta
import Verdanta.App

// The desktop's share sheet: save the picture as a JPEG where the user
// chooses, or copy the text with the link. Whatever ends the share closes it.
AbstractMessagePopup {
    id: sheet
    objectName: "shareSheet"

    function onCloseButtonTriggered() { ShareSheet.close() }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.scale(50)
        spacing: Theme.scale(30)

        Image {
            objectName: "preview"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.scale(900)
            height: Theme.scale(460)
            visible: ShareSheet.hasImage
            source: ShareSheet.preview
            fillMode: Image.PreserveAspectFit
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: ShareSheet.text
            font: Theme.font(Assets.FONT_GOTHAM, 38)
            color: Theme.colorBlack
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: ShareSheet.link
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, 30)
            color: Theme.colorBlack
        }
    }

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
            picture: "btn-download"
            pictureTint: Theme.colorBlack
            isEnabled: ShareSheet.hasImage
            onClicked: saveDialog.open()
        }
    ]
}
