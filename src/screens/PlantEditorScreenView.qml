import QtQuick
import Verdanta
import Verdanta.Screens

// The editor: the photo fills the screen; the add buttons on the right, the
// brightness slider at the top, the gauge with its tooltip bottom left and
// "I'M DONE" bottom right; the side lists over everything but the header.
// A double tap slides the buttons off the screen and back. Leaving backwards
// with items on the photo asks first.
PlantEditorScreen {
    id: screen

    // Where the gauge's box sits while the buttons are shown.
    readonly property int ratingShownX: Theme.scale(-100 + Theme.sideOffset())

    dropArea: area
    plantsOverlay: plantsOverlayView
    objectsOverlay: objectsOverlayView
    gauge: gaugeView.model
    tooltip: tooltipView.model

    component AddButton: AssetImage {
        id: addButton
        signal touched()
        property bool slides: false
        readonly property int hitMargin: Theme.buttonHitArea()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.focusable: true
        Accessible.onPressAction: addButton.touched()
        Keys.onReturnPressed: addButton.touched()
        Keys.onEnterPressed: addButton.touched()
        Keys.onSpacePressed: addButton.touched()
        FocusRing { shown: addButton.activeFocus }
        width: implicitWidth
        height: implicitHeight
        opacity: touchArea.pressed ? 0.6 : 1
        Behavior on x {
            enabled: addButton.slides
            NumberAnimation { duration: 300 }
        }
        // Every touch event counts, not only a completed tap.
        MouseArea {
            id: touchArea
            anchors.fill: parent
            anchors.margins: -addButton.hitMargin / 2
            onPressed: addButton.touched()
            onPositionChanged: addButton.touched()
            onReleased: addButton.touched()
        }
    }

    DropAreaView {
        id: area
        objectName: "dropArea"
        anchors.fill: parent
        photoSource: screen.photoSource
        keepClear: [addPlants, addObjects, slider, ratingBox, continueButton, historyButtons]
    }

    AddButton {
        id: addPlants
        objectName: "addPlantsButton"
        name: "btn-add-plants"
        Accessible.name: "Add plants"
        x: screen.buttonsShown ? Theme.width - width - Theme.scale(76) : Theme.width + width
        y: Theme.scale(76)
        slides: screen.buttonsToggled
        onTouched: screen.addPlantsTouched()
    }
    AddButton {
        id: addObjects
        objectName: "addObjectsButton"
        name: "btn-add-items"
        Accessible.name: "Add objects"
        x: screen.buttonsShown ? Theme.width - width - Theme.scale(76) : Theme.width + width
        y: Theme.scale(380)
        slides: screen.buttonsToggled
        onTouched: screen.addObjectsTouched()
    }

    BrightnessSlider {
        id: slider
        objectName: "brightness"
        x: (Theme.width - width) / 2
        y: screen.buttonsShown ? Theme.scale(55) : -height - Theme.scale(10)
        startValue: screen.startBrightness
        opacity: screen.sliderShown ? 1 : 0
        visible: opacity > 0
        onChange: screen.brightnessChanged(slider.value)
        Connections {
            target: screen
            function onBrightnessRestored(value: real) { slider.restore(value) }
        }
        onMoved: screen.brightnessMoved()
        Behavior on opacity { NumberAnimation { duration: 600 } }
        Behavior on y {
            enabled: screen.buttonsToggled
            NumberAnimation { duration: 300 }
        }
    }

    Loader {
        objectName: "legend"
        active: screen.legendShown
        x: Theme.width - Theme.scale(360) - width
        y: Theme.scale(100)
        sourceComponent: legendComponent
    }
    Component {
        id: legendComponent
        AddPlantLegend {}
    }

    Item {
        id: ratingBox
        objectName: "ratingContainer"
        width: ratingBackground.width
        height: ratingBackground.height
        x: screen.buttonsShown ? screen.ratingShownX : -width
        y: Theme.height - height
        Behavior on x {
            enabled: screen.buttonsToggled
            NumberAnimation { duration: 300 }
        }

        AssetImage {
            id: ratingBackground
            name: "bg-rating-small"
            width: implicitWidth
            height: implicitHeight
        }
        Rating {
            id: gaugeView
            objectName: "gauge"
            width: Theme.scale(300)
            height: Theme.scale(300)
            x: parent.width - width - Theme.scale(20)
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    tooltipHome: Qt.rect(screen.ratingShownX + ratingBox.width + Theme.scale(30),
                         ratingBox.y + (ratingBox.height - tooltipView.height) / 2,
                         tooltipView.width, tooltipView.height)

    RatingTooltip {
        id: tooltipView
        objectName: "tooltip"
        x: screen.tooltipPosition.x
        y: screen.buttonsShown ? screen.tooltipPosition.y : Theme.height + width
        Behavior on y {
            enabled: screen.buttonsToggled
            NumberAnimation { duration: 300 }
        }
    }

    RoundedButton {
        id: continueButton
        objectName: "continueButton"
        x: Theme.width - width - Theme.scale(30 + Theme.sideOffset())
        y: screen.buttonsShown ? Theme.height - height - Theme.scale(30) : Theme.height + height - Theme.scale(10)
        label: "I'M DONE"
        picture: "btn-tick"
        pictureTint: Theme.colorBlack
        opacity: screen.continueShown ? 1 : 0
        visible: opacity > 0
        onClicked: screen.done()
        Behavior on opacity { NumberAnimation { duration: 600 } }
        Behavior on y {
            enabled: screen.buttonsToggled
            NumberAnimation { duration: 300 }
        }
    }

    // Undo and redo, just above "I'M DONE" and right-aligned with it (the
    // tooltip leaves no room at its side on a phone); shown with it, or as
    // soon as there is a step to take back, dimmed while there is nothing to take.
    Row {
        id: historyButtons
        objectName: "historyButtons"
        x: continueButton.x + continueButton.width - width + undoButton.hitMargin / 2
        y: continueButton.y - height + undoButton.hitMargin / 2 - Theme.scale(10)
        opacity: screen.continueShown || screen.canUndo || screen.canRedo ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 600 } }

        PictureButton {
            id: undoButton
            objectName: "undoButton"
            picture: "btn-undo"
            // A tight pair: each touch area a little larger than its picture.
            hitMargin: Theme.scale(30)
            enabled: screen.canUndo
            opacity: enabled ? 1 : 0.4
            onClicked: screen.undo()
        }
        PictureButton {
            objectName: "redoButton"
            picture: "btn-redo"
            hitMargin: Theme.scale(30)
            enabled: screen.canRedo
            opacity: enabled ? 1 : 0.4
            onClicked: screen.redo()
        }
    }
    Shortcut {
        sequences: ["Ctrl+Z"]
        onActivated: screen.undo()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z"]
        onActivated: screen.redo()
    }

    Component {
        id: leaveComponent
        WarningPopup {
            id: leaveWarning
            required property PlantEditorScreen editor
            objectName: "leaveWarning"
            swapButtons: true
            yesLabel: "Leave"
            yesIcon: "btn-back"
            noLabel: "Keep styling"
            noIcon: "btn-tick"
            onSuccess: { leaveWarning.editor.resumeGoingBack(); leaveWarning.dismiss(true) }
            onCancel: leaveWarning.dismiss(true)
            // Kept styling, by its button or the close cross.
            onEventClosePopup: leaveWarning.editor.cancelGoingBack()
        }
    }
    onLeaveQuestionRequested: message => (leaveComponent.createObject(screen, { editor: screen, message: message }) as WarningPopup).open()

    SidebarOverlayView {
        id: plantsOverlayView
        objectName: "plantsOverlay"
        type: plantsOverlayView.TYPE_PLANTS
    }
    SidebarOverlayView {
        id: objectsOverlayView
        objectName: "objectsOverlay"
        type: objectsOverlayView.TYPE_OBJECTS
    }
}
