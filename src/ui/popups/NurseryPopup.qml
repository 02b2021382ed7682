pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// Asks before leaving for the online nursery finder; Continue opens it near
// the user's position.
WarningPopup {
    id: popup

    mainIcon: "loading"
    message: "Ready to go to our online nursery finder?"
    messageWidth: 1000
    messageAlignment: Text.AlignHCenter
    swapButtons: true
    yesLabel: "Continue"
    yesIcon: "btn-next"
    yesIconPosition: "right"
    noLabel: "Go back"
    noIcon: "btn-back"

    onSuccess: { Browser.openNurseryFinder(); popup.dismiss(true) }
    onCancel: popup.dismiss(true)
}
