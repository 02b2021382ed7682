pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Qt5Compat.GraphicalEffects

// A soft pool of shade that a light title sits in, so that it reads over
// bright photos; it eases out to nothing well inside its edges.
RadialGradient {
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.titleScrimColor }
        GradientStop { position: 0.18; color: Theme.titleScrimColor }
        GradientStop { position: 0.3; color: Qt.rgba(0, 0, 0, Theme.titleScrimColor.a * 0.6) }
        GradientStop { position: 0.4; color: Qt.rgba(0, 0, 0, Theme.titleScrimColor.a * 0.22) }
        GradientStop { position: 0.5; color: "transparent" }
    }
}
