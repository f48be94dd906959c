#!/usr/bin/env python3
"""Writes the DXF drawing of each position with vrk-report (with --units
also in mm, m and inch), has LibreOffice Draw convert the drawings to PDF
and reads the PDFs back with poppler: each must hold the legend's title,
its note line whole (not cut at its umlaut) and the pin line with its
count, and the title must be drawn on the page, not clipped away.
LibreOffice Draw 7.4 reads the texts of an R12 drawing in the desktop's DOS
code page whatever code page the header names, so an umlaut may come back
as another character ("fⁿr"): the patterns take any one character there.

  check_dxf_draw.py VRK_REPORT OUT_DIR POSITION.txt... [--units]

Exits 77 (skipped) when soffice or poppler's tools are not installed.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_dxf import UNITS, in_unit  # noqa: E402

NOTE = re.compile(r"Die Mindestbewehrung f.r Vorsatz- und Tragschicht entnehmen Sie bitte unserer Einbauanleitung!"
                  r"|Please reference the minimum reinforcement for the facing layer and load bearing layer acc\. "
                  r"our installation instructions!")
TITLE = re.compile(r"(Ergebnisse der Bemessung nach Tragsystem|Sizing results based on supporting system): \S")
PINS = re.compile(r"Art\.-N[ro]\.: - \S+ x \d+ (St.ck|pieces)")
WORD = re.compile(r'<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>')


def InkIn(pdf, box, out_dir):
    """The pixels that are not white in `box` (points) of the PDF's first
    page, rendered at 72 dpi (one pixel a point) by pdftoppm."""
    stem = os.path.join(out_dir, "ink")
    subprocess.run([shutil.which("pdftoppm"), "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf, stem],
                   capture_output=True)
    with open(stem + ".ppm", "rb") as f:
        data = f.read()
    # P6 header: magic, width, height, maximum, then RGB bytes.
    fields = data.split(maxsplit=4)
    width, height, pixels = int(fields[1]), int(fields[2]), fields[4]
    x0, y0, x1, y1 = (int(box[0]), int(box[1]), int(box[2]) + 1, int(box[3]) + 1)
    count = 0
    for y in range(max(0, y0), min(height, y1)):
        row = pixels[3 * width * y:3 * width * (y + 1)]
        for x in range(max(0, x0), min(width, x1)):
            if row[3 * x:3 * x + 3] != b"\xff\xff\xff":
                count += 1
    return count


def main(argv):
    units = "--units" in argv
    if units:
        argv.remove("--units")
    soffice, pdftotext = shutil.which("soffice"), shutil.which("pdftotext")
    if not soffice or not pdftotext or not shutil.which("pdftoppm"):
        print("soffice, pdftotext or pdftoppm is not installed; skipped")
        return 77
    tool, out_dir, positions = argv[1], argv[2], argv[3:]
    os.makedirs(out_dir, exist_ok=True)
    if units:
        positions = positions + [in_unit(p, out_dir, u) for p in positions for u in UNITS]
    failures = 0
    drawings = []
    for position in positions:
        name = os.path.splitext(os.path.basename(position))[0]
        out = os.path.join(out_dir, name + ".dxf")
        for old in (out, os.path.join(out_dir, name + ".pdf")):
            if os.path.exists(old):
                os.remove(old)
        run = subprocess.run([tool, position, "--dxf", out], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{name}: vrk-report failed: {run.stderr.strip()}")
            failures += 1
            continue
        drawings.append(out)
    # One LibreOffice run for all drawings, with a profile of its own.
    profile = "file://" + os.path.abspath(os.path.join(out_dir, "profile"))
    subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf",
                    "--outdir", out_dir] + drawings, capture_output=True, timeout=600)
    for dxf in drawings:
        name = os.path.splitext(os.path.basename(dxf))[0]
        pdf = os.path.join(out_dir, name + ".pdf")
        if not os.path.exists(pdf):
            print(f"{name}: LibreOffice wrote no PDF")
            failures += 1
            continue
        text = subprocess.run([pdftotext, pdf, "-"], capture_output=True).stdout.decode("utf-8", "replace")
        for what, pattern in (("title", TITLE), ("note line", NOTE), ("pin line", PINS)):
            if not pattern.search(text):
                print(f"{name}: no whole {what} in the converted drawing")
                failures += 1
        # The legend's title must be drawn where the text layer has it: a
        # reader that clips the drawing to its own bounds keeps the words in
        # the text layer but leaves their place blank.
        box = subprocess.run([pdftotext, "-bbox", pdf, "-"], capture_output=True).stdout.decode("utf-8", "replace")
        words = WORD.findall(box)
        title = [w for w in words if w[4] in ("Ergebnisse", "Sizing")]
        if not title:
            print(f"{name}: no legend title in the text layer")
            failures += 1
            continue
        ink = InkIn(pdf, [float(v) for v in title[0][:4]], out_dir)
        if ink == 0:
            print(f"{name}: the legend's title is not drawn")
            failures += 1
        print(f"{name}: {len(words)} words, the title drawn with {ink} pixels")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
