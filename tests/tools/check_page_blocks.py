#!/usr/bin/env python3
"""No check of the verification pages is split over two pages.

check_page_blocks.py REPORT INPUT OUT_DIR [LEAST]

Runs vrk-report on INPUT in the long and the full form, in German and in
English, and reads each report's page dump: every verification page after
the first one (the closing page, the last, aside) must begin with the start
of a check - a section heading ("Traganker:", "Torsionsanker:", the pins), a
bearing point ("Tragpunkt 2:", "Punkt 3:") or, in the full form, the heading
of a check ("Nachweis gegen ..."). A page that begins with a formula, a load
or a result holds the rest of a check the page before began. Where poppler
is installed, the PDF must show the same first line on those pages. LEAST
is the number of such continued pages the four reports must have at least,
so that a position meant to break its pages does.
"""
import os
import re
import shutil
import subprocess
import sys

# A line that starts a check, by its first cell: the text, and whether it
# stands at the label column (13) in bold, as the section headings do.
POINT = re.compile(r'^(Tragpunkt|Punkt|Bearing point|Point) \d+:')
CHECK_HEADING = re.compile(r'^(Nachweis gegen|Verification of)')
NOT_A_START = ('zulässige Werte:', 'Admissible values:')
LABEL_COLUMN = 13
HEADING_COLUMN = 194
COUNTER = {'de': 'Seite', 'en': 'Page'}
LINE_SPREAD = 10


def cell_lines(dump):
    """Per printed page, its name and the lines of its column band: the top
    and the cells (left, text, bold) from left to right."""
    pages = []
    bands = {}
    for line in dump.splitlines():
        m = re.match(r'page (\d+) (\S+) paper', line)
        if m:
            pages.append({'name': m.group(2), 'cells': []})
            bands = {}
            continue
        m = re.match(r'  band (\S+) (\S+) ', line)
        if m:
            bands[m.group(2)] = m.group(1)
            continue
        m = re.match(r'  memo \S+ on (\S+) (-?[\d.]+) (-?[\d.]+) \S+ font "[^"]*" [\d.]+( bold)?.*? "(.*)"$', line)
        if m and bands.get(m.group(1)) == 'ColumnHeader':
            left, top = float(m.group(2)), float(m.group(3))
            pages[-1]['cells'].append((left, m.group(5).replace('\\"', '"'), bool(m.group(4)), top))
    out = []
    for page in pages:
        # Exponents stand a little above their line and indices a little
        # below it; lines are 17 units apart at least.
        lines = []
        base = None
        for cell in sorted(page['cells'], key=lambda c: (c[3], c[0])):
            if base is None or cell[3] - base > LINE_SPREAD:
                lines.append([])
                base = cell[3]
            lines[-1].append(cell)
        out.append((page['name'], [sorted(line) for line in lines]))
    return out


def starts_a_check(cells):
    left, text, bold, _ = cells[0]
    if text in NOT_A_START:
        return False
    if abs(left - LABEL_COLUMN) < 1 and (bold or POINT.match(text)):
        return True
    return abs(left - HEADING_COLUMN) < 1 and bool(CHECK_HEADING.match(text))


def line_text(cells):
    return ' | '.join(c[1] for c in cells)


def pdf_first_line(pdf, page, count, language):
    """The first line below the title block of a PDF page, as poppler reads it."""
    text = subprocess.run(['pdftotext', '-layout', '-f', str(page), '-l', str(page), pdf, '-'], capture_output=True,
                          text=True, check=True).stdout.splitlines()
    counter = re.compile(r'%s\s+%d\s*/\s*%d\b' % (COUNTER[language], page, count))
    for i, line in enumerate(text):
        if counter.search(line):
            rest = [l.strip() for l in text[i + 1:] if l.strip()]
            return rest[0] if rest else ''
    return None


def main():
    report, source, out = sys.argv[1:4]
    least = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    faults = []
    pages_checked = 0
    for form in ('long', 'full'):
        for language in ('de', 'en'):
            stem = os.path.join(out, '%s_%s' % (form, language))
            pdf, dump = stem + '.pdf', stem + '.txt'
            subprocess.run([report, source, '--form', form, '--language', language, '--date', '2024-05-02', '--pdf',
                            pdf, '--dump', dump], check=True)
            with open(dump, encoding='utf-8') as f:
                pages = cell_lines(f.read())
            count = len(pages)
            # Page 1 and the first verification page begin as they must; the
            # closing page stands on its own.
            for number in range(3, count):
                name, lines = pages[number - 1]
                where = '%s %s page %d (%s)' % (form, language, number, name)
                if not lines:
                    faults.append('%s: no line' % where)
                    continue
                pages_checked += 1
                first = lines[0]
                if not starts_a_check(first):
                    last = line_text(pages[number - 2][1][-1]) if pages[number - 2][1] else ''
                    faults.append('%s begins inside a check: "%s" (page %d ends with "%s")'
                                  % (where, line_text(first), number - 1, last))
                if shutil.which('pdftotext'):
                    shown = pdf_first_line(pdf, number, count, language)
                    if shown is None or not shown.startswith(first[0][1].strip()):
                        faults.append('%s: the PDF begins with "%s", the dump with "%s"' % (where, shown, first[0][1]))
    for fault in faults:
        print(fault)
    if pages_checked < least:
        faults.append('%d continued verification pages, %d expected at least' % (pages_checked, least))
    print('%d continued verification pages checked' % pages_checked)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
