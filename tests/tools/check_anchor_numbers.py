#!/usr/bin/env python3
"""The anchors' numbers on page 1 stand clear of everything the panel
drawing shows: no stroke (a line, a frame's edge) passes through a number's
digits, and no filled or round shape, picture or other text of the drawing
lies over them.

  check_anchor_numbers.py VRK_REPORT OUT_DIR POSITION.txt...

Writes page 1 of each position with vrk-report and reads its page dump. A
number is a memo of one digit 1 to 5 in 8 points; its digits take the
memo's box less its gaps, from the line's top down to the base line
(three quarters of the line).
"""
import os
import re
import subprocess
import sys

OBJECT = re.compile(r'^\s+(memo|line|ellipse|rectangle|polyline|picture) (\S+) on Page1 '
                    r'(-?[\d.]+) (-?[\d.]+) (-?[\d.]+)x(-?[\d.]+)(.*)$')
NUMBER = re.compile(r'font "Arial" 8( #[0-9a-f]{6})? left nowrap "[1-5]"$')


def crosses(x1, y1, x2, y2, box):
    for i in range(401):
        t = i / 400
        x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        if box[0] < x < box[2] and box[1] < y < box[3]:
            return True
    return False


def overlaps(x, y, w, h, box):
    left, right = min(x, x + w), max(x, x + w)
    top, bottom = min(y, y + h), max(y, y + h)
    return left < box[2] and right > box[0] and top < box[3] and bottom > box[1]


def touches(obj, box):
    kind, _, x, y, w, h, rest = obj
    if kind == 'line':
        return crosses(x, y, x + w, y + h, box)
    if kind == 'polyline':
        pts = [tuple(map(float, p.split(','))) for p in re.findall(r'-?[\d.]+,-?[\d.]+', rest)]
        return any(crosses(x + a[0], y + a[1], x + b[0], y + b[1], box) for a, b in zip(pts, pts[1:]))
    if kind == 'rectangle' and ' fill ' not in rest:
        edges = [(x, y, x + w, y), (x + w, y, x + w, y + h), (x, y + h, x + w, y + h), (x, y, x, y + h)]
        return any(crosses(*e, box) for e in edges)
    if kind == 'memo':
        return overlaps(x + 2, y + 1, w - 4, h - 2, box)
    return overlaps(x, y, w, h, box)


def check(dump):
    objects = []
    with open(dump, encoding='utf-8') as f:
        for line in f:
            m = OBJECT.match(line)
            if m:
                objects.append((m.group(1), m.group(2), *map(float, m.group(3, 4, 5, 6)), m.group(7)))
    numbers = [o for o in objects if o[0] == 'memo' and NUMBER.search(o[6])]
    if not numbers:
        return [f'{dump}: no anchor number']
    # The drawing: what lies round the numbers, not the page's head and texts.
    top = min(o[3] for o in numbers) - 200
    bottom = max(o[3] for o in numbers) + 200
    faults = []
    for n in numbers:
        _, name, x, y, w, h, rest = n
        box = (x + 2, y + 1, x + w - 2, y + 1 + (h - 2) * 0.75)
        for o in objects:
            if o is n or not (top < o[3] < bottom):
                continue
            if touches(o, box):
                faults.append(f'{dump}: number {rest.split()[-1]} ({name}) meets {o[0]} {o[1]}')
    return faults


def main():
    report, out = sys.argv[1:3]
    os.makedirs(out, exist_ok=True)
    faults = []
    for position in sys.argv[3:]:
        dump = os.path.join(out, os.path.splitext(os.path.basename(position))[0] + '.txt')
        subprocess.run([report, position, '--form', 'short', '--dump', dump], check=True)
        faults += check(dump)
    print('\n'.join(faults) if faults else 'every number stands clear')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
