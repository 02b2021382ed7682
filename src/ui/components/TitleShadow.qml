pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Qt5Compat.GraphicalEffects

// A soft dark glow hugging the glyphs, so that a light title reads over
// bright photos. Use as `layer.enabled: true; layer.effect: TitleShadow {}`.
Glow {
    radius: Theme.scale(Theme.titleShadowRadius)
    samples: 2 * radius + 1
    spread: 0.35
    color: Theme.titleShadowColor
    transparentBorder: true
}
