pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// The header bar of an AbstractScreen: the title with the back and home buttons.
Item {
    id: header

    property AbstractScreen screen
    readonly property bool inverted: screen.isInverted
    // Pictures are chosen when the header is built, as the screen set them up.
    readonly property color backTint: screen.isInverted || screen.isBackInverted ? Theme.colorBlack : "transparent"
    readonly property color homeTint: screen.isInverted || screen.isHomeInverted ? Theme.colorBlack : "transparent"
    // Over a photo each light title and icon is held by a dark glow on its own
    // shapes, a dark icon by a light one, so that they read over any photo
    // without a shade that shows as a shape of its own.
    readonly property color backHalo: inverted ? "transparent" : screen.isBackInverted ? Theme.darkIconHaloColor : Theme.titleShadowColor
    readonly property color homeHalo: inverted ? "transparent" : screen.isHomeInverted ? Theme.darkIconHaloColor : Theme.titleShadowColor

    objectName: "screenHeader"
    x: Theme.scale(50)
    y: Theme.scale(49)
    width: Theme.width - 2 * Theme.scale(50)
    height: Math.max(backButton.height, homeButton.height, titleText.implicitHeight)

    // A faint shade from the top edge of the screen under light titles and
    // icons: too soft to read as a shape, it takes the glare off pale photos.
    Rectangle {
        objectName: "headerShade"
        // Only under a title: a screen without one (the result) has panels of
        // its own at the top that must stay white.
        visible: !header.inverted && !header.screen.isBackInverted && !header.screen.isHomeInverted && titleText.text !== ""
        x: -header.x
        y: -header.y
        width: Theme.width
        height: header.y + header.height + Theme.scale(140)
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.headerShadeColor }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    Text {
        id: titleText
        objectName: "headerTitle"
        anchors.centerIn: parent
        text: header.screen.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font: Theme.font(Assets.FONT_GOTHAM, 32)
        color: header.inverted ? "#000000" : "#ffffff"
        layer.enabled: !header.inverted
        layer.effect: TitleShadow {}
    }

    PictureButton {
        id: backButton
        objectName: "backButton"
        visible: header.screen.hasBackButton
        anchors.verticalCenter: parent.verticalCenter
        x: -hitMargin / 2
        picture: "btn-back"
        Accessible.name: "Back"
        designWidth: 24
        designHeight: 40
        tint: header.backTint
        halo: header.backHalo
        onClicked: header.screen.onBackButtonTriggered()
    }

    PictureButton {
        id: homeButton
        objectName: "homeButton"
        visible: header.screen.hasHomeButton
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width + hitMargin / 2
        picture: "btn-home"
        Accessible.name: "Home"
        designWidth: 57
        designHeight: 53
        tint: header.homeTint
        halo: header.homeHalo
        onClicked: header.screen.onHomeButtonTriggered()
    }
}
