#!/usr/bin/env python3
"""Writes the DXF drawing of each position with vrk-report and reads it back
with ezdxf's strict reader: the audit must find no error and fix nothing,
the header must give the version and the Windows-1252 code page, the
texts, as ezdxf takes them in that code page, must hold their umlauts and
diameter signs as such ("für", "Stück", "BQ-1,5-200-Ø102": no escape left
undecoded, no UTF-8 pair read as two characters), the
handles must run 1..n, no line may have length 0, and the drawing must hold
lines (outlines) and, for a complete design, circles (dimension markers).
With --units each position is also drawn in mm, m and inch. With --png DIR
each drawing is also rendered to a PNG by ezdxf's drawing add-on, to look at.

  check_dxf.py VRK_REPORT OUT_DIR POSITION.txt... [--units] [--png DIR]

Exits 77 (skipped) when ezdxf is not installed.
"""
import os
import re
import subprocess
import sys

# The characters above ASCII the drawing's texts hold: umlauts, sharp s,
# the diameter and degree signs.
WRITTEN = set("äöüÄÖÜßØ°")
ESCAPE = re.compile(r"\\[Uu]\+[0-9A-Fa-f]{4}|\\M\+")
DIAMETER = re.compile(r"\dØ\d")
SLEEVE = re.compile(r"BQ-1,5-\d{3}-Ø\d{3}")


def render(doc, png):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

    fig = plt.figure(figsize=(12, 9), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
    fig.savefig(png, facecolor="black")
    plt.close(fig)


# LengthUnit, DisplayPrecision, DisplayDigits of each unit, as the unit
# switch sets them.
UNITS = {"mm": (1, 5, 1), "m": (3, 5, 4), "inch": (4, 5, 2)}


def in_unit(position, out_dir, unit):
    """The position file with the unit's three keys in place of its own."""
    code, precision, digits = UNITS[unit]
    keys = ("LengthUnit=", "DisplayPrecision=", "DisplayDigits=")
    with open(position, encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith(keys)]
    lines += [f"LengthUnit={code}\n", f"DisplayPrecision={precision}\n", f"DisplayDigits={digits}\n"]
    name = os.path.splitext(os.path.basename(position))[0] + "_" + unit + ".txt"
    path = os.path.join(out_dir, name)
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)
    return path


def main(argv):
    try:
        import ezdxf
    except ImportError:
        print("ezdxf is not installed; skipped")
        return 77
    png_dir = None
    units = "--units" in argv
    if units:
        argv.remove("--units")
    if "--png" in argv:
        i = argv.index("--png")
        png_dir = argv[i + 1]
        del argv[i:i + 2]
        os.makedirs(png_dir, exist_ok=True)
    tool, out_dir, positions = argv[1], argv[2], argv[3:]
    os.makedirs(out_dir, exist_ok=True)
    if units:
        positions = positions + [in_unit(p, out_dir, u) for p in positions for u in UNITS]
    failures = 0
    for position in positions:
        name = os.path.splitext(os.path.basename(position))[0]
        out = os.path.join(out_dir, name + ".dxf")
        if os.path.exists(out):
            os.remove(out)
        run = subprocess.run([tool, position, "--dxf", out], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{name}: vrk-report failed: {run.stderr.strip()}")
            failures += 1
            continue
        doc = ezdxf.readfile(out)
        auditor = doc.audit()
        problems = [str(e.message) for e in auditor.errors] + [str(e.message) for e in auditor.fixes]
        if doc.dxfversion != "AC1009" or doc.header.get("$DWGCODEPAGE") != "ANSI_1252":
            print(f"{name}: header {doc.dxfversion} {doc.header.get('$DWGCODEPAGE')}")
            failures += 1
        entities = list(doc.modelspace())
        handles = [int(e.dxf.handle) for e in entities]
        kinds = {e.dxftype() for e in entities}
        with open(out, "rb") as f:
            raw = f.read()
        tail = raw.split(b"\r\n")[-4:]
        # The texts as the reader took them, nothing decoded afterwards.
        texts = [e.dxf.text for e in entities if e.dxftype() == "TEXT"]
        if "CIRCLE" in kinds:
            # A complete design ends with the legend: its title and the pins.
            titles = ("Ergebnisse der Bemessung nach Tragsystem: ", "Sizing results based on supporting system: ")
            if not any(t.startswith(titles) for t in texts):
                print(f"{name}: no legend title")
                failures += 1
            if not any(t.endswith((" Stück", " pieces")) for t in texts):
                print(f"{name}: no pin line in the legend")
                failures += 1
            notes = ("Die Mindestbewehrung für Vorsatz- und Tragschicht", "Please reference the minimum")
            if not any(t.startswith(notes) for t in texts):
                print(f"{name}: no note line, or its umlaut misread")
                failures += 1
        # Every character above ASCII is one the program writes, read as
        # itself: no escape, no UTF-8 pair taken as two characters.
        odd = sorted({c for t in texts for c in t if ord(c) > 0x7F and c not in WRITTEN})
        escaped = [t for t in texts if ESCAPE.search(t)]
        if odd or escaped:
            print(f"{name}: texts misread: {odd} {escaped[:3]}")
            failures += 1
        if "CIRCLE" in kinds:
            bars = [t for t in texts if t.startswith(("Bewehrung: ", "Reinforcement: "))]
            if not all(DIAMETER.search(t) for t in bars):
                print(f"{name}: a bar line without its diameter sign: {bars}")
                failures += 1
            if any("BQ-1,5-" in t for t in texts) and not any(SLEEVE.search(t) for t in texts):
                print(f"{name}: no sleeve-anchor designation with its diameter sign")
                failures += 1
        if problems:
            print(f"{name}: audit errors and fixes: {problems}")
            failures += 1
        if handles != list(range(1, len(handles) + 1)):
            print(f"{name}: handles do not run 1..{len(handles)}")
            failures += 1
        zero = [e.dxf.handle for e in entities if e.dxftype() == "LINE" and e.dxf.start == e.dxf.end]
        if zero:
            print(f"{name}: lines of length 0: {zero}")
            failures += 1
        if "LINE" not in kinds:
            print(f"{name}: no outline")
            failures += 1
        if tail != [b"ENDSEC", b"0", b"EOF", b""]:
            print(f"{name}: does not end with ENDSEC, 0, EOF: {tail}")
            failures += 1
        print(f"{name}: {len(entities)} entities {sorted(kinds)}")
        if png_dir:
            render(doc, os.path.join(png_dir, name + ".png"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
