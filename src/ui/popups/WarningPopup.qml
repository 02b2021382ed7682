pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// A yes-or-no question. Neither button closes the popup: the handlers of
// success and cancel do, usually with dismiss(true).
AbstractMessagePopup {
    id: popup

    property string mainIcon: "ico-warning"
    property string yesLabel: "YES"
    property string yesIcon: "btn-tick"
    property string yesIconPosition: "left"
    property string noLabel: "NO"
    property string noIcon: "btn-close"
    property bool swapButtons: false

    signal success()
    signal cancel()

    message: "Whoah there! Your styling will be lost. Are you sure you want to start again?"
    // A question in a centred panel reads as one block only when centred too.
    messageAlignment: Text.AlignHCenter
    icon: mainIcon
    iconWidth: 210

    readonly property real _iconHeight: Assets.revision, Assets.textureHeight(noIcon, 0, false)

    buttonOrder: swapButtons ? Qt.RightToLeft : Qt.LeftToRight
    buttons: [
        RoundedButton {
            id: yesButton
            objectName: "yesButton"
            label: popup.yesLabel
            uppercase: true
            picture: popup.yesIcon
            pictureTint: Theme.colorBlack
            pictureHeight: popup._iconHeight
            iconPosition: popup.yesIconPosition
            onClicked: popup.success()
        },
        RoundedButton {
            id: noButton
            objectName: "noButton"
            label: popup.noLabel
            uppercase: true
            color: Theme.colorBlack
            labelColor: Theme.colorWhite
            picture: popup.noIcon
            pictureTint: Theme.colorWhite
            onClicked: popup.cancel()
        }
    ]
}
