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

    // Tab reaches it on a desktop; Space presses it (the template's own),
    // Enter too. A screen reader's press runs onPressAction only.
    focusPolicy: Qt.TabFocus
    background: null
    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    FocusRing { shown: control.visualFocus }
}
