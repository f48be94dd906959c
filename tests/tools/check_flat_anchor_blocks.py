#!/usr/bin/env python3
"""The flat-anchor blocks of a full-form report print the design run's values.

check_flat_anchor_blocks.py REPORT PROBE INPUT OUT_DIR

Runs vrk-probe and vrk-report --form full (German) on INPUT, takes from the
dump the result column (left 600) of every flat-anchor block, named by its
heading, and compares each printed value with the vrk-probe field of the
bearing point. The bearing points are printed in ascending order; a point is
printed when the design ran its checks (WYBerFall set).
"""
import os
import re
import shutil
import subprocess
import sys

R = 'FlatAnchorResults.'
# Heading -> the fields of the result column, in print order, per concrete
# kind (lightweight: every term the design checks, then the largest).
NORMAL = {
    'Nachweis gegen Betonausbruch': ['MFNEdZD', 'WYnNca'],
    'Nachweis gegen Stahlversagen (Stabilität)': ['WYMEds', 'WYnNMVs'],
    'Nachweis gegen Herausziehen': ['MFNEdZD', 'split:Vci', 'WYnNMVci'],
    'Nachweis gegen Betonausbruch Zug-/Drucklast und Moment': ['MFNEdZD', 'split:Mca', 'WYnNMca'],
    'Nachweis gegen Betonausbruch Zug-/Drucklast und Querlast': ['MFNEdZD', 'split:Vca', 'WYnNVca'],
}
LIGHTWEIGHT = {
    'Nachweis gegen Betonausbruch': ['MFNEdZD', 'WYnNlc', 'WYnVlc', 'MEdclc', 'WYnMlc', 'WYnNVMlc'],
    'Nachweis gegen Stahlversagen (Stabilität)': ['WYMEds', 'WYnNs', 'WYnMVs', 'WYnNMVs'],
}
FIRST_HEADING = 'Nachweis gegen Betonausbruch'


def split_fields(stage, variant):
    """The split values a variant stage prints at 600, in order."""
    if stage == 'Vci':  # moment lines, then shear lines
        moments = (['MEdp%d' % variant] if variant == 2 else []) + ['MEdc%d' % variant]
        shears = (['VEdp%d' % variant] if variant == 1 else []) + ['VEdc%d' % variant]
        return [f + stage for f in moments + shears]
    if stage == 'Mca':
        return [f + stage for f in (['MEdp2'] if variant == 2 else []) + ['MEdc%d' % variant]]
    return [f + stage for f in (['VEdp1'] if variant == 1 else []) + ['VEdc%d' % variant]]


def main():
    report, probe, source, out = sys.argv[1:5]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    fields = {}
    for line in subprocess.run([probe, source], capture_output=True, text=True, check=True).stdout.splitlines():
        name, _, value = line.partition('=')
        fields[name] = value
    lightweight = fields.get('LightweightConcrete') == '1'
    points = [p for p in range(1, 5) if fields.get('%sWYBerFall[%d]' % (R, p), '0') != '0']
    dump = os.path.join(out, 'report.txt')
    subprocess.run([report, source, '--form', 'full', '--language', 'de', '--dump', dump], check=True,
                   capture_output=True)
    # A bearing point's header begins with its label at 13 in 10 points
    # ("Tragpunkt n:", "Punkt n:"; the sleeve anchor's is smaller); its blocks follow, each from its heading at 194 to the
    # next heading or the next label at 13 other than the check label.
    blocks = []  # (point index, heading, [texts at 600])
    memo = re.compile(r'\s+memo \S+ on ColumnHeader\d+ (\d+) (\d+) .*"(.*)"$')
    label = re.compile(r'^(Tragpunkt|Punkt) \d+:$')
    headings = set(NORMAL) | set(LIGHTWEIGHT)
    point_index = -1
    current = None
    with open(dump, encoding='utf-8') as f:
        for line in f:
            m = memo.match(line)
            if not m:
                continue
            left, text = int(m.group(1)), m.group(3)
            if left == 13 and label.match(text) and ' 10 left ' in line:
                point_index += 1
                current = None
            elif left == 13 and text != 'Interaktion Anker:':
                current = None
            elif left == 194 and point_index >= 0 and text in headings:
                current = (point_index, text, [])
                blocks.append(current)
            elif left == 600 and current is not None and text.startswith(' = '):
                current[2].append(text)
    table = LIGHTWEIGHT if lightweight else NORMAL
    if point_index + 1 != len(points) or not blocks:
        print('printed %d points, the design checked %s' % (point_index + 1, points))
        return 1
    failures = 0
    compared = 0
    for index, heading, texts in blocks:
        p = points[index]
        names = []
        for name in table[heading]:
            if name and name.startswith('split:'):
                stage = name[6:]
                variant = int(fields.get('%sVariante%s[%d]' % (R, stage, p), '0'))
                names += split_fields(stage, variant)
            else:
                names.append(name)
        if len(names) != len(texts):
            print('%s, point %d: %d results printed, %d expected: %s' % (heading, p, len(texts), len(names), texts))
            failures += 1
            continue
        for name, text in zip(names, texts):
            stored = float(fields['%s%s[%d]' % (R, name, p)])
            printed = text[3:].split(' ')[0].replace(',', '.')
            compared += 1
            if printed != '%.2f' % stored:
                print('%s, point %d: %s printed %s, the design stored %s' % (heading, p, name, printed, stored))
                failures += 1
    print('%d values compared in %d blocks of points %s' % (compared, len(blocks), points))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
