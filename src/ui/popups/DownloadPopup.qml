pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The e-mail form: a name, an address and the privacy consent. The opener
// chooses the submission (form.useLookForm() or form.useResultForm(...)) and
// configures the confirmation that follows a success.
AbstractBasePopup {
    id: popup

    property alias form: downloadForm
    // A ConfirmationPopup; naming that type here crashes the QML compiler of Qt 6.4.
    property var confirmationPopup: null
    property var _answer: ({})

    title: "Where shall we send your look?"

    function onCloseButtonTriggered() { downloadForm.closedWithButton(); dismiss(true) }
    function _showConfirmation() {
        const confirmation = popup.confirmationPopup
        if (confirmation) {
            confirmation.lookName = downloadForm.lookName
            if (Object.keys(popup._answer).length > 0)
                confirmation.resultData = popup._answer
            confirmation.open()
        }
        popup.dismiss(true)
    }

    onEventOpenPopup: downloadForm.prefill()

    DownloadForm {
        id: downloadForm
        onSucceeded: answer => { popup._answer = answer; fadeOut.start() }
    }

    Connections {
        target: nameField.input
        function onActiveFocusChanged() { if (nameField.input.activeFocus) downloadForm.nameFocused() }
    }
    Connections {
        target: emailField.input
        function onActiveFocusChanged() { if (emailField.input.activeFocus) downloadForm.emailFocused() }
    }

    NumberAnimation {
        id: fadeOut
        target: column
        property: "opacity"
        to: 0
        duration: 1000
        easing.type: Easing.InOutCubic
        onFinished: popup._showConfirmation()
    }

    Column {
        id: column
        objectName: "formColumn"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.scale(40)
        spacing: Theme.scale(100)

        Text {
            objectName: "heading"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.horizontalCenter: parent.horizontalCenter
            text: popup.title.toUpperCase()
            font: Theme.font(Assets.FONT_GOTHAM, 46, false, 2)
            color: Theme.colorBlack
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.scale(70)

            FormTextField {
                id: nameField
                objectName: "nameField"
                icon: "ico-user"
                prompt: "Name"
                text: downloadForm.name
                hasError: downloadForm.nameError
                onTextChanged: downloadForm.name = text
            }
            FormTextField {
                id: emailField
                objectName: "emailField"
                icon: "ico-email"
                prompt: "Email"
                text: downloadForm.email
                hasError: downloadForm.emailError
                onTextChanged: downloadForm.email = text
            }
        }

        FormCheckbox {
            id: agreeBox
            objectName: "agreeBox"
            anchors.horizontalCenter: parent.horizontalCenter
            width: nameField.width
            required: true
            checked: downloadForm.agreed
            hasError: downloadForm.agreeError
            label: "I agree to the <a href=\"" + downloadForm.privacyUrl + "\" style=\"color: " + agreeBox.textColor + "; text-decoration: underline\">Privacy Notice</a>."
            onChanged: downloadForm.agreed = checked
        }
    }

    Text {
        objectName: "errorLine"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: column.bottom
        anchors.topMargin: Theme.scale(40)
        width: nameField.width
        opacity: downloadForm.errorVisible && column.opacity > 0 ? 1 : 0
        text: downloadForm.errorText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 28)
        color: Theme.colorErrorText
    }

    RoundedButton {
        objectName: "sendButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.scale(30)
        anchors.bottomMargin: Theme.scale(30)
        opacity: column.opacity
        label: downloadForm.sendLabel
        uppercase: true
        picture: "btn-tick"
        pictureTint: Theme.colorBlack
        isEnabled: !downloadForm.sending
        onClicked: downloadForm.send()
    }
}
