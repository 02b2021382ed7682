pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// The looks fill the screen above the toolbar; the look's description sits
// over the photo at the bottom left. The plants popup and the e-mail form
// open over it and go when a look is tried.
LookAndFeelScreen {
    id: screen

    slider: sliderView
    toolbar: toolbarView
    infoBox: infoBoxView

    LooksSliderView {
        id: sliderView
        objectName: "looksSlider"
        width: parent.width
        height: parent.height - Theme.scale(toolbarView.TOOLBAR_HEIGHT)
    }

    InfoBoxView {
        id: infoBoxView
        objectName: "infoBox"
        visible: screen.hasLook
        x: Theme.scale(32 + Theme.sideOffset())
        y: parent.height - height - Theme.scale(toolbarView.TOOLBAR_HEIGHT + 33)
    }

    ToolbarView {
        id: toolbarView
        objectName: "toolbar"
        enabled: screen.hasLook
    }

    Component {
        id: looksWarningComponent
        WarningPopup {}
    }

    Component {
        id: permissionWarningComponent
        CameraAccessWarning {
            onSuccess: screen.openDeviceSettings()
        }
    }

    Component {
        id: plantsPopupComponent
        PlantsPopup {
            id: plantsPopup
            objectName: "plantsPopup"
            plants: screen.popupPlants
            toolbar: ToolbarView {
                objectName: "popupToolbar"
                hasDescription: true
                onTryButtonTriggered: screen.tryLookFromPopup()
                onDownloadTriggered: screen.downloadFromPopup()
            }
            onClosedByCross: screen.plantsPopupClosed()

            Connections {
                target: screen
                function onPopupsDismissRequested() { plantsPopup.dismiss(true) }
            }
        }
    }

    Component {
        id: downloadPopupComponent
        DownloadPopup {
            id: downloadPopup
            objectName: "downloadPopup"
            Component.onCompleted: downloadPopup.form.useLookForm()

            Connections {
                target: screen
                function onPopupsDismissRequested() { downloadPopup.dismiss(true) }
            }
        }
    }

    Component {
        id: confirmationComponent
        ConfirmationPopup {
            message: screen.confirmationMessage
            shareLabel: screen.confirmationShareLabel
        }
    }

    onLooksQueryFailed: message => looksWarningComponent.createObject(screen, { message: message }).open()
    onPermissionWarningRequested: message => permissionWarningComponent.createObject(screen, { message: message }).open()
    onPlantsPopupRequested: (plantsPopupComponent.createObject(screen) as PlantsPopup).open()
    onDownloadPopupRequested: (downloadPopupComponent.createObject(screen, { confirmationPopup: confirmationComponent.createObject(screen) }) as DownloadPopup).open()
}
