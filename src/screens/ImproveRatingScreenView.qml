pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// The gauge and its legend on the left, the band's message on the right.
ImproveRatingScreen {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Theme.colorWhite
    }

    Row {
        anchors.centerIn: parent

        Column {
            id: chart
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.scale(30)
            rightPadding: Theme.scale(175)

            Rating {
                id: gauge
                objectName: "gauge"
                width: Theme.scale(520)
                height: Theme.scale(520)
                Component.onCompleted: setRatings(screen.airQuality, screen.wellbeing)
            }

            LegendButton {
                objectName: "airLegend"
                topPadding: Theme.scale(30)
                legendColor: Theme.colorAirQuality
                picture: "ico-air"
                label: " = AIR QUALITY"
                onClicked: screen.explainAirQuality()
            }
            LegendButton {
                objectName: "wellbeingLegend"
                legendColor: Theme.colorWellbeing
                picture: "ico-heart"
                label: " = WELLBEING"
                onClicked: screen.explainWellbeing()
            }
        }

        Text {
            objectName: "message"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.scale(844)
            text: screen.message
            wrapMode: Text.WordWrap
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, 38)
            color: Theme.colorBlack
        }
    }

    RoundedButton {
        objectName: "addPlantsButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.scale(32 + Theme.sideOffset())
        anchors.bottomMargin: Theme.scale(32)
        label: "ADD NEW PLANTS"
        picture: "btn-leafs-add"
        onClicked: screen.addNewPlants()
    }
}
