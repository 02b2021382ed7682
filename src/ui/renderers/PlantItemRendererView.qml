import QtQuick
import Verdanta

// A side-list row: the picture on the left, the caption, and the information
// button at the far right; with a counter, the count sits left of the picture.
PlantItemRenderer {
    id: row

    readonly property int padding: Theme.scale(row.TOP_PADDING)

    implicitHeight: Math.max(picture.height, caption.implicitHeight) + 2 * padding
    delimiterColor: Theme.colorGray
    Accessible.role: Accessible.ListItem
    Accessible.name: row.showCounter ? row.counterText + " " + row.name : row.name
    accessoryComponent: Component { InfoButton {} }
    avatarComponent: Component { PlantDragAvatar {} }

    onAccessoryChanged: if (accessory) { accessory.parent = accessorySlot; accessory.anchors.centerIn = accessorySlot; (accessory as InfoButton).subject = Qt.binding(() => row.name) }
    onInfoRequested: (title, description, picture) => infoPopup.createObject(row, { title: title, description: description, picture: picture }).open()

    Rectangle {
        anchors.fill: parent
        color: Theme.colorWhite
    }

    Text {
        objectName: "counter"
        visible: row.showCounter
        width: Theme.scale(row.leftPadding)
        height: row.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: row.counterText
        Accessible.ignored: true
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 32)
        color: Theme.colorPureBlack
    }

    VisibleCentre {
        id: drawn
        source: row.pictureSource
    }

    Image {
        id: picture
        objectName: "picture"
        x: Theme.scale(row.leftPadding)
        anchors.verticalCenter: parent.verticalCenter
        // What is drawn sits level with the caption, not the transparent box.
        anchors.verticalCenterOffset: -drawn.offset.y * paintedHeight
        width: Theme.scale(row.pictureWidth)
        height: Theme.scale(row.pictureHeight)
        source: row.pictureSource
        sourceSize.width: width
        sourceSize.height: height
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        smooth: true
        onStatusChanged: if (status === Image.Error) row.reportMissingPicture()
    }

    HtmlText {
        id: caption
        objectName: "caption"
        anchors.left: picture.right
        anchors.leftMargin: Theme.scale(row.PICTURE_PADDING)
        anchors.right: accessorySlot.left
        // A long caption wraps short of the "i" by the gap it keeps from the picture.
        anchors.rightMargin: row.accessory ? Theme.scale(row.PICTURE_PADDING) : 0
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
        Accessible.ignored: true
        font: Theme.font(Assets.FONT_GOTHAM_BOOK, 32)
        color: Theme.colorBlack
        lineHeight: 1.15
    }

    Item {
        id: accessorySlot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.accessory ? (Assets.revision, Assets.textureWidth("btn-i")) : 0
        height: parent.height
    }

    Rectangle {
        objectName: "delimiter"
        visible: row.hasDelimiter
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.scale(row.DELIMITER_HEIGHT)
        color: row.delimiterColor
    }

    Component {
        id: infoPopup
        DescriptionPopup {
            id: popup
            property url picture
            iconDrawnOffset: infoDrawn.offset
            iconPaintedHeight: infoPicture.paintedHeight

            VisibleCentre {
                id: infoDrawn
                source: popup.picture
            }
            icon: Image {
                id: infoPicture
                width: Theme.scale(370)
                height: Theme.scale(600)
                source: popup.picture
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                smooth: true
            }
        }
    }
}
