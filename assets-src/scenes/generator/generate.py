"""Writes every scene as an SVG document plus scenes.json, the manifest the
scene build tool reads (floor polygons, plant spots, pictures to make).

    python3 generate.py [--marks]   (run from anywhere; writes next to this folder)

--marks also writes <scene>.marks.svg with the floor band and spots drawn in,
for checking placements by eye; those files are not committed.
"""

import json
import os
import sys

import indoor
import outdoor

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

# Pictures of the interface made from the scenes. Tiles are half the 1920-unit
# canvas wide and its full 16:9 height; crops are in 2x pixels.
PICTURES = [
    {"name": "bg-style-space", "scene": "living-room", "crop": [300, 0, 960, 1080]},
    {"name": "bg-rate-space", "scene": "home-office", "crop": [560, 0, 960, 1080]},
    {"name": "bg-indoor", "scene": "bedroom", "crop": [420, 0, 960, 1080]},
    {"name": "bg-outdoor", "scene": "garden-terrace", "crop": [420, 0, 960, 1080]},
]
# The room each look of the shipped catalogue is photographed in, by its file
# name. Looks not listed get a room by their keywords and space.
LOOK_SCENES = {
    "urban-jungle": "living-room",
    "mediterranean-terrace": "balcony",
    "desert-modern": "living-room",
    "nordic-calm": "bedroom",
    "tropical-retreat": "garden-terrace",
    "kitchen-garden": "kitchen",
    "shady-courtyard": "courtyard",
    "zen-garden": "bedroom",
    "green-office": "home-office",
}
BLANKS = [
    {"name": "blank-room_indoor", "scene": "living-room"},
    {"name": "blank-room_outdoor", "scene": "courtyard"},
]


def marks(room):
    m = room.manifest()
    extra = ['<polygon points="%s" fill="#ff00ff" fill-opacity="0.18" stroke="#ff00ff" stroke-width="3"/>'
             % " ".join("%s,%s" % tuple(p) for p in m["floor"])]
    for s in m["spots"]:
        h = s["maxHeight"] * (s["y"] - m["horizon"]) / m["eyeHeight"]
        extra.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" stroke="#00c" stroke-width="3"/>'
                     % (s["x"] - h * 0.2, s["y"] - h, h * 0.4, h))
        extra.append('<circle cx="%.1f" cy="%.1f" r="8" fill="#00c"/>' % (s["x"], s["y"]))
    svg = room.c.svg(room.name)
    return svg.replace("</svg>", "\n".join(extra) + "\n</svg>")


def main():
    want_marks = "--marks" in sys.argv
    only = [a for a in sys.argv[1:] if not a.startswith("--")]
    scenes = []
    for cls in indoor.ALL + outdoor.ALL:
        room = cls().build()
        scenes.append(room.manifest())
        if only and room.name not in only:
            continue
        with open(os.path.join(OUT, room.name + ".svg"), "w") as f:
            f.write(room.c.svg(room.name))
        if want_marks:
            os.makedirs(os.path.join(OUT, "marks"), exist_ok=True)
            with open(os.path.join(OUT, "marks", room.name + ".svg"), "w") as f:
                f.write(marks(room))
    manifest = {"canvas": [1920, 1080], "scenes": scenes, "pictures": PICTURES, "blanks": BLANKS,
                "lookScenes": LOOK_SCENES}
    with open(os.path.join(OUT, "scenes.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
