pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Verdanta

// The light-level picker: a black pill that opens a callout of filters below
// it. The callout closes when a touch begins outside it or a filter is chosen.
Item {
    id: picker

    required property EditorSidebar sidebar
    readonly property alias callout: callout
    readonly property real arrowWidth: Assets.revision, Assets.textureWidth("bg-callout-arrow")
    readonly property real arrowHeight: Assets.revision, Assets.textureHeight("bg-callout-arrow")

    implicitWidth: button.width
    implicitHeight: button.height

    RoundedButton {
        id: button
        objectName: "filterButton"
        width: picker.sidebar.filterButtonWidth
        designPadding: 20
        color: Theme.colorBlack
        labelColor: Theme.colorWhite
        label: picker.sidebar.filterLabel
        labelFont: Theme.font(Assets.FONT_GOTHAM, 33, false, 2)
        picture: "btn-dropdown"
        iconPosition: "right"
        // While the callout shows, a press on the button only closes it.
        enabled: !callout.visible
        onClicked: callout.open()
    }

    T.Popup {
        id: callout
        objectName: "filterCallout"
        y: button.height + Theme.scale(12)
        x: (button.width - width) / 2
        width: button.width + Theme.scale(40) + (Assets.revision, Assets.textureWidth("btn-dropdown"))
        topPadding: Theme.scale(44) + picker.arrowHeight
        bottomPadding: Theme.scale(44)
        leftPadding: Theme.scale(44)
        rightPadding: Theme.scale(44)
        closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

        background: Item {
            AssetImage {
                x: (parent.width - width) / 2
                name: "bg-callout-arrow"
                width: implicitWidth
                height: implicitHeight
                tint: Theme.colorBlack
            }
            NineSliceImage {
                y: picker.arrowHeight - 1
                width: parent.width
                height: parent.height - y
                name: "bg-rounded"
                tint: Theme.colorBlack
            }
            layer.enabled: true
            layer.effect: ThemeShadow {}
        }

        contentItem: Column {
            Repeater {
                model: picker.sidebar.filters
                delegate: FilterItemRendererView {
                    required property QtObject record
                    required property int index
                    objectName: "filter-" + index
                    width: callout.availableWidth
                    filter: record
                    hasDelimiter: index < picker.sidebar.filters.count - 1
                    onChosen: { picker.sidebar.chooseFilter(index); callout.close() }
                }
            }
        }
    }
}
