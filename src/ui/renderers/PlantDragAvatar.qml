import QtQuick
import Verdanta

// The half-transparent picture that follows the finger during a drag, in the
// box of a placed item's picture.
Image {
    property url picture

    width: 2 * Theme.scale(137)
    height: 2 * Theme.scale(172)
    source: picture
    sourceSize.width: width
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
    opacity: 0.5
    smooth: true
}
