pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta

// The kit's button. setWidth/setHeight take design units, or points when
// `scaled` is true.
T.AbstractButton {
    id: control

    property bool scaled: false

    function setWidth(value) { width = ButtonSizing.length(control, value) }
    function setHeight(value) { height = ButtonSizing.length(control, value) }

    focusPolicy: Qt.NoFocus
    background: null
}
