pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Verdanta.Screens

// Three columns, one per plant size, each with its help, picture and counter.
ChoosePlantsScreen {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Theme.colorWhite
    }

    Row {
        objectName: "columns"
        anchors.centerIn: parent

        Repeater {
            model: screen.columns
            delegate: Row {
                id: column
                required property var modelData
                required property int index
                readonly property string sizeName: String(column.modelData.title).toLowerCase()

                Rectangle {
                    objectName: "rule-" + column.modelData.key
                    visible: column.index > 0
                    width: Theme.scale(3)
                    height: Theme.scale(655)
                    color: Theme.colorGray
                }

                // Laid out by what shows: the title's touch area and the
                // buttons' hit margins reach past the column without moving it.
                Item {
                    id: cell
                    objectName: "column-" + column.modelData.key
                    width: Theme.scale(666)
                    height: Theme.scale(655)

                    BaseButton {
                        objectName: "help-" + column.modelData.key
                        width: parent.width
                        height: Math.max(Theme.scale(130), titleRow.implicitHeight)
                        y: -(height - titleRow.height) / 2
                        onClicked: screen.help(column.modelData.key)
                        Accessible.name: "What " + column.sizeName + " means"
                        Row {
                            id: titleRow
                            objectName: "title-" + column.modelData.key
                            anchors.centerIn: parent
                            spacing: Theme.scale(20)
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: column.modelData.title
                                font: Theme.font(Assets.FONT_GOTHAM, 43, true, 4)
                                color: Theme.colorBlack
                            }
                            AssetImage {
                                objectName: "question-" + column.modelData.key
                                anchors.verticalCenter: parent.verticalCenter
                                name: "ico-question"
                                designWidth: 61
                                designHeight: 61
                                width: implicitWidth
                                height: implicitHeight
                            }
                        }
                    }

                    // The picture and the count, in the middle of what the
                    // title and the buttons leave.
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: (titleRow.height - buttons.height + minusButton.hitMargin) / 2
                        spacing: Theme.scale(22)

                        BaseButton {
                            objectName: "picture-" + column.modelData.key
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: cell.width
                            height: plantPicture.height
                            onClicked: screen.help(column.modelData.key)
                            // The title's help again, for a finger: once is
                            // enough for the keyboard and a screen reader.
                            focusPolicy: Qt.NoFocus
                            Accessible.ignored: true
                            AssetImage {
                                id: plantPicture
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: column.modelData.picture
                                width: implicitWidth
                                height: implicitHeight
                            }
                        }

                        Text {
                            objectName: "count-" + column.modelData.key
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: String(screen.counts[column.modelData.key])
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text + " " + column.sizeName + (text === "1" ? " plant" : " plants")
                            font: Theme.font(Assets.FONT_GOTHAM, 72, true)
                            color: Theme.colorBlack
                        }
                    }

                    // The pictures sit 76 apart on the column's bottom edge.
                    Row {
                        id: buttons
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - height + minusButton.hitMargin / 2
                        height: minusButton.height
                        spacing: Theme.scale(76) - minusButton.hitMargin
                        readonly property real buttonWidth: Assets.revision, Assets.textureWidth("btn-add", 0, false)
                        PictureButton {
                            id: minusButton
                            objectName: "minus-" + column.modelData.key
                            picture: "btn-remove"
                            designWidth: buttons.buttonWidth
                            hitMargin: Theme.scale(40)
                            enabled: screen.minusEnabled[column.modelData.key]
                            opacity: enabled ? 1 : 0.4
                            Accessible.name: "Fewer " + column.sizeName + " plants"
                            onClicked: screen.minus(column.modelData.key)
                        }
                        PictureButton {
                            objectName: "plus-" + column.modelData.key
                            picture: "btn-add"
                            designWidth: buttons.buttonWidth
                            hitMargin: Theme.scale(40)
                            Accessible.name: "More " + column.sizeName + " plants"
                            onClicked: screen.plus(column.modelData.key)
                        }
                    }
                }
            }
        }
    }

    RoundedButton {
        objectName: "rateButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.scale(32 + Theme.sideOffset())
        anchors.bottomMargin: Theme.scale(32)
        label: "RATE MY SPACE!"
        picture: "btn-leafs"
        onClicked: screen.rate()
    }

    onHelpRequested: column => helpComponent.createObject(screen, { size: column }).open()

    Component {
        id: helpComponent
        DescriptionPopup {
            id: helpPopup
            property var size
            title: size ? size.title : ""
            description: size ? size.help : ""
            iconDrawnOffset: (Assets.revision, Assets.drawnOffset(helpPopup.size ? helpPopup.size.picture : ""))
            icon: AssetImage {
                name: helpPopup.size ? helpPopup.size.picture : ""
                width: implicitWidth
                height: implicitHeight
            }
        }
    }
}
