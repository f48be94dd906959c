#!/usr/bin/env python3
"""Writes the DXF drawing of each position with vrk-report and reads it back
with ezdxf: the audit must find no error, the handles must run 1..n, and the
drawing must hold lines (outlines) and, for a complete design, circles
(dimension markers). With --png DIR each drawing is also rendered to a PNG
by ezdxf's drawing add-on, to look at.

  check_dxf.py VRK_REPORT OUT_DIR POSITION.txt... [--png DIR]

Exits 77 (skipped) when ezdxf is not installed.
"""
import os
import subprocess
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed; skipped")
    sys.exit(77)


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


def main(argv):
    png_dir = None
    if "--png" in argv:
        i = argv.index("--png")
        png_dir = argv[i + 1]
        del argv[i:i + 2]
        os.makedirs(png_dir, exist_ok=True)
    tool, out_dir, positions = argv[1], argv[2], argv[3:]
    os.makedirs(out_dir, exist_ok=True)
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
        problems = [str(e.message) for e in auditor.errors]
        entities = list(doc.modelspace())
        handles = [int(e.dxf.handle) for e in entities]
        kinds = {e.dxftype() for e in entities}
        with open(out, "rb") as f:
            raw = f.read()
        tail = raw.split(b"\r\n")[-4:]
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
        # Texts are Windows-1252: no UTF-8 diameter sign or umlaut.
        if any(seq in raw for seq in (b"\xc3\x98", b"\xc3\xbc", b"\xc3\xa4", b"\xc3\xb6")):
            print(f"{name}: UTF-8 bytes in a text")
            failures += 1
        if problems:
            print(f"{name}: audit errors: {problems}")
            failures += 1
        if handles != list(range(1, len(handles) + 1)):
            print(f"{name}: handles do not run 1..{len(handles)}")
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
