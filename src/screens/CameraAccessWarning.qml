import QtQuick
import Verdanta

// The question that offers the device settings after the camera was refused.
// YES leaves it open, as the user comes back from the settings to it.
WarningPopup {
    onCancel: dismiss(true)
}
