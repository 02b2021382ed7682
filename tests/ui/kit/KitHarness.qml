pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// The kit's controls side by side, for tests and for a look at them.
Rectangle {
    id: root
    width: Theme.width
    height: Theme.height
    color: "#9db68c"

    property alias plainButton: plainButton
    property alias sendButton: sendButton
    property alias emailField: emailField
    property alias consent: consent
    property alias slider: slider
    property alias legend: legend

    Column {
        x: Theme.scale(80)
        y: Theme.scale(80)
        spacing: Theme.scale(40)

        BaseButton { id: plainButton; objectName: "plainButton" }
        Row {
            spacing: Theme.scale(40)
            RoundedButton { id: sendButton; label: "Send it"; picture: "btn-tick"; pictureTint: Theme.colorBlack }
            RoundedButton { label: "Go back"; uppercase: true; color: Theme.colorBlack; labelColor: "#ffffff"; picture: "btn-back"; pictureTint: "#ffffff" }
            RoundedButton { label: "Disabled"; uppercase: true; isEnabled: false }
        }
        Rectangle {
            width: emailField.width + Theme.scale(80)
            height: emailField.height + Theme.scale(80)
            FormTextField {
                id: emailField
                x: Theme.scale(40); y: Theme.scale(40)
                icon: "btn-tick"
                prompt: "Your e-mail"
                rules: [ LengthRule { minimum: 1; maximum: 255 }, EmailRule {} ]
            }
        }
        Row {
            spacing: Theme.scale(40)
            BrightnessSlider { id: slider; startValue: 0.2 }
            LegendIcon { id: legend; size: 80; color: "#a9a335"; icon: "ico-heart" }
        }
        FormCheckbox {
            id: consent
            width: Theme.scale(1000)
            required: true
            label: "I have read the <a href='https://verdanta.example/privacy/'>privacy notice</a>."
        }
    }

    Component { id: warningComponent; WarningPopup {} }
    Component { id: descriptionComponent; DescriptionPopup {} }

    function openWarning(props) { return warningComponent.createObject(root, props) }
    function openDescription(props) { return descriptionComponent.createObject(root, props) }
}
