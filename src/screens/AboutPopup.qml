pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// What Verdanta is, with a link to the product's web site.
AbstractMessagePopup {
    id: popup

    property string websiteUrl

    signal gotIt()
    signal closedByCross()

    function onCloseButtonTriggered() { closedByCross(); dismiss(true) }

    title: "About Verdanta"
    icon: "logo"
    iconWidth: 722
    messageWidth: 1158
    message: "Did you know plants can make you happier and healthier? How's your Verdanta? Find out here and improve your wellbeing with a plant makeover. <br><br>Learn more at <u><a href='"
             + websiteUrl + "'>" + websiteUrl + "</a></u>"

    buttons: [
        RoundedButton {
            objectName: "gotItButton"
            label: "GOT IT"
            picture: "btn-tick"
            pictureTint: Theme.colorBlack
            onClicked: { popup.gotIt(); popup.dismiss(true) }
        }
    ]
}
