import QtQuick
import Verdanta

// The editor's two side lists over a blank room, and a counted list as the
// result screen shows it; overlays are made on request so that each test
// starts from a freshly built panel.
Item {
    id: root
    width: Theme.width
    height: Theme.height

    property alias resultList: resultList
    // Taps that got through to the photo under the overlays.
    property int photoTaps: 0

    Image {
        anchors.fill: parent
        source: Assets.imageSource("assets/images/blanks/" + Theme.assetScale + "x/blank-room_indoor.jpg")
        fillMode: Image.PreserveAspectCrop
        MouseArea {
            anchors.fill: parent
            onClicked: root.photoTaps++
        }
    }

    PlantsListView {
        id: resultList
        objectName: "resultList"
        visible: false
        width: root.width / 2
        height: root.height
        draggable: false
        stripped: false
        hasCounter: true
    }

    Component { id: overlayComponent; SidebarOverlayView {} }

    function makeOverlay(type) { return overlayComponent.createObject(root, { type: type }) }
}
