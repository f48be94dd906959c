#!/usr/bin/env python3
"""The verification pages of the long form against a kept dump.

check_verification.py REPORT INPUT GOLDEN OUT_DIR [--update]

Runs vrk-report --form long on INPUT with a fixed date and the dump cut
before the closing page (--dump-before-closing), and compares the pages
after page 1 (page 1 has its own kept dump) with GOLDEN, object names left
out. --update rewrites GOLDEN.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys


def verification_pages(dump):
    lines = dump.splitlines()
    kept = [lines[0]]
    inside = False
    for line in lines[1:]:
        if line.startswith('page '):
            inside = not line.startswith('page 1 ')
        if inside:
            kept.append(re.sub(r'^(\s+\S+ )\S+( on )', r'\1-\2', line))
    return '\n'.join(kept) + '\n'


def main():
    args = sys.argv[1:]
    update = '--update' in args
    args = [a for a in args if a != '--update']
    report, source, golden, out = args[:4]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    dump = os.path.join(out, 'verification.txt')
    subprocess.run([report, source, '--form', 'long', '--language', 'de', '--date', '2024-05-02',
                    '--dump-before-closing', '--dump', dump], check=True)
    with open(dump, encoding='utf-8') as f:
        got = verification_pages(f.read())
    if not re.search(r'\npage 2 ', got):
        print('no verification page in the dump:\n' + got)
        return 1
    if update:
        with open(golden, 'w', encoding='utf-8') as f:
            f.write(got)
    with open(golden, encoding='utf-8') as f:
        want = f.read()
    if got != want:
        sys.stdout.writelines(difflib.unified_diff(want.splitlines(True), got.splitlines(True), golden, dump))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
