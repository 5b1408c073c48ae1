#!/usr/bin/env python3
"""Writes every SVG picture sheet of murko into assets/pictures/ and the resource file that embeds them.

Run it from anywhere: python3 tools/art/make_pictures.py. It only needs Python's standard library,
and it draws the same pictures every time (the few random touches use fixed seeds)."""
import pathlib
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import panels  # noqa: E402
import symbols  # noqa: E402
from svg import Sheet  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "pictures"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    symbols.build(Sheet, OUT)
    panels.build(Sheet, OUT)
    sheets = sorted(p.name for p in OUT.glob("*.svg"))
    files = "\n".join(f"    <file>{name}</file>" for name in sheets)
    (OUT / "pictures.qrc").write_text(f'<RCC>\n  <qresource prefix="/pictures">\n{files}\n  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
