pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects
import Verdanta

// The two-ring rating gauge: wellbeing outside, air quality inside, each
// filled clockwise from the top, the band title in the middle.
Item {
    id: root

    property color color: Theme.colorBlack
    property bool infoIcon: false
    property alias wellbeing: gauge.wellbeing
    property alias airquality: gauge.airquality
    property alias model: gauge
    readonly property real customScale: width > 0 && ringWidth > 0 ? width / ringWidth : 1
    readonly property real ringWidth: Assets.revision, Assets.textureWidth("rating-wellbeing")
    readonly property real airWidth: Assets.revision, Math.ceil(Assets.textureWidth("rating-air") * customScale)

    // The open rating popup, if any.
    property var popup: null

    function close() { if (popup) popup.close() }

    function setRatings(airValue, wellValue) { gauge.showRatings(airValue, wellValue) }
    function units(designUnits) { return Theme.scale(designUnits) * customScale }

    Accessible.role: Accessible.StaticText
    Accessible.name: gauge.spokenValue

    implicitWidth: ringWidth
    implicitHeight: ringWidth

    RatingGauge {
        id: gauge
    }

    component RingFill: Item {
        id: fill
        property string picture
        property var points: []
        AssetImage {
            id: fillPicture
            anchors.fill: parent
            name: fill.picture
            visible: false
        }
        Shape {
            id: sectorMask
            anchors.fill: parent
            visible: false
            layer.enabled: true
            layer.smooth: true
            ShapePath {
                fillColor: "black"
                strokeWidth: -1
                PathPolyline { path: fill.points }
            }
        }
        OpacityMask {
            anchors.fill: parent
            source: fillPicture
            maskSource: sectorMask
        }
    }

    AssetImage {
        anchors.centerIn: parent
        name: "rating-air"
        width: root.airWidth
        height: width
    }
    AssetImage {
        anchors.centerIn: parent
        name: "rating-wellbeing"
        width: root.width
        height: root.width
    }
    RingFill {
        objectName: "airFill"
        anchors.centerIn: parent
        width: root.airWidth
        height: width
        picture: "rating-air-full"
        points: gauge.sector(gauge.airquality, width)
    }
    RingFill {
        objectName: "wellbeingFill"
        anchors.centerIn: parent
        width: root.width
        height: width
        picture: "rating-wellbeing-full"
        points: gauge.sector(gauge.wellbeing, width)
    }

    AssetImage {
        name: "ico-heart"
        designWidth: 30
        width: implicitWidth * root.customScale
        height: implicitHeight * root.customScale
        x: root.width / 2 + root.units(30) - width / 2
        y: root.units(18)
    }
    AssetImage {
        name: "ico-air"
        designWidth: 39
        width: implicitWidth * root.customScale
        height: implicitHeight * root.customScale
        x: root.width / 2 + root.units(30) - width / 2
        y: root.units(74)
    }
    AssetImage {
        objectName: "wellbeingTick"
        visible: gauge.wellbeingTick
        name: "btn-tick"
        tint: Theme.colorBlack
        designWidth: 30
        width: implicitWidth * root.customScale
        height: implicitHeight * root.customScale
        x: root.width / 2 - root.units(30) - width / 2
        y: root.units(18)
    }
    AssetImage {
        objectName: "airTick"
        visible: gauge.airqualityTick
        name: "btn-tick"
        tint: Theme.colorBlack
        designWidth: 30
        width: implicitWidth * root.customScale
        height: implicitHeight * root.customScale
        x: root.width / 2 - root.units(30) - width / 2
        y: root.units(74)
    }

    Text {
        objectName: "ratingTitle"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.infoIcon ? -Theme.scale(50) : 0
        width: root.airWidth * 0.8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: gauge.titleVisible
        opacity: gauge.titleOpacity
        text: gauge.title
        Accessible.ignored: true
        font: Theme.font(Assets.FONT_GOTHAM, Math.ceil((root.infoIcon ? 38 : 48) * root.customScale), true)
        color: root.color
    }

    PictureButton {
        objectName: "ratingInfo"
        visible: root.infoIcon
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 + Theme.scale(50) - hitMargin / 2
        picture: "ico-info"
        Accessible.name: "About this rating"
        onClicked: {
            gauge.reportInfo()
            root.popup = popupComponent.createObject(root, { title: gauge.title, description: gauge.description })
            root.popup.open()
        }
    }

    Component {
        id: popupComponent
        RatingPopup {
            objectName: "ratingPopup"
            // It covers the screen left of the result sidebar (49 % of the stage).
            width: Theme.width - Math.round(Theme.width * 0.49)
            height: Theme.height
            x: 0
            y: 0
        }
    }
}
