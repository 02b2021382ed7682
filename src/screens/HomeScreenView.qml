pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// Two half-screen tiles and the leaf button above them.
HomeScreen {
    id: screen

    ImageButton {
        objectName: "styleTile"
        width: Math.floor(screen.width / 2)
        height: screen.height
        image: "bg-style-space"
        icon: "ico-paintbrush"
        text: "Style My Space"
        gradient: true
        onTriggered: screen.chooseStyle()
    }

    ImageButton {
        objectName: "rateTile"
        x: Math.floor(screen.width / 2)
        width: screen.width - x
        height: screen.height
        image: "bg-rate-space"
        icon: "ico-air_wellbeing"
        text: "Rate My Space"
        gradient: true
        onTriggered: screen.chooseRate()
    }

    Component {
        id: continueComponent
        WarningPopup {
            id: continueWarning
            objectName: "continueWarning"
            swapButtons: true
            yesLabel: "Continue"
            yesIcon: "btn-next"
            yesIconPosition: "right"
            noLabel: "Start again"
            onSuccess: { continueWarning.dismiss(true); screen.continueStyling() }
            onCancel: { continueWarning.dismiss(true); screen.startAgain() }
        }
    }
    onContinueQuestionRequested: message => (continueComponent.createObject(screen, { message: message }) as WarningPopup).open()

    PictureButton {
        objectName: "leafButton"
        x: screen.width - width + hitMargin / 2 - Theme.scale(32 + Theme.sideOffset())
        y: -hitMargin / 2 + Theme.scale(32)
        picture: "ico-leafs"
        Accessible.name: "About Verdanta"
        onClicked: { screen.openAbout(); (aboutComponent.createObject(screen) as AboutPopup).open() }
    }

    Component {
        id: aboutComponent
        AboutPopup {
            websiteUrl: screen.websiteUrl
            onGotIt: screen.aboutGotIt()
            onClosedByCross: screen.aboutClosed()
        }
    }
}
