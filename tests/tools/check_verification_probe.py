#!/usr/bin/env python3
"""The numbers of the KRT and DLX verification sections against vrk-probe.

check_verification_probe.py PROBE REPORT INPUT OUT_DIR MIN_CHECKS

Runs vrk-probe and vrk-report --form long (German) on INPUT and reads the
dump of the verification pages line by line: each force, capacity,
distance, depth and utilisation the KRT and DLX sections print is compared
with the registry field of the same position that vrk-probe gives (to the
decimals printed). A value the page computes itself (a vertical or torsion
ratio) is compared with the quotient of the fields it is made of. Fails on
a difference, and when fewer than MIN_CHECKS values were compared.
"""
import os
import re
import shutil
import subprocess
import sys

NUMBER = r'-?\d+(?:\.\d+)?'
IMAGE = {1: 2, 2: 3, 3: 4, 4: 6}  # KRT anchor picture of bearing point i
DLX_SHARE = {1: 'FlatAnchorShare[1]', 2: 'FlatAnchorShare[0]', 3: 'FlatAnchorShare[2]', 4: 'FlatAnchor3Share'}


def read_probe(text):
    fields = {}
    for line in text.splitlines():
        name, sep, value = line.partition('=')
        if sep:
            fields[name] = value
    return fields


def read_rows(dump):
    """Rows of the pages after page 1: (page, top) -> {left: text} of the
    memos at the line top (subscripts, raised letters and signs left out)."""
    rows = {}
    page = 0
    memo = re.compile(r'\s+memo \S+ on ColumnHeader\d+ (-?[\d.]+) (-?[\d.]+) \S+ font "[^"]*" (\d+) .*?"(.*)"$')
    for line in dump.splitlines():
        m = re.match(r'page (\d+) ', line)
        if m:
            page = int(m.group(1))
            continue
        m = memo.match(line)
        if not m or page < 2 or int(m.group(3)) not in (8, 9, 10):
            continue
        rows.setdefault((page, float(m.group(2))), {})[int(float(m.group(1)))] = m.group(4)
    return [rows[k] for k in sorted(rows)]


class Checker:
    def __init__(self, fields):
        self.f = fields
        self.count = 0
        self.errors = []

    def field(self, name):
        if name not in self.f:
            raise KeyError('vrk-probe has no field ' + name)
        return float(self.f[name])

    def same(self, where, printed, expected, what):
        digits = len(printed.split('.')[1]) if '.' in printed else 0
        self.count += 1
        if abs(float(printed) - expected) > 0.5 * 10 ** -digits + 1e-4:
            self.errors.append('%s: printed %s, %s is %.6g' % (where, printed, what, expected))

    def numbers(self, where, text, names):
        found = re.findall(NUMBER, text.replace('(1 - ', '(').replace('+4.1', ''))
        if len(found) != len(names):
            self.errors.append('%s: "%s" holds %d numbers, not %d' % (where, text, len(found), len(names)))
            return
        for printed, (what, value) in zip(found, names):
            self.same(where, printed, value, what)


def check(rows, c):
    f = c.field
    system = int(f('AnchorSystem'))
    t = int(f('KrtType')) if system == 1 else 0
    section = None
    point = 0
    for row in rows:
        label = row.get(13, '')
        if label == 'Traganker:':
            section, point = ('krt' if system == 1 else 'dlx'), 0
        elif label == 'Torsionsanker:':
            section = 'krt-torsion'
            if system != 1 or int(f('TorsionAnchorMode')) == 2:
                section = 'dlx-torsion'
                point = 3 if int(f('AnchorArrangement')) == 3 else 2
        if section is None:
            continue
        m = re.match(r'(?:Tragpunkt |Punkt:)(\d)', label)
        if m:
            point = int(m.group(1))
        where = '%s point %d "%s"' % (section, point, label)
        torsion = section.endswith('torsion')
        if section.startswith('krt'):
            kind = int(f('KrtTorsionKind' if torsion else 'KrtKind'))
            kind = 1 if kind == 1 else 2
            image = IMAGE.get(point, 0)
            reduced = ('KrtTorsionShear.Reduced[%d][%d][%%d]' % (kind, t) if torsion else
                       'KrtBearingShear.Reduced[%d][%d][%d][%%d]' % (kind, t, point))
            force = 'TorsionDesignForce[%d]' if torsion else 'BearingDesignForce[%d][%%d]' % point
            if not torsion and not image:  # the heading lines before the first point
                image = 2
            n = [('n', f('KrtCountInImage[%d][%d]' % (image, t)))] if kind == 2 and not torsion else []
            share = ('KrtTorsionShare', f('KrtTorsionShare')) if torsion else \
                ('AnchorLoadShare[%d]' % image, f('AnchorLoadShare[%d]' % image))
            if label.startswith('Betontragfähigkeit') and label != 'Betontragfähigkeit vertikal:':
                j = 0 if label.endswith('Druck:') else 1
                c.numbers(where, row[445], [(force % j, f(force % j))] + n +
                          [('NRdcKRT%d' % kind, f('KrtResistance.NRdcKRT%d[%d]' % (kind, t))),
                           ('VRdcKRT%d' % kind, f('KrtResistance.VRdcKRT%d[%d]' % (kind, t)))])
                c.numbers(where, row[627], [(reduced % j, f(reduced % j))])
            elif label == 'Stahltragfähigkeit Druck:':
                vrds = f(reduced % 3)
                c.numbers(where, row[445], [(force % 0, f(force % 0))] + n + [('V_Rd,s', vrds)] * 2)
                c.numbers(where, row[627], [(reduced % 2, f(reduced % 2))])
            elif label == 'Stahltragfähigkeit Zug:':
                c.numbers(where, row[445], [('V_Rd,s', f(reduced % 3))])
                c.numbers(where, row[627], [(reduced % 3, f(reduced % 3))])
            elif label == 'Betontragfähigkeit vertikal:':
                vrdc = f('KrtResistance.VRdcKRT1[%d]' % t)
                c.numbers(where, row[445], [share, ('VRdcKRT1', vrdc)])
                c.numbers(where, row[627], [('ratio', share[1] / vrdc)])
            elif label == 'Interaktion Anker:':
                least = min(f(reduced % k) for k in range(4))
                c.numbers(where, row[445], [share, ('n', f('KrtCountInImage[%d][%d]' % (image, t))),
                                            ('least of the four', least)])
                c.numbers(where, row[627], [('KrtInteraction[%d]' % point, f('KrtInteraction[%d]' % point))])
            elif label == 'Interaktion:':
                vrd = f('KrtTorsionShear.Kind%d[%d]' % (kind, t))
                c.numbers(where, row[445], [share, ('V_Rd', vrd)])
                c.numbers(where, row[627], [('ratio', share[1] / vrd)])
            elif label == 'Einbindetiefe Vorsatzschicht:':
                c.numbers(where, row[194], [('KrtEmbedmentVs', 10 * f('KrtEmbedmentVs[%d]' % t))])
                c.numbers(where, row[560], [('KrtEmbedmentTs', 10 * f('KrtEmbedmentTs[%d]' % t))])
            elif label == 'aus Temperatur / Wind:':
                if torsion:
                    c.numbers(where, row[233], [('TemperatureForces[1]', f('TemperatureForces[1]'))])
                    c.numbers(where, row[394], [('TorsionWindAction[1]', abs(f('TorsionWindAction[1]')))])
                    c.numbers(where, row[600], [('TorsionWindAction[0]', abs(f('TorsionWindAction[0]')))])
                else:
                    temperature_and_wind(c, where, row, point, 233)
        else:
            p = point
            if label == 'Einbindetiefe Vorsatzschicht:':
                c.numbers(where, row[194], [('DlxEmbedment[0]', 10 * f('DlxEmbedment[0]'))])
                c.numbers(where, row[560], [('DlxEmbedment[1]', 10 * f('DlxEmbedment[1]'))])
            elif label == 'aus Temperatur / Wind:':
                temperature_and_wind(c, where, row, p, 243)
            elif row.get(243, '').startswith('= max ( N'):
                c.numbers(where, row[408], [('BearingDesignForce[%d][1]' % p, f('BearingDesignForce[%d][1]' % p)),
                                            ('-BearingDesignForce[%d][0]' % p, -f('BearingDesignForce[%d][0]' % p))])
                gov = 'FlatAnchorResults.MFNEdZD[%d]' % p
                c.numbers(where, row[600], [(gov, f(gov))])
            elif not label and re.match(r'= ' + NUMBER + ' / ', row.get(243, '')):
                # N_Rd is looked up for the page; the quotients it forms
                # must give the design run's interaction.
                gov = 'FlatAnchorResults.MFNEdZD[%d]' % p
                found = re.findall(NUMBER, row[243])
                if len(found) != 4 or found[1] != found[3]:
                    c.errors.append('%s: values line "%s"' % (where, row[243]))
                    continue
                c.numbers(where, '%s %s' % (found[0], found[2]),
                          [(gov, abs(f(gov))), (DLX_SHARE[p], f(DLX_SHARE[p]))])
                interaction = f('DlxInteraction[%d]' % p)
                c.numbers(where, row[600], [('DlxInteraction[%d]' % p, interaction)])
                quotient = (float(found[0]) + float(found[2])) / float(found[1])
                if abs(quotient - interaction) > 0.01 * interaction + 0.005:
                    c.errors.append('%s: (%s + %s) / %s is not the interaction %.4g' %
                                    (where, found[0], found[2], found[1], interaction))
        if label == 'Zulässiger Abstand:':
            present = f('AnchorMaxDistanceTorsion' if torsion else 'AnchorMaxDistanceBearing')
            m = [v for k, v in sorted(row.items()) if re.fullmatch(r' ?' + NUMBER + ' cm = ', v)]
            if not m:
                c.errors.append('%s: no present distance in %s' % (where, row))
            for v in m:
                c.numbers(where, v, [('present distance', present)])


def temperature_and_wind(c, where, row, point, left):
    f = c.field
    c.numbers(where, row[left], [('BearingTemperatureForce[%d]' % point, f('BearingTemperatureForce[%d]' % point))])
    c.numbers(where, row[394], [('WindActionPerSlot[%d][1]' % point, abs(f('WindActionPerSlot[%d][1]' % point)))])
    c.numbers(where, row[600], [('WindActionPerSlot[%d][0]' % point, abs(f('WindActionPerSlot[%d][0]' % point)))])


def main():
    probe, report, source, out, least = sys.argv[1:6]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    fields = read_probe(subprocess.run([probe, source], capture_output=True, text=True, check=True).stdout)
    dump = os.path.join(out, 'verification.txt')
    subprocess.run([report, source, '--form', 'long', '--language', 'de', '--dump', dump], check=True)
    with open(dump, encoding='utf-8') as f:
        rows = read_rows(f.read())
    c = Checker(fields)
    check(rows, c)
    for e in c.errors:
        print(e)
    if c.count < int(least):
        print('only %d values compared, at least %s expected' % (c.count, least))
        return 1
    print('%d values compared' % c.count)
    return 1 if c.errors else 0


if __name__ == '__main__':
    sys.exit(main())
