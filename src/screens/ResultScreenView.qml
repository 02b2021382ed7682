pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// The styled photo dimmed behind the new rating and its legend, with the
// plants and the four actions in the white sidebar on the right.
ResultScreen {
    id: screen

    sidebar: sidebarView
    background: backgroundView
    gauge: gaugeView.model
    gaugeView: gaugeView

    ScreenshotView {
        id: backgroundView
        objectName: "background"
        anchors.fill: parent
    }
    Rectangle {
        objectName: "dim"
        anchors.fill: parent
        color: Theme.colorPureBlack
        opacity: 0.5
    }

    Column {
        id: ratingBlock
        objectName: "ratingBlock"
        width: Theme.width - sidebarView.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.scale(60)

        Text {
            objectName: "heading"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.horizontalCenter: parent.horizontalCenter
            text: screen.heading
            font: Theme.font(Assets.FONT_GOTHAM_MEDIUM, 50, false, 3)
            color: Theme.colorWhite
        }

        Rating {
            id: gaugeView
            objectName: "gauge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.scale(520)
            height: Theme.scale(520)
            color: screen.gaugeDark ? Theme.colorBlack : Theme.colorWhite
            infoIcon: !screen.gaugeDark
        }

        Row {
            objectName: "legend"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.scale(40)

            LegendButton {
                objectName: "airLegend"
                leftPadding: 0
                legendColor: Theme.colorAirQuality
                picture: "ico-air"
                label: " = AIR QUALITY"
                labelColor: Theme.colorWhite
                onClicked: screen.explainAirQuality()
            }
            LegendButton {
                objectName: "wellbeingLegend"
                leftPadding: 0
                legendColor: Theme.colorWellbeing
                picture: "ico-heart"
                label: " = WELLBEING"
                labelColor: Theme.colorWhite
                onClicked: screen.explainWellbeing()
            }
        }
    }

    ResultSidebarView {
        id: sidebarView
        objectName: "sidebar"
        x: Theme.width - width
        width: sidebarView.WIDTH
        height: screen.height
    }

    Component {
        id: nurseryComponent
        NurseryPopup {
            objectName: "nurseryQuestion"
            onSuccess: screen.nurseryAccepted()
            onCancel: screen.nurseryDeclined()
        }
    }
    Component {
        id: restartComponent
        WarningPopup {
            id: warning
            objectName: "restartWarning"
            swapButtons: true
            yesLabel: "Start again"
            noLabel: "Go back"
            noIcon: "btn-back"
            onSuccess: { warning.dismiss(true); screen.restartAccepted() }
            onCancel: warning.dismiss(true)
        }
    }
    Component {
        id: mailComponent
        DownloadPopup {
            id: mailForm
            objectName: "mailForm"
            Component.onCompleted: screen.attachMailForm(mailForm.form)
            onEventClosePopup: screen.mailFormClosed()
            // Closed without a success: its confirmation is never shown.
            Component.onDestruction: if (mailForm.confirmationPopup && !mailForm.confirmationPopup.visible) mailForm.confirmationPopup.destroy()
        }
    }
    Component {
        id: confirmationComponent
        ConfirmationPopup {
            id: confirmation
            objectName: "confirmation"
            hasStartOverButton: true
            message: screen.confirmationMessage
            onStartOverTriggered: { confirmation.dismiss(true); screen.startOverTriggered() }
        }
    }

    onNurseryQuestionRequested: (nurseryComponent.createObject(screen) as NurseryPopup).open()
    onRestartWarningRequested: (restartComponent.createObject(screen) as WarningPopup).open()
    onMailFormRequested: (mailComponent.createObject(screen, { confirmationPopup: confirmationComponent.createObject(screen) }) as DownloadPopup).open()
    onGaugePopupCloseRequested: gaugeView.close()
}
