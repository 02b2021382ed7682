import QtQuick
import Verdanta
import Verdanta.Screens

// The first screen: the logo wipe in the middle and one line of news below.
LoadingScreen {
    id: screen

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.colorForest }
            GradientStop { position: 1; color: Theme.colorForestDark }
        }
    }

    // The logo and the news line follow the first frame.
    Loader {
        anchors.fill: parent
        active: screen.firstFrameShown
        sourceComponent: decoration
        onLoaded: (item as LoadingScreenDecoration).screen = screen
    }

    Component {
        id: decoration
        LoadingScreenDecoration {}
    }
}
