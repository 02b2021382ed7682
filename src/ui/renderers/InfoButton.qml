import QtQuick
import Verdanta

// A plant row's information button: the "i" with a touch area a hit margin
// larger than the picture on every side.
PictureButton {
    objectName: "infoButton"
    picture: "btn-i"
    hitMargin: Theme.buttonHitArea()
}
