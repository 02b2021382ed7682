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

    objectName: "screenHeader"
    x: Theme.scale(50)
    y: Theme.scale(49)
    width: Theme.width - 2 * Theme.scale(50)
    height: Math.max(backButton.height, homeButton.height, titleText.implicitHeight)

    TitleScrim {
        visible: !header.inverted && titleText.text !== ""
        anchors.centerIn: titleText
        width: titleText.width + Theme.scale(360)
        height: titleText.height + Theme.scale(170)
    }

    Text {
        id: titleText
        objectName: "headerTitle"
        anchors.centerIn: parent
        text: header.screen.title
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
        designWidth: 24
        designHeight: 40
        tint: header.backTint
        shadow: !header.inverted
        onClicked: header.screen.onBackButtonTriggered()
    }

    PictureButton {
        id: homeButton
        objectName: "homeButton"
        visible: header.screen.hasHomeButton
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width + hitMargin / 2
        picture: "btn-home"
        designWidth: 57
        designHeight: 53
        tint: header.homeTint
        shadow: !header.inverted
        onClicked: header.screen.onHomeButtonTriggered()
    }
}
