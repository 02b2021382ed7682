pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The thanks after an e-mail was sent: like the brand's page, share the link
// the server returned, and (on the result screen) start again.
AbstractMessagePopup {
    id: popup

    property string shareLabel: "Share"
    property bool hasStartOverButton: false
    // The server's answer; its "share" member feeds the share button.
    property var resultData: ({})
    property alias lookName: actions.lookName

    signal startOverTriggered()

    function onCloseButtonTriggered() { actions.closedWithButton(); dismiss(true) }

    icon: "loading"
    iconWidth: 219
    messageAlignment: Text.AlignHCenter

    ConfirmationActions {
        id: actions
        resultData: popup.resultData
        onStartOverTriggered: popup.startOverTriggered()
    }

    buttons: [
        RoundedButton {
            objectName: "startOverButton"
            visible: popup.hasStartOverButton
            label: "Start again"
            uppercase: true
            picture: "btn-refresh"
            pictureTint: Theme.colorBlack
            onClicked: actions.startOver()
        },
        RoundedButton {
            objectName: "likeButton"
            label: "LIKE"
            picture: "btn-like"
            pictureTint: Theme.colorBlack
            onClicked: actions.like()
        },
        RoundedButton {
            objectName: "shareButton"
            label: popup.shareLabel
            uppercase: true
            color: Theme.colorSocial
            labelColor: Theme.colorWhite
            picture: "btn-facebook"
            pictureTint: Theme.colorWhite
            onClicked: actions.share()
        }
    ]
}
