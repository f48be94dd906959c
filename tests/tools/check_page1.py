#!/usr/bin/env python3
"""Page 1 of the design report against a kept dump and its PDF read back.

check_page1.py REPORT INPUT GOLDEN OUT_DIR [--update] [expected text ...]

Runs vrk-report on INPUT with a fixed date, compares the dump of page 1
with GOLDEN (object names and the drawing area left out, since the drawing
is checked by its own tests) and reads the PDF back with pdftotext: one
page, holding each expected text. --update rewrites GOLDEN.
"""
import os
import re
import shutil
import subprocess
import sys


def normalise(dump):
    lines = dump.splitlines()
    head = None
    for line in lines:
        m = re.match(r'\s+memo \S+ on Page1 13 (\d+) .* 11 bold .*"(Ergebnisse|Design results|Ankerberechnung|Anchor calc)', line)
        if m:
            head = int(m.group(1))
    kept = []
    for line in lines:
        parts = line.split()
        if len(parts) > 5 and parts[2] == 'on' and parts[3] == 'Page1' and head is not None:
            top = float(parts[5])
            if head - 399 <= top < head:
                continue
        if len(parts) > 2 and parts[2] == 'on':
            line = re.sub(r'^(\s+\S+ )\S+( on )', r'\1-\2', line)
        kept.append(line)
    return '\n'.join(kept) + '\n'


def main():
    args = sys.argv[1:]
    update = '--update' in args
    args = [a for a in args if a != '--update']
    report, source, golden, out = args[:4]
    expected = args[4:]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    pdf = os.path.join(out, 'page1.pdf')
    dump = os.path.join(out, 'page1.txt')
    subprocess.run([report, source, '--form', 'short', '--date', '2024-05-02', '--pdf', pdf, '--dump', dump],
                   check=True)
    with open(dump, encoding='utf-8') as f:
        got = normalise(f.read())
    if update:
        with open(golden, 'w', encoding='utf-8') as f:
            f.write(got)
    with open(golden, encoding='utf-8') as f:
        want = f.read()
    if got != want:
        import difflib
        sys.stdout.writelines(difflib.unified_diff(want.splitlines(True), got.splitlines(True), golden, dump))
        return 1
    if shutil.which('pdftotext') is None:
        print('poppler-utils are not installed; the PDF is not read back')
        return 0
    info = subprocess.run(['pdfinfo', pdf], capture_output=True, text=True, check=True).stdout
    if not re.search(r'Pages:\s+1\n', info):
        print('not one page:\n' + info)
        return 1
    text = subprocess.run(['pdftotext', '-layout', pdf, '-'], capture_output=True, text=True, check=True).stdout
    for e in expected:
        if e not in text:
            print('pdftotext has no "%s":\n%s' % (e, text))
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
