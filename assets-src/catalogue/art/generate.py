"""Writes the SVG source of every catalogue picture.

    generate.py <out dir> [name ...]

<out dir>/plants/<file>.svg and <out dir>/objects/<file>.svg, one per entry of
the PLANTS and OBJECTS tables; the names are the catalogue's `file` columns
without their extension. With names, only those pictures are written (for
trying out a drawing)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from objects import OBJECTS  # noqa: E402
from plants import PLANTS  # noqa: E402


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    out = argv[1]
    only = set(argv[2:])
    written = 0
    for folder, table in (("plants", PLANTS), ("objects", OBJECTS)):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        if not only:
            # Pictures dropped from the tables must not linger in the output.
            for old in os.listdir(os.path.join(out, folder)):
                if old.endswith(".svg") and old[:-4] not in table:
                    os.remove(os.path.join(out, folder, old))
        for name, draw in sorted(table.items()):
            if only and name not in only:
                continue
            svg = draw(name)
            path = os.path.join(out, folder, name + ".svg")
            # Rewrite only on change so the render step can skip untouched builds.
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if old != svg:
                with open(path, "w", encoding="utf-8") as fh:
                    fh.write(svg)
            written += 1
    if only and written != len(only):
        sys.stderr.write("generate.py: unknown picture names in %s\n" % sorted(only))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
