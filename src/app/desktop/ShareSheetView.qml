pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Verdanta
import Verdanta.App

// The desktop's share sheet: save the picture into the user's Pictures folder
// or through a save dialog, or copy the text with the link. A save keeps the
// sheet open and says where the picture went or why it did not.
AbstractMessagePopup {
    id: sheet
    objectName: "shareSheet"

    function onCloseButtonTriggered() { ShareSheet.close() }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.scale(80)
        spacing: Theme.scale(30)

        Image {
            objectName: "preview"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.scale(900)
            height: Theme.scale(400)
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
        Text {
            objectName: "status"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.scale(1400)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: text !== ""
            text: ShareSheet.status
            font: Theme.font(Assets.FONT_GOTHAM, 34, ShareSheet.statusIsError)
            color: Theme.colorBlack
        }
    }

    Connections {
        target: ShareSheet
        function onPendingChanged() { if (!ShareSheet.pending) sheet.dismiss(true) }
    }

    // The Qt Quick dialog needs no widgets: a native one where the platform
    // offers it, Qt Quick's own otherwise. A dialog asks itself before it
    // hands over an existing file's address; a typed name reaches the sheet
    // as a bare path that no dialog checked, so the sheet asks for those.
    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: "Save your look"
        fileMode: FileDialog.SaveFile
        acceptLabel: "Save"
        currentFolder: ShareSheet.picturesFolder
        selectedFile: ShareSheet.picturesFolder + "/" + ShareSheet.suggestedFileName
        nameFilters: ["JPEG pictures (*.jpg *.jpeg)"]
        onAccepted: sheet.saveAs(currentFolder, selectedFile)
    }

    function saveAs(folder: url, chosen: url) {
        if (ShareSheet.saveDialogChoice(folder, chosen) !== ShareSheet.Exists)
            return
        const question = replaceComponent.createObject(sheet, {
            folder: folder,
            chosen: chosen,
            message: ShareSheet.displayPath(folder, chosen) + " already exists. Do you want to replace it?"
        }) as ReplaceQuestion
        question.open()
    }

    component ReplaceQuestion: WarningPopup {
        id: question
        property url folder
        property url chosen
        objectName: "replaceQuestion"
        messageWidth: 1200
        messageAlignment: Text.AlignHCenter
        yesLabel: "Replace"
        noLabel: "Go back"
        noIcon: "btn-back"
        swapButtons: true
        onSuccess: { ShareSheet.saveAs(folder, chosen, true); question.dismiss(true) }
        onCancel: question.dismiss(true)
    }
    Component { id: replaceComponent; ReplaceQuestion {} }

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
            objectName: "saveAsButton"
            label: "Save as…"
            uppercase: true
            picture: "btn-download"
            pictureTint: Theme.colorBlack
            isEnabled: ShareSheet.hasImage
            onClicked: saveDialog.open()
        },
        RoundedButton {
            objectName: "saveButton"
            label: "Save picture"
            uppercase: true
            picture: "btn-download"
            pictureTint: Theme.colorBlack
            isEnabled: ShareSheet.hasImage
            onClicked: ShareSheet.saveToPictures()
        }
    ]
}
