pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The looks, one photo under the shading per page, and the page indicator.
LooksSlider {
    id: slider

    clip: true

    // On a desktop the arrow keys page; a screen reader pages with the
    // slider's increase and decrease.
    activeFocusOnTab: true
    // What a screen reader reads as the slider's value and range: the page.
    readonly property int value: slider.pageShown + 1
    readonly property int from: 1
    readonly property int to: slider.pageCount
    Accessible.role: Accessible.Slider
    Accessible.name: slider.spokenPosition
    Accessible.focusable: true
    Accessible.onIncreaseAction: slider.showPage(slider.pageShown + 1)
    Accessible.onDecreaseAction: slider.showPage(slider.pageShown - 1)
    Keys.onRightPressed: slider.showPage(slider.pageShown + 1)
    Keys.onLeftPressed: slider.showPage(slider.pageShown - 1)

    FocusRing {
        anchors.margins: stroke
        shown: slider.activeFocus
    }

    // Under a photo still loading, or where there is no look at all.
    Rectangle {
        anchors.fill: parent
        color: Theme.colorForestDark
    }

    ListView {
        id: pages
        objectName: "looksPages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        flickDeceleration: 4000
        maximumFlickVelocity: 6000
        // The neighbours of the page shown are built and decoded while it rests.
        cacheBuffer: width
        model: slider.photos
        onMovementEnded: slider.pageSettled(Math.round(contentX / width))

        delegate: Item {
            id: page
            required property int index
            required property url modelData
            objectName: "look_" + index
            width: pages.width
            height: pages.height

            Image {
                objectName: "lookPhoto"
                anchors.fill: parent
                source: page.modelData
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                smooth: true
                onStatusChanged: if (status === Image.Error) slider.reportMissingPhoto(page.index)
            }
            Image {
                anchors.fill: parent
                source: Assets.imageSource("assets/images/gradient.png")
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectCrop
                smooth: true
            }
        }
    }

    NumberAnimation {
        id: move
        property int page: 0
        target: pages
        property: "contentX"
        duration: 400
        easing.type: Easing.InOutCubic
        onFinished: slider.pageSettled(move.page)
    }

    Connections {
        target: slider
        function onPageRequested(index) { move.page = index; move.to = index * pages.width; move.restart() }
    }

    Row {
        id: pager
        objectName: "pager"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.scale(40)
        spacing: Theme.scale(30)
        layer.enabled: true
        layer.effect: ThemeShadow {}

        Repeater {
            model: slider.photos.length
            delegate: AssetImage {
                id: symbol
                required property int index
                objectName: "pagerSymbol_" + index
                name: index === slider.pageShown ? "btn-pager-selected" : "btn-pager"
                width: implicitWidth
                height: implicitHeight

                Accessible.role: Accessible.Button
                Accessible.name: "Show look " + (symbol.index + 1)
                Accessible.onPressAction: slider.showPage(symbol.index)

                // Half the gap to each neighbour, so that the dots' areas meet
                // without overlapping and a tap goes to the dot nearest it.
                TapHandler {
                    margin: Theme.scale(15)
                    gesturePolicy: TapHandler.WithinBounds
                    onTapped: slider.showPage(symbol.index)
                }
            }
        }
    }
}
