pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The plants of a look over the looks screen, four at a time, with the looks
// toolbar in its description mode along the bottom. The list is the one
// given at opening; the first toolbar given stays.
AbstractBasePopup {
    id: popup

    property alias plants: slider.plants
    property Toolbar toolbar: null

    signal closedByCross()

    title: "Plants in this look"

    function onCloseButtonTriggered() { popup.closedByCross(); dismiss(true) }

    onToolbarChanged: if (toolbar && toolbarSlot.children.length === 0) toolbar.parent = toolbarSlot

    Text {
        objectName: "plantsTitle"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.scale(50)
        text: "Swipe to view more plants".toUpperCase()
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 32)
        color: Theme.colorBlack
    }

    PlantsSliderView {
        id: slider
        objectName: "plantsSlider"
        anchors.centerIn: parent
        width: Math.round(parent.width * 0.9)
        height: Math.round(parent.height * 0.5)
    }

    Item {
        id: toolbarSlot
        objectName: "toolbarSlot"
        width: parent.width
        height: parent.height
    }
}
