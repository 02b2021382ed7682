pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Qt5Compat.GraphicalEffects

// The theme's drop shadow: a faint black halo around the shape.
// Use as `layer.enabled: true; layer.effect: ThemeShadow {}`.
DropShadow {
    horizontalOffset: 0
    verticalOffset: 0
    radius: Theme.shadowRadius * 2
    samples: 9
    color: Theme.shadowColor
    transparentBorder: true
}
