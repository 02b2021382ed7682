pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// A consent check box: the whole label is touchable; a required box left
// unchecked turns its icon and label red when validated.
Rectangle {
    id: box

    property bool checked: false
    property bool required: false
    property string label
    property alias hasError: ruleSet.hasError
    readonly property color currentColor: hasError ? Theme.colorRed : Theme.colorPureBlack
    // The label's red is darkened so that the small text still reads.
    readonly property color textColor: hasError ? Theme.colorErrorText : Theme.colorPureBlack

    signal changed()

    function toggle() { box.checked = !box.checked; box.changed() }

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: box.label.replace(/<[^>]*>/g, "")
    Accessible.checkable: true
    Accessible.checked: box.checked
    Accessible.focusable: true
    Accessible.onPressAction: box.toggle()
    Accessible.onToggleAction: box.toggle()
    Keys.onSpacePressed: box.toggle()
    Keys.onReturnPressed: box.toggle()
    Keys.onEnterPressed: box.toggle()

    FocusRing { shown: box.activeFocus }

    function isValid() { return ruleSet.checkRequired(box.required, box.checked) }

    RuleSet { id: ruleSet }

    color: Theme.colorWhite
    implicitWidth: row.implicitWidth + 2 * Theme.scale(40)
    implicitHeight: row.implicitHeight + 2 * Theme.scale(40)

    Row {
        id: row
        x: Theme.scale(40)
        y: Theme.scale(40)
        spacing: Theme.scale(30)

        AssetImage {
            name: box.checked ? "ico-checkbox-checked" : "ico-checkbox"
            width: implicitWidth
            height: implicitHeight
            tint: box.currentColor
        }
        HtmlText {
            width: box.width > 0 ? box.width - 2 * Theme.scale(40) - x : implicitWidth
            text: box.label
            Accessible.ignored: true
            font: Theme.font(Assets.FONT_GOTHAM_BOOK, 28, false, 2)
            color: box.textColor
        }
    }

    TapHandler {
        onTapped: box.toggle()
    }
}
