import QtQuick
import Verdanta

// A plant row's information button: the "i" with a touch area a hit margin
// larger than the picture on every side.
PictureButton {
    // The plant or object the information is about.
    property string subject

    objectName: "infoButton"
    Accessible.name: "Information about " + subject
    picture: "btn-i"
    hitMargin: Theme.buttonHitArea()
}
