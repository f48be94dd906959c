#!/usr/bin/env python3
"""The verification pages of the long form, or a whole report, against a kept dump.

check_verification.py REPORT INPUT GOLDEN OUT_DIR [--whole] [--form long|full]
                      [--language de|en] [--update]

Runs vrk-report on INPUT (long form, German unless told) with a fixed date
and the dump cut before the closing page (--dump-before-closing), and
compares the pages after page 1 (page 1 has its own kept dump) with GOLDEN,
object names left out. --whole compares the whole report instead: every
page, the closing page and those after it included, page 1 with its drawing
area left out as its own kept dump does. --update rewrites GOLDEN.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_page1 import normalise as without_drawing  # noqa: E402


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
    args, options = [], {'--form': 'long', '--language': 'de'}
    flags = set()
    rest = iter(sys.argv[1:])
    for a in rest:
        if a in options:
            options[a] = next(rest)
        elif a in ('--update', '--whole'):
            flags.add(a)
        else:
            args.append(a)
    update, whole = '--update' in flags, '--whole' in flags
    form, language = options['--form'], options['--language']
    report, source, golden, out = args
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    dump = os.path.join(out, 'verification.txt')
    command = [report, source, '--form', form, '--language', language, '--date', '2024-05-02', '--dump', dump]
    if not whole:
        command.append('--dump-before-closing')
    subprocess.run(command, check=True)
    with open(dump, encoding='utf-8') as f:
        got = without_drawing(f.read()) if whole else verification_pages(f.read())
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
