pragma ComponentBehavior: Bound

import QtQuick
import Verdanta

// An underlined text field with an icon and an error state: the line and the
// icon turn red while the field's rules fail.
Item {
    id: field

    property string icon
    property string prompt
    property alias text: input.text
    property alias input: input
    property alias rules: ruleSet.rules
    property alias hasError: ruleSet.hasError
    readonly property string shownPrompt: prompt.toUpperCase()
    readonly property color stateColor: hasError ? Theme.colorRed : Theme.colorBlack

    // Re-validates on every call and updates the error state.
    function isValid() { return ruleSet.check(input.text) }

    RuleSet { id: ruleSet }

    width: Theme.scale(706)
    implicitHeight: Math.max(iconImage.height, input.implicitHeight) + Theme.scale(18)

    AssetImage {
        id: iconImage
        x: Theme.scale(10)
        anchors.bottom: line.top
        anchors.bottomMargin: Theme.scale(18)
        name: field.icon
        width: implicitWidth
        height: implicitHeight
        tint: field.stateColor
    }

    TextInput {
        id: input
        anchors.left: iconImage.right
        anchors.leftMargin: Theme.scale(30)
        anchors.right: parent.right
        anchors.bottom: line.top
        anchors.bottomMargin: Theme.scale(18)
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 38)
        color: Theme.colorBlack
        clip: true
        selectByMouse: true
        inputMethodHints: Qt.ImhNoPredictiveText
        activeFocusOnTab: true
        Accessible.name: field.prompt
        Accessible.description: field.hasError ? "Please check this field" : ""

        Text {
            anchors.fill: parent
            visible: input.text === "" && !input.activeFocus
            text: field.shownPrompt
            Accessible.ignored: true
            font: input.font
            color: Theme.colorPrompt
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: line
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: field.hasError ? Theme.colorRed : Theme.colorFieldLine
    }

    FocusRing { shown: input.activeFocus }
}
