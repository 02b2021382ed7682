pragma ComponentBehavior: Bound

import QtQuick
import Verdanta
import Qt5Compat.GraphicalEffects

// A soft glow hugging the glyphs, dark by default, so that a light title or
// icon reads over bright photos (a light one lets a dark icon read over dark
// ones). Use as `layer.enabled: true; layer.effect: TitleShadow {}`.
Glow {
    // At least a few points, or small screens lose it in the edges of the glyphs.
    radius: Math.max(Theme.scale(Theme.titleShadowRadius), 5)
    samples: 2 * radius + 1
    spread: 0.8
    color: Theme.titleShadowColor
    transparentBorder: true
}
