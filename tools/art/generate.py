#!/usr/bin/env python3
"""Writes assets/art/. Each module in families/ yields (name, Picture) pairs from `pictures()`."""

import importlib
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
ART = HERE.parent.parent / "assets" / "art"


def main():
    written = set()
    for module in sorted((HERE / "families").glob("*.py")):
        for name, picture in importlib.import_module(f"families.{module.stem}").pictures():
            file = ART / f"{name}.svg"
            if file in written:
                raise SystemExit(f"{name} is drawn twice")
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(picture.text())
            written.add(file)
    for stale in set(ART.rglob("*.svg")) - written:
        stale.unlink()
    print(f"{len(written)} pictures")


if __name__ == "__main__":
    main()
