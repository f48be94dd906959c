#!/usr/bin/env python3
"""Pulls the message-catalogue slots out of a design document.

Usage: extract_messages.py DESIGN.md
Prints two blocks: the member declarations of MessageCatalogue and the rows of
the slot table (name, capacity, German, English) as C++ source, in table order.
The output is pasted into src/texts/ and checked by eye.
"""
import re
import sys


def cpp(s):
    return 'u"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def text_of(cell):
    cell = cell.strip()
    m = re.fullmatch(r'"([^"]*)"(?:\s*\([^)]*\))?', cell)
    if m:
        return m.group(1)
    m = re.fullmatch(r'three lines: (".*")', cell)
    if m:
        return "\n".join(re.findall(r'"([^"]*)"', m.group(1)))
    return None


def split_row(line):
    cells, cur, inq = [], "", False
    for ch in line.strip()[1:-1]:
        if ch == '"':
            inq = not inq
        if ch == "|" and not inq:
            cells.append(cur.strip())
            cur = ""
        else:
            cur += ch
    cells.append(cur.strip())
    return cells


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
    start = next(i for i, l in enumerate(lines) if l.startswith("# ") and "message catalogue" in l)
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith("# "))
    family, capacity, header = None, None, None
    slots = []
    special = {
        "ForbiddenCharactersMessage": ('Sonderzeichen <>:"/|*?\' in Positionsname nicht erlaubt.',
                                       'Special characters <>:"/|*?\' in position name not allowed.'),
    }
    for line in lines[start:end]:
        m = re.match(r"^(.*?) \(`(\w+)`(?:, all (text, (\d+) bytes|strings))?", line)
        if m and not line.startswith("|"):
            family = m.group(2)
            capacity = int(m.group(4)) if m.group(4) else (0 if m.group(3) else None)
            continue
        m = re.match(r"^Notes \(text, (\d+) bytes\)", line)
        if m:
            family, capacity = "Notes", int(m.group(1))
            continue
        if not line.startswith("|"):
            header = None
            continue
        cells = split_row(line)
        if header is None:
            header = cells
            continue
        if cells[0].startswith("---") or header[0] != "Slot":
            continue
        name = cells[0].strip("`")
        if header[1] == "Kind":
            cap = int(re.search(r"(\d+) bytes", cells[1]).group(1))
            de, en = text_of(cells[2]), text_of(cells[3])
        else:
            cap = capacity
            de, en = text_of(cells[1]), text_of(cells[2])
        if name in special:
            de, en = special[name]
        if de is None or en is None:
            raise ValueError("cannot read " + line)
        slots.append((family, name, cap, de, en))
    fam = None
    for f, name, cap, de, en in slots:
        if f != fam:
            print("    // %s" % f)
            fam = f
        print("    QString %s;" % name)
    print()
    for f, name, cap, de, en in slots:
        print("    {\"%s\", &MessageCatalogue::%s, %d,\n     %s,\n     %s}," % (name, name, cap, cpp(de), cpp(en)))


if __name__ == "__main__":
    main()
