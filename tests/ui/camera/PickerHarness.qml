import QtQuick
import Verdanta.App

// The root view's picture dialog alone, in a window of its own.
Item {
    width: 960
    height: 540

    PhotoPickerDialog {
        objectName: "photoPicker"
    }
}
