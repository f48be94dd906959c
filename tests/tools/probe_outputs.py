#!/usr/bin/env python3
"""Runs vrk-probe over the probe and position fixtures and over random
panels, and keeps each output, so that two builds can be compared output by
output (a change meant to keep every result):

    tests/tools/probe_outputs.py --probe OLD/vrk-probe --out /tmp/before
    tests/tools/probe_outputs.py --probe NEW/vrk-probe --out /tmp/after
    diff -r /tmp/before /tmp/after

For each input NAME the folder gets NAME.out (standard output, the sorted
field lines) and NAME.err (the message boxes and the exit code). The random
panels are the same for the same --seed and --count: lengths 60 to 1500 cm,
sloped tops, ridges, offset facing layers, up to ten openings of each kind
(some over the edges), every anchor system and arrangement, automatic and
entered pin grids, free and fixed raster spacing; their field lines are
kept as NAME.txt beside the outputs.
"""

import argparse
import pathlib
import random
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def r1(rng, lo, hi):
    return round(rng.uniform(lo, hi), 1)


def random_panel(rng):
    lines = []
    add = lambda name, value: lines.append(f"{name}={value}")
    small = rng.random() < 0.12
    length = r1(rng, 40, 160) if small else r1(rng, 100, 1500)
    left = r1(rng, 40, 140) if small else r1(rng, 80, 400)
    right = left if rng.random() < 0.6 else r1(rng, max(40, left - 150), left + 150)
    add("AnchorSystem", rng.choice([1, 2, 3]))
    add("AnchorArrangement", rng.choice([1, 2, 3]))
    if rng.random() < 0.3:
        add("AutoBearingSystem", 0)
    add("PanelLength", length)
    add("HeightLeft", left)
    add("HeightRight", right)
    add("InsulationThickness", rng.choice([6, 8, 10, 12, 14, 16, 18, 20, 24]))
    add("VsThickness", rng.choice([6, 7, 8, 9, 10, 12, 14]))
    add("TsThickness", rng.choice([12, 14, 16, 18, 20]))
    if rng.random() < 0.15:
        add("RidgeInVs", 1)
        add("RidgeInTs", 1)
        add("RidgeX", r1(rng, length * 0.2, length * 0.8))
        add("RidgeHeight", r1(rng, 10, 120))
        add("VsRidgeX", r1(rng, length * 0.2, length * 0.8))
        add("VsRidgeHeight", r1(rng, 10, 120))
    if rng.random() < 0.25:
        for side in ("Left", "Right", "BottomLeft", "BottomRight", "TopLeft", "TopRight"):
            if rng.random() < 0.5:
                add("VsOffset" + side, r1(rng, -20, 30))
    if rng.random() < 0.15:
        add("BottomDetailOn", 1)
        add("BottomDetailE", r1(rng, 1, 6))
        add("BottomDetailF", r1(rng, 4, 12))

    # Pin settings.
    if rng.random() < 0.35:
        add("PinGridMode", 2)
        add("PinGridSize[0]", rng.randint(1, 34))
        add("PinGridSize[1]", rng.randint(1, 34))
    if rng.random() < 0.3:
        add("PinGridAspectCheck", 0)
    if rng.random() < 0.25:
        add("PinGridSpacingMode", 2)
        add("PinGridSpacing", rng.choice([5, 7.5, 10, 12.5, 15, 20, 25]))
        add("PinGridOffset[0]", r1(rng, 0, 10))
        add("PinGridOffset[1]", r1(rng, 0, 10))
    if rng.random() < 0.3:
        add("PinEdgeDistance[0]", r1(rng, 10, 30))
        add("PinEdgeDistance[1]", r1(rng, 10, 30))
    if rng.random() < 0.3:
        add("FormworkSurface", 2)
        add("PinMaxSpacingLimit", 90)
    if rng.random() < 0.2:
        add("PinType", rng.choice([1, 2, 3]))

    # Openings: mostly inside the panel, a few across an edge.
    height = min(left, right)
    rects = rng.randint(0, 10) if rng.random() < 0.6 else 0
    rounds = rng.randint(0, 10) if rng.random() < 0.5 else 0
    polys = rng.randint(0, 10) if rng.random() < 0.4 else 0
    add("RectOpeningCount", rects)
    add("RoundOpeningCount", rounds)
    add("PolyOpeningCount", polys)
    for i in range(1, rects + 1):
        w = r1(rng, 10, max(12, length / 4))
        h = r1(rng, 10, max(12, height / 2))
        add(f"RectOpenings[{i}].X", r1(rng, -w / 3, length - w * 0.6))
        add(f"RectOpenings[{i}].Y", r1(rng, -h / 3, height - h * 0.6))
        add(f"RectOpenings[{i}].Length", w)
        add(f"RectOpenings[{i}].Height", h)
    for i in range(1, rounds + 1):
        d = r1(rng, 8, max(10, min(length, height) / 3))
        add(f"RoundOpenings[{i}].X", r1(rng, 0, length))
        add(f"RoundOpenings[{i}].Y", r1(rng, 0, height))
        add(f"RoundOpenings[{i}].Diameter", d)
        if rng.random() < 0.8:
            add(f"RoundOpenings[{i}].EndAngle", 360)
            add(f"RoundOpeningMovable[{i}]", 1)
        else:
            start = r1(rng, 0, 180)
            add(f"RoundOpenings[{i}].StartAngle", start)
            add(f"RoundOpenings[{i}].EndAngle", r1(rng, start + 30, 360))
    for i in range(1, polys + 1):
        n = rng.randint(3, 8) if rng.random() < 0.95 else rng.choice([2, 21])
        size = r1(rng, 10, max(12, min(length, height) / 3))
        add(f"PolyOpenings[{i}].X", r1(rng, 0, length - size / 2))
        add(f"PolyOpenings[{i}].Y", r1(rng, 0, height - size / 2))
        add(f"PolyOpeningVertexCount[{i}]", n)
        for k in range(1, min(n, 20) + 1):
            add(f"PolyOpeningVertices[{i}][{k}].X", r1(rng, 0, size))
            add(f"PolyOpeningVertices[{i}][{k}].Y", r1(rng, 0, size))
    return "\n".join(lines) + "\n"


def run(probe, args, out_dir, name, stdin_text=None):
    p = subprocess.run([probe] + args, input=stdin_text, capture_output=True, text=True, cwd=ROOT)
    (out_dir / f"{name}.out").write_text(p.stdout)
    (out_dir / f"{name}.err").write_text(p.stderr + f"exit {p.returncode}\n")
    return p.returncode


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--probe", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--seed", type=int, default=38)
    a = ap.parse_args()
    out = pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    probe = str(pathlib.Path(a.probe).resolve())

    failed = 0
    for f in sorted((ROOT / "tests/fixtures/probe").glob("*.txt")):
        run(probe, [str(f)], out, "probe_" + f.stem)
    for f in sorted((ROOT / "tests/fixtures/position").iterdir()):
        if f.suffix != ".expected":
            run(probe, ["--position", str(f)], out, "position_" + f.name.replace(".", "_"))
    rng = random.Random(a.seed)
    for i in range(a.count):
        text = random_panel(rng)
        name = f"random_{i:04d}"
        (out / f"{name}.txt").write_text(text)
        if run(probe, [], out, name, stdin_text=text) != 0:
            failed += 1
    print(f"{a.count} random panels, {failed} refused by the probe", file=sys.stderr)


if __name__ == "__main__":
    main()
