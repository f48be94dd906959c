#!/usr/bin/env python3
"""The full form of a position is a complete report.

check_full_report.py REPORT INPUT OUT_DIR de|en

Runs vrk-report --form full on INPUT and checks
- the dump of the page model: no object of a page lies below the top of its
  page footer or left or right of the frame (the footer's own objects and
  the version turned up in the left margin excepted);
- the PDF read back with poppler: as many pages as the dump, no "nan" or
  "inf", every page with its counter "p / n", the regulations heading of the
  closing page, and every word inside the frame and above the footer (a
  memo's bounds are wider than its text, so the PDF tells where text ends).
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

UNITS_PER_MM = 96 / 25.4
POINTS_PER_MM = 72 / 25.4
# Room for rounding and for the side bearings of a glyph.
SLACK_UNITS = 0.5
SLACK_POINTS = 0.75

REGULATIONS = {'de': 'Zugrundeliegende Vorschriften:', 'en': 'Calculation is based on following regulations:'}
COUNTER = {'de': 'Seite', 'en': 'Page'}
VERSION_WORDS = re.compile(r'^(Version|\d+(\.\d+)+)$')


def parse_dump(text):
    """Pages of the dump: paper and margins (mm), frame width, footer top and
    the objects (kind, band kind, left, top, width, height, text)."""
    pages = []
    count = int(re.match(r'report ".*" pages (\d+)', text).group(1))
    for line in text.splitlines():
        m = re.match(r'page (\d+) (\S+) paper ([\d.]+)x([\d.]+) mm margins ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)', line)
        if m:
            pages.append({'number': int(m.group(1)), 'paper': (float(m.group(3)), float(m.group(4))),
                          'margins': tuple(float(m.group(i)) for i in range(5, 9)), 'bands': {}, 'objects': [],
                          'footer': None, 'frame': None})
            continue
        m = re.match(r'  band (\S+) (\S+) (-?[\d.]+) (-?[\d.]+) ([\d.]+)x([\d.]+)', line)
        if m:
            page = pages[-1]
            page['bands'][m.group(2)] = m.group(1)
            if m.group(1) == 'PageFooter':
                page['footer'] = float(m.group(4))
            continue
        m = re.match(r'  (\S+) \S+ on (\S+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+)x(-?[\d.]+)(.*)', line)
        if m:
            page = pages[-1]
            kind, parent = m.group(1), m.group(2)
            left, top, width, height = (float(m.group(i)) for i in range(3, 7))
            band = page['bands'].get(parent, 'Page')
            if kind == 'line' and band == 'PageHeader' and top == 0 and height > 0 and width == 0 and left > 0:
                page['frame'] = left  # the right frame line
            page['objects'].append({'kind': kind, 'band': band, 'left': left, 'top': top, 'width': width,
                                    'height': height, 'rest': m.group(7)})
    return count, pages


def dump_faults(pages):
    faults = []
    for page in pages:
        footer, frame = page['footer'], page['frame']
        if footer is None or frame is None:
            faults.append('page %d has no footer or no frame' % page['number'])
            continue
        for o in page['objects']:
            if o['band'] in ('PageFooter', 'PageHeader'):
                continue
            where = 'page %d: %s at %g,%g %gx%g%s' % (page['number'], o['kind'], o['left'], o['top'], o['width'],
                                                      o['height'], o['rest'][:90])
            # A memo's text starts at its left and lies within its height; its
            # width is often wider than the page and says nothing.
            right = o['left'] if o['kind'] == 'memo' else o['left'] + o['width']
            if o['top'] + o['height'] > footer + SLACK_UNITS:
                faults.append('below the footer top %g: %s' % (footer, where))
            if o['left'] < -SLACK_UNITS or right > frame + SLACK_UNITS:
                faults.append('outside the frame 0..%g: %s' % (frame, where))
    return faults


def pdf_words(pdf):
    html = subprocess.run(['pdftotext', '-bbox', pdf, '-'], capture_output=True, text=True, check=True).stdout
    html = re.sub(r'<!DOCTYPE[^>]*>', '', html)
    html = html.replace(' xmlns="http://www.w3.org/1999/xhtml"', '')
    root = ET.fromstring(html)
    pages = []
    for page in root.iter('page'):
        pages.append([(float(w.get('xMin')), float(w.get('yMin')), float(w.get('xMax')), float(w.get('yMax')),
                       w.text or '') for w in page.iter('word')])
    return pages


def word_faults(pages, words):
    faults = []
    for page, page_words in zip(pages, words):
        left_mm, top_mm = page['margins'][0], page['margins'][1]
        frame_left = left_mm * POINTS_PER_MM
        frame_right = (left_mm + page['frame'] / UNITS_PER_MM) * POINTS_PER_MM
        footer = (top_mm + page['footer'] / UNITS_PER_MM) * POINTS_PER_MM
        for x0, y0, x1, y1, text in page_words:
            if x1 <= frame_left and VERSION_WORDS.match(text):
                continue
            where = 'page %d: "%s" at x %.1f..%.1f y %.1f..%.1f pt' % (page['number'], text, x0, x1, y0, y1)
            if x0 < frame_left - SLACK_POINTS or x1 > frame_right + SLACK_POINTS:
                faults.append('outside the frame %.1f..%.1f pt: %s' % (frame_left, frame_right, where))
            if y0 < footer < y1 - SLACK_POINTS:
                faults.append('across the footer top %.1f pt: %s' % (footer, where))
    return faults


def main():
    report, source, out, language = sys.argv[1:5]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    pdf, dump = os.path.join(out, 'report.pdf'), os.path.join(out, 'report.txt')
    subprocess.run([report, source, '--form', 'full', '--language', language, '--date', '2024-05-02', '--pdf', pdf,
                    '--dump', dump], check=True)
    with open(dump, encoding='utf-8') as f:
        count, pages = parse_dump(f.read())
    faults = []
    if count < 3 or count != len(pages):
        faults.append('%d pages in the dump (%d listed): page 1, verification and closing page make 3 at least'
                      % (count, len(pages)))
    faults += dump_faults(pages)
    if shutil.which('pdftotext') is None:
        print('poppler-utils are not installed; the PDF is not read back')
    else:
        info = subprocess.run(['pdfinfo', pdf], capture_output=True, text=True, check=True).stdout
        pdf_count = int(re.search(r'Pages:\s+(\d+)', info).group(1))
        if pdf_count != count:
            faults.append('the PDF has %d pages, the dump %d' % (pdf_count, count))
        texts = [subprocess.run(['pdftotext', '-layout', '-f', str(p), '-l', str(p), pdf, '-'], capture_output=True,
                                text=True, check=True).stdout for p in range(1, pdf_count + 1)]
        for p, text in enumerate(texts, 1):
            if not re.search(r'%s\s+%d\s*/\s*%d\b' % (COUNTER[language], p, pdf_count), text):
                faults.append('page %d has no counter "%s %d / %d"' % (p, COUNTER[language], p, pdf_count))
            for m in re.finditer(r'(?i)(?<![a-z])(nan|inf)(?![a-z])', text):
                line = text[text.rfind('\n', 0, m.start()) + 1:text.find('\n', m.end())]
                faults.append('page %d prints "%s": %s' % (p, m.group(1), line.strip()))
        if not any(REGULATIONS[language] in text for text in texts[1:]):
            faults.append('no closing page: "%s" is missing' % REGULATIONS[language])
        faults += word_faults(pages, pdf_words(pdf))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
