#!/usr/bin/env python3
"""Pulls the German and English window texts out of a design document.

Usage: extract_window_texts.py DESIGN.md > data/texts/window_texts.tsv

The design document lists the texts of every window as markdown tables under
headings "Texts of ...". This script turns those tables into the table the
program reads (form, control, property, condition, German, English). Rows whose
text is composed from the state or from the maker's data are written from the
MANUAL table below; the output is checked by eye before it is committed.
"""
import re
import sys

MAIN = "TForm1"
WRITER_ORDER = [MAIN, "TForm2", "TForm3", "TForm4", "TForm5", "TForm6", "TForm7",
                "TForm8", "TForm9", "TForm10", "TForm11", "TForm12", "TForm13",
                "TForm14", "TForm15", "TForm_FR", "TForm16", "TForm17", "TForm18",
                "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24",
                "TGLViewer", "TForm_Bilder", "TDreiD_Import"]

GERMAN_ONLY = "@de"   # the English writer shows the German text
NOT_SET = "@none"     # this writer leaves the property alone

# (form, control, property) -> list of (condition, German, English); None = skip.
MANUAL = {
    (MAIN, "SpeedButton25", "Hint"): [("InputLocked=1", "{UnlockEditingHint}", "{UnlockEditingHint}"),
                                      ("", "{LockEditingHint}", "{LockEditingHint}")],
    (MAIN, "SpeedButton26", "Hint"): [("InputLocked=1", "{UnlockEditingHint}", "{UnlockEditingHint}"),
                                      ("", "{LockEditingHint}", "{LockEditingHint}")],
    (MAIN, "SpeedButton19", "Hint"): [("AddedAnchorActive=1", "{RemoveAnchorHint}", "{RemoveAnchorHint}"),
                                      ("", "{AddAnchorHint}", "{AddAnchorHint}")],
    (MAIN, "SpeedButton42", "Hint"): [("Cad2DImportActive=1", "2D-Import/Export beenden", "Exit 2D-import/export"),
                                      ("", "2D-Import aus Telvoro", "2D import from Telvoro")],
    (MAIN, "SpeedButton39", "Hint"): [("Cad3DImportActive=1", "3D-Import/Export beenden", "Exit 3D-import/export"),
                                      ("", "3D-Import aus Telvoro", "3D import from Telvoro")],
    (MAIN, "NumerAussparung", "Caption"): None,
    (MAIN, "NumerAussparung1", "Caption"): None,
    (MAIN, "NumerAussparung2", "Caption"): None,
    ("TForm5", "Label12", "Caption"): [("AnchorArrangement=1|2", "Stärke des Flachankers [mm]", "Flat Anchor thickness [mm]"),
                                       ("", "Stärke der Flachanker [mm]", "Flat Anchors thickness [mm]")],
    ("TForm5", "Label20", "Caption"): [("AnchorArrangement=1|2", "Länge des Flachankers [mm]", "Flat Anchor length [mm]"),
                                       ("", "Länge der Flachanker [mm]", "Flat Anchors length [mm]")],
    ("TForm5", "CheckBox2", "Caption"): [("", "DLX als Torsionsanker {DlxDesignation}", "DLX as Torsion anchor {DlxDesignation}")],
    ("TForm20", "Label103", "Caption"): [("", "Sandwichplattenanker KRT-1 / KRT-2 (Art.-Nr. {ArticlePrefix}KRT...)",
                                          "Sandwich Panel Anchor KRT-1 / KRT-2 (ref.-no. {ArticlePrefix}KRT...)")],
    ("TForm20", "Label23", "Caption"): [("", "Manschettenanker (Art.-Nr. {ArticlePrefix}BQ...)",
                                         "Sleeve Anchor (ref.-no. {ArticlePrefix}BQ...)")],
    ("TForm20", "Label24", "Caption"): [("", "Flachanker Blechstärke 1,5 mm(Art.-Nr. {ArticlePrefix}WY...)",
                                         "Flat Anchor, sheet thickness 1,5 mm(ref.-no. {ArticlePrefix}WY...)")],
    ("TForm20", "Label48", "Caption"): [("", "Flachanker Blechstärke 2,0 mm(Art.-Nr. {ArticlePrefix}WY...)",
                                         "Flat Anchor, sheet thickness 2,0 mm(ref.-no. {ArticlePrefix}WY...)")],
    ("TForm20", "Label72", "Caption"): [("", "Flachanker Blechstärke 3,0 mm(Art.-Nr. {ArticlePrefix}WY...)",
                                         "Flat Anchor, sheet thickness 3,0 mm(ref.-no. {ArticlePrefix}WY...)")],
    ("TDreiD_Import", "Label9", "Caption"): [("", "{MakerEmail}", "{MakerEmail}")],
    ("TDreiD_Import", "Label11", "Caption"): [("", "{MakerTechPhone}", "{MakerTechPhone}")],
    ("TForm10", "Label1", "Caption"): [("", "{MakerCompany}", "{MakerCompany}")],
    ("TForm10", "Label2", "Caption"): [("", "{MakerStreet}", "{MakerStreet}")],
    ("TForm10", "Label3", "Caption"): [("", "{MakerTown}", "{MakerTown}, {MakerCountry}")],
    ("TForm10", "Label5", "Caption"): [("", "{MakerCreditsDe}", "{MakerCreditsEn}")],
    ("TForm10", "Label6", "Caption"): [("", "Version {ProgramVersion} vom {ReleaseDate}",
                                        "Version {ProgramVersion} from {ReleaseDate}")],
    ("TForm12", "Label3", "Caption"): [("", "NORVICK - Sandwichankersystem V {ProgramVersion}",
                                        "Sandwich Panel Anchor System V {ProgramVersion}")],
    ("TForm12", "Label4", "Caption"): [("", "{MakerStreet}", "{MakerStreet}")],
    ("TForm12", "Label5", "Caption"): [("", "{MakerTown}", "{MakerTown}, {MakerCountry}")],
    ("TForm12", "Label6", "Caption"): [("", "Telefon: {MakerPhone}", "Telefon: {MakerPhone}")],
    ("TForm12", "Label7", "Caption"): [("", "{MakerWebDe}", "{MakerWebEn}")],
    ("TForm16", "Label1", "Caption"): [("", "{MakerEmail}", "{MakerEmail}")],
    ("TForm16", "Label2", "Caption"): [("", "Tel. {MakerTechPhone}", "Phone {MakerTechPhone}")],
    ("TForm16", "Label2", "Hint"): [("", "{MakerWebDe}", "{MakerWebEn}")],
    ("TForm24", "TransportAnchorTypeNames[8]", "Field"): [("", "Sandwichelementanker {MakerSandwichAnchorProduct}", GERMAN_ONLY)],
    ("TGLViewer", "SpeedButton1", "Hint"): [("View3DShowBearingLayer=1", "Tragschicht ausblenden", "Hide bearing layer"),
                                            ("", "Tragschicht einblenden", "Show bearing layer")],
    ("TGLViewer", "SpeedButton2", "Hint"): [("View3DFrontView=0", "Rückansicht", "Rear view"),
                                            ("", "Vorderansicht", "Front view")],
    ("TGLViewer", "SpeedButton6", "Hint"): [("View3DFacingLayer=1", "Vorsatzschicht ausblenden", "Hide facing layer"),
                                            ("", "Vorsatzschicht einblenden", "Show facing layer")],
    ("TGLViewer", "SpeedButton8", "Hint"): [("View3DFullScreen=0", "Vollbild", "Full screen"),
                                            ("", "Vollbildmodus beenden", "Exit full screen")],
    ("TForm_Bilder", "Label0", "Caption"): [("", "{MakerWebDe}", "{MakerWebEn}")],
    ("TForm_Bilder", "Label1", "Caption"): [("", "E-Mail: {MakerEmail}", "E-mail: {MakerEmail}")],
    ("TForm_Bilder", "Label2", "Caption"): [("", "Tel.: {MakerTechPhone}", "Phone: {MakerTechPhone}")],
}

# Rows of the main window that are not a plain one-text cell.
MAIN_EXTRA = {
    "CheckBox3": [("Caption", "", "Umecke", "Corner reinforcement"),
                  ("Width", "", "65", "140")],
    # The English box grows to the left so that its right edge stays where the
    # input-sketch layout put it; the German width is placed by the next redraw.
    "CheckBox4": [("Caption", "", "Umecke", "Corner reinforcement"),
                  ("Width", "", "65", NOT_SET),
                  ("WidthKeepRight", "", NOT_SET, "140")],
}

def split_row(line):
    """Splits a table row into cells; '|' inside double quotes is text."""
    cells, cur, inq = [], "", False
    body = line.strip()
    assert body.startswith("|") and body.endswith("|"), line
    for ch in body[1:-1]:
        if ch == '"':
            inq = not inq
        if ch == "|" and not inq:
            cells.append(cur.strip())
            cur = ""
        else:
            cur += ch
    cells.append(cur.strip())
    return cells


def parse_text(cell):
    """A cell holding one quoted text, or lines "a", "b"; None otherwise."""
    cell = cell.strip()
    if cell in ("(not set by the English writer)", "(not set)"):
        return GERMAN_ONLY
    m = re.fullmatch(r'"(.*)"(?:\s*\((?:trailing blank|leading blank|two blanks[^)]*)\))?', cell)
    if m and '"' not in m.group(1):
        return m.group(1)
    m = re.fullmatch(r'lines (".*")', cell)
    if m:
        parts = re.findall(r'"([^"]*)"', m.group(1))
        return "\n".join(parts)
    return None


def control_names(cell):
    cell = cell.replace("·", "").strip()
    if cell == "(dialog caption)":
        return [("", None)]
    m = re.fullmatch(r"\(field\) `(\w+)`(\[\d+\])?", cell)
    if m:
        return [(m.group(1) + (m.group(2) or ""), "Field")]
    names = re.findall(r"`(\w+)`", cell)
    if not names:
        raise ValueError("no control in " + cell)
    return [(n, None) for n in names]


def prop_name(cell):
    if cell in ("Caption", "Hint"):
        return cell
    if cell == "text":
        return "Field"
    m = re.fullmatch(r"title of column (\d+)", cell)
    if m:
        return "ColumnTitle[%s]" % m.group(1)
    raise ValueError("unknown property " + cell)


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
    start = next(i for i, l in enumerate(lines) if l.startswith("# ") and "Texts of the main window" in l)
    end = next(i for i in range(start + 1, len(lines))
               if lines[i].startswith("# ") and "Texts of" not in lines[i])
    rows = {f: [] for f in WRITER_ORDER}
    form, header, seen = MAIN, None, set()

    def add(f, control, prop, cond, de, en):
        key = (f, control, prop, cond)
        if key in seen:
            raise ValueError("duplicate row %r" % (key,))
        seen.add(key)
        rows[f].append((control, prop, cond, de, en))

    add(MAIN, "", "Caption", "", "{MainCaptionProjectPart}{BuildingProject}{MainCaptionPositionPart}{PositionName}",
        "{MainCaptionProjectPart}{BuildingProject}{MainCaptionPositionPart}{PositionName}")
    for line in lines[start:end]:
        m = re.match(r"^\*`(T\w+)`", line)
        if m:
            form = m.group(1)
            header = None
            continue
        if line.startswith("*Main menu") or line.startswith("*Popup menus") or line.startswith("*Tool bar"):
            form = MAIN
        if line.startswith("*Hints of the opening edit fields"):
            rect = ["Y-Koordinate der Öffnung", "X-Koordinate der Öffnung", "Höhe der Öffnung", "Breite der Öffnung"]
            rect_en = ["Y-coordinate of the opening", "X-coordinate of the opening", "Height of opening", "Width of opening"]
            for i, n in enumerate(range(28, 68)):
                add(MAIN, "Edit%d" % n, "Hint", "", rect[i % 4], rect_en[i % 4])
            rnd = ["Y-Koordinate der Öffnung", "X-Koordinate der Öffnung", "Durchmesser der Öffnung"]
            rnd_en = ["Y-coordinate of the opening", "X-coordinate of the opening", "Diameter of the opening"]
            for i, n in enumerate(range(71, 101)):
                add(MAIN, "Edit%d" % n, "Hint", "", rnd[i % 3], rnd_en[i % 3])
            continue
        if not line.startswith("|"):
            header = None
            continue
        cells = split_row(line)
        if header is None:
            header = cells
            continue
        if set(line.replace("|", "").strip()) <= set("-"):
            continue
        kind = header[0]
        if kind in ("Field", "Dialog", "Slot") and len(header) == 3 and header[1] != "German":
            continue  # description tables, not texts
        if kind == "Line":
            n = int(cells[0])
            add("TForm12", "ListBox1", "Line[%d]" % n, "", parse_text(cells[1]), parse_text(cells[2]))
            continue
        if header[1] == "Property":
            ctrl_cell, prop_cell, de_cell = cells[0], cells[1], cells[2]
            en_cell = cells[3] if len(header) > 3 else "(not set)"
        else:
            ctrl_cell, de_cell, en_cell = cells[0], cells[1], cells[2]
            prop_cell = {"Item": "Caption", "Control": "Caption", "Field": "Hint"}.get(kind, "Hint")
            if kind.startswith("Button of"):
                prop_cell = "Hint"
        for control, forced in control_names(ctrl_cell):
            prop = forced or prop_name(prop_cell)
            if form == MAIN and control in MAIN_EXTRA:
                for p, c, de, en in MAIN_EXTRA[control]:
                    add(form, control, p, c, de, en)
                continue
            key = (form, control, prop)
            if key in MANUAL:
                if MANUAL[key] is None:
                    continue
                for c, de, en in MANUAL[key]:
                    add(form, control, prop, c, de, en)
                continue
            de, en = parse_text(de_cell), parse_text(en_cell)
            if de is None or de == GERMAN_ONLY or en is None:
                raise ValueError("cannot read %s %s: %r / %r" % (form, control, de_cell, en_cell))
            add(form, control, prop, "", de, en)
        # The main window's CAD menu carries the CAD data path as its hint.
        if form == MAIN and "`TELVOROMORLANE1`" in ctrl_cell:
            add(MAIN, "TELVOROMORLANE1", "Hint", "", "{CadDataPath}", "{CadDataPath}")

    def esc(s):
        return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")

    out = sys.stdout
    out.write("# Window texts: form, control, property, condition, German, English.\n")
    out.write("# Control empty = the form itself. \\n is a line break, \\t a tab, \\\\ a backslash.\n")
    out.write("# @de in the English column: the English run shows the German text.\n")
    out.write("# @none: this language leaves the property as it is.\n")
    out.write("# {Name}: a text of the state or of the message catalogue; a condition\n")
    out.write("# Name=v1|v2 picks the row while the state value is one of those; the\n")
    out.write("# first matching row of a control and property wins.\n")
    for f in WRITER_ORDER:
        for control, prop, cond, de, en in rows[f]:
            out.write("\t".join([f, control, prop, cond, esc(de), esc(en)]) + "\n")


if __name__ == "__main__":
    main()
