/*
 * Holds the program's messages in German and English and hands them out in the language currently
 * set. A caller names a message by its key; the key's number serves directly as the index into one
 * constant table, and the language number picks one of the row's two texts. The language is a
 * single number shared by the whole process, so a switch changes what later calls return, while
 * strings already built keep their wording. Variable parts stand in the texts as %1, %2 and so on,
 * and whoever asks for such a text fills them in.
 */
#include "base/message_texts.h"

#include <atomic>

namespace {

// English until the first switch, as the files and tests of the tools read.
std::atomic<int> g_language{2};

// clang-format off
const std::vector<MessageTextRow> kRows = {
    {MessageText::DiskFull, "DiskFull",
     u"Der Datenträger ist voll: die Datei konnte nicht geschrieben werden. Die Datei bleibt, wie sie vorher war.",
     u"The disk is full: the file could not be written. The file as it was before is kept."},
    {MessageText::FileReadOnly, "FileReadOnly",
     u"Die Datei oder ihr Ordner ist schreibgeschützt: die Datei konnte nicht geschrieben werden. Die Datei bleibt, wie sie vorher war.",
     u"The file or its folder is read-only: the file could not be written. The file as it was before is kept."},
    {MessageText::WriteFailed, "WriteFailed",
     u"Die Datei konnte nicht geschrieben werden (%1). Die Datei bleibt, wie sie vorher war.",
     u"The file could not be written (%1). The file as it was before is kept."},
    {MessageText::WriteFailedNoCause, "WriteFailedNoCause",
     u"Schreibfehler",
     u"the write failed"},
    {MessageText::SaveInterrupted, "SaveInterrupted",
     u"Das Speichern wurde unterbrochen. Die Datei bleibt, wie sie vorher war.",
     u"The save was interrupted. The file as it was before is kept."},
    {MessageText::NoFileNamed, "NoFileNamed",
     u"Es ist keine Datei angegeben.",
     u"No file is named."},
    {MessageText::FileIsFolder, "FileIsFolder",
     u"Dies ist ein Ordner; hier kann keine Datei geschrieben werden.",
     u"This is a folder; no file can be written there."},
    {MessageText::ReportNotPrinted, "ReportNotPrinted",
     u"Der Bericht konnte nicht gedruckt werden.",
     u"The report could not be printed."},
    {MessageText::ReportNotPrintedOn, "ReportNotPrintedOn",
     u"Der Bericht konnte nicht auf dem Drucker %1 gedruckt werden.",
     u"The report could not be printed on %1."},
    {MessageText::PositionsNotOutput, "PositionsNotOutput",
     u"Diese Positionen wurden nicht ausgegeben:",
     u"These positions were not output:"},
    {MessageText::PositionFileMissing, "PositionFileMissing",
     u"Datei %1 fehlt",
     u"file %1 missing"},
    {MessageText::PositionNameNoFile, "PositionNameNoFile",
     u"der Name kann keine Positionsdatei benennen",
     u"the name cannot name a position file"},
    {MessageText::PositionFileDamaged, "PositionFileDamaged",
     u"die Positionsdatei %1 ist beschädigt und wurde nicht gelesen",
     u"the position file %1 is damaged and was not read"},
    // Hand edits of the result view: notes beneath the strip, refused edits
    {MessageText::FiguresOutOfDate, "FiguresOutOfDate",
     u"Anker oder Nadeln von Hand geändert: Ausnutzungen veraltet, bitte neu berechnen",
     u"Anchors or pins changed by hand: utilizations out of date, please recalculate"},
    {MessageText::AnchorInOpening, "AnchorInOpening",
     u"Anker %1 liegt in einer Öffnung (kein Beton): nicht zulässig",
     u"Anchor %1 lies in an opening (no concrete): not admissible"},
    {MessageText::SpacingStep, "SpacingStep",
     u"Ankerabstand %1 cm über dem Grenzabstand %2 cm: bemessen mit %3 Dämmstoffklasse(n) mehr",
     u"Anchor spacing %1 cm beyond the limit distance %2 cm: designed %3 insulation class(es) higher"},
    {MessageText::SpacingNotAdmissible, "SpacingNotAdmissible",
     u"Ankerabstand %1 cm über dem zulässigen Abstand %2 cm: nicht zulässig",
     u"Anchor spacing %1 cm beyond the admissible distance %2 cm: not admissible"},
    {MessageText::TurnPutsAnchorsInOnePoint, "TurnPutsAnchorsInOnePoint",
     u"Der Anker kann nicht gedreht werden: ein gedrehtes Ankerpaar steht übereinander, Anker 1 und 2 lägen damit "
     u"in einem Punkt. Bitte zuerst einem der beiden mit \"Ankerposition eingeben\" eine andere Höhe geben.",
     u"The anchor cannot be turned: a turned pair of anchors stands one above the other, so anchors 1 and 2 would "
     u"lie on one point. Please first give one of them another height with \"Adjust anchor position\"."},
    {MessageText::AddedAnchorInOpening, "AddedAnchorInOpening",
     u"Der Anker liegt in einer Öffnung, wo kein Beton ist. Bitte eine andere Lage eingeben.",
     u"The anchor lies in an opening, where there is no concrete. Please enter another position."},
    // Output of all positions: a design that did not finish
    {MessageText::DesignNotFinished, "DesignNotFinished",
     u"Bemessung nicht abgeschlossen (Ankerberechnung ist fehlerhaft)",
     u"design not completed (anchor calculation is incorrect)"},
    // Number fields: a formula that cannot be read, a number beyond a field
    {MessageText::FormulaNotReadable, "FormulaNotReadable",
     u"Fehler in Formel festgestellt: Die Formel ist kein gültiger Ausdruck. Erlaubt sind Zahlen, Klammern, "
     u"+ - * / % ^, pi, e und die Funktionen sin, cos, tg, ctg, arcsin, arccos, arctg, arcctg, sh, ch, th, cth, "
     u"exp, lg, ln und sqrt; eine Zehnerpotenz wird als 10^40 geschrieben. Der bisherige Wert bleibt erhalten.",
     u"The formula is incorrect: it is no valid expression. Numbers, brackets, + - * / % ^, pi, e and the "
     u"functions sin, cos, tg, ctg, arcsin, arccos, arctg, arcctg, sh, ch, th, cth, exp, lg, ln and sqrt are "
     u"allowed; a power of ten is written as 10^40. The previous value is kept."},
    {MessageText::NumberBeyondField, "NumberBeyondField",
     u"Die Zahl ist zu groß für ein Eingabefeld (höchstens 3,4E38). Der bisherige Wert bleibt erhalten.",
     u"The number is too large for an input field (at most 3.4E38). The previous value is kept."},
    // The project table: a file that cannot be opened or written
    {MessageText::ProjectFileMissing, "ProjectFileMissing",
     u"Die Projektdatei existiert nicht.",
     u"The project file does not exist."},
    {MessageText::ProjectFileReadOnly, "ProjectFileReadOnly",
     u"Die Projektdatei ist schreibgeschützt; es kann nichts darin gespeichert werden.",
     u"The project file is read-only; nothing can be saved in it."},
    {MessageText::ProjectFileReadOnlyUnfinished, "ProjectFileReadOnlyUnfinished",
     u"Die Projektdatei ist schreibgeschützt und enthält eine Änderung, die ein Absturz unvollendet ließ; sie kann "
     u"wieder gelesen werden, sobald die Datei geschrieben werden darf.",
     u"The project file is read-only and holds a change that a crash left unfinished; it can be read again once "
     u"the file may be written."},
    {MessageText::ProjectFileNotWritten, "ProjectFileNotWritten",
     u"Die Projektdatei kann nicht geschrieben werden.",
     u"The project file cannot be written."},
    {MessageText::NotAProjectTable, "NotAProjectTable",
     u"Die Datei ist keine Projekttabelle.",
     u"The file is not a project table."},
    {MessageText::ProjectHoldsTrigger, "ProjectHoldsTrigger",
     u"Die Projektdatei enthält einen Trigger (%1), den dieses Programm nicht ausführt; die Datei wird nicht geöffnet.",
     u"The project file holds a trigger (%1), which this program does not run; the file is not opened."},
    {MessageText::ProjectHoldsView, "ProjectHoldsView",
     u"Die Projektdatei enthält eine Sicht (%1), die dieses Programm nicht verwendet; die Datei wird nicht geöffnet.",
     u"The project file holds a view (%1), which this program does not use; the file is not opened."},
    {MessageText::ProjectColumnType, "ProjectColumnType",
     u"Die Spalte %1 der Projekttabelle hat den Typ \"%2\"; die Datei wird nicht geöffnet.",
     u"The column %1 of the project table has the type \"%2\"; the file is not opened."},
    {MessageText::ProjectWithoutRowids, "ProjectWithoutRowids",
     u"Die Projekttabelle hat keine Zeilennummern (WITHOUT ROWID); die Datei wird nicht geöffnet.",
     u"The project table has no rowids (WITHOUT ROWID); the file is not opened."},
    {MessageText::ProjectRowValue, "ProjectRowValue",
     u"Zeile %1, Spalte %2: %3 %4.",
     u"Row %1, column %2: %3 %4."},
    {MessageText::ProjectValueNoText, "ProjectValueNoText",
     u"ist kein Text",
     u"is not a text"},
    {MessageText::ProjectValueNoWholeNumber, "ProjectValueNoWholeNumber",
     u"ist keine ganze Zahl",
     u"is not a whole number"},
    {MessageText::ProjectValueNoNumber, "ProjectValueNoNumber",
     u"ist keine Zahl",
     u"is not a number"},
    {MessageText::ProjectValueBinary, "ProjectValueBinary",
     u"Binärdaten",
     u"binary data"},
    {MessageText::ProjectPositionValue, "ProjectPositionValue",
     u"Ein Positionsname %1 %2.",
     u"A position name %1 %2."},
    {MessageText::ProjectArticleValue, "ProjectArticleValue",
     u"Ein Artikel %1 %2.",
     u"An article %1 %2."},
    {MessageText::ProjectOpenedForViewing, "ProjectOpenedForViewing",
     u"Die Projektdatei %1 ist schreibgeschützt: das Projekt wird nur zum Ansehen geöffnet, und es kann nichts "
     u"darin gespeichert werden.",
     u"The project file %1 is read-only: the project is opened for viewing, and nothing can be saved in it."},
    {MessageText::ProjectFolderNotMade, "ProjectFolderNotMade",
     u"Der Ordner %1 konnte nicht angelegt werden.",
     u"The folder %1 could not be created."},
    // The spreadsheet export
    {MessageText::SpreadsheetLibraryMissing, "SpreadsheetLibraryMissing",
     u"Die Bibliothek für Tabellendokumente konnte nicht geladen werden: %1",
     u"The spreadsheet library could not be loaded: %1"},
    {MessageText::SpreadsheetNoTemporaryFolder, "SpreadsheetNoTemporaryFolder",
     u"Es gibt keinen temporären Ordner für das Tabellendokument.",
     u"No temporary folder for the spreadsheet."},
    {MessageText::SpreadsheetNotStarted, "SpreadsheetNotStarted",
     u"Das Tabellendokument konnte nicht angelegt werden.",
     u"The spreadsheet could not be started."},
    {MessageText::SpreadsheetNoSheet, "SpreadsheetNoSheet",
     u"Das Tabellendokument konnte kein Blatt aufnehmen.",
     u"The spreadsheet could not take a sheet."},
    {MessageText::SpreadsheetNotWritten, "SpreadsheetNotWritten",
     u"Das Tabellendokument konnte nicht geschrieben werden: %1",
     u"The spreadsheet could not be written: %1"},
    {MessageText::SpreadsheetNotReadBack, "SpreadsheetNotReadBack",
     u"Das Tabellendokument konnte nicht zurückgelesen werden.",
     u"The spreadsheet could not be read back."},
    // Report outputs: PDF, pictures and the other export formats
    {MessageText::ReportHasNoPage, "ReportHasNoPage",
     u"Der Bericht hat keine Seite, die geschrieben werden könnte.",
     u"The report has no page to write."},
    {MessageText::ReportNotDrawnAsPdf, "ReportNotDrawnAsPdf",
     u"Der Bericht konnte nicht als PDF gezeichnet werden.",
     u"The report could not be drawn as PDF."},
    {MessageText::PageNotEncoded, "PageNotEncoded",
     u"Die Seite konnte nicht als Bild gespeichert werden.",
     u"The page could not be encoded."},
    {MessageText::ExportFormatUnknown, "ExportFormatUnknown",
     u"Unbekanntes Exportformat.",
     u"Unknown export format."},
    // Position files: what the reader found wrong; a reader's error line
    {MessageText::PositionFileIsDamaged, "PositionFileIsDamaged",
     u"Die Positionsdatei ist beschädigt: %1",
     u"The position file is damaged: %1"},
    {MessageText::VersionKeyMissing, "VersionKeyMissing",
     u"der Versionsschlüssel [%1] %2 fehlt.",
     u"the version key [%1] %2 is missing."},
    {MessageText::VersionKeyNoNumber, "VersionKeyNoNumber",
     u"der Versionsschlüssel [%1] %2 enthält keine Versionsnummer.",
     u"the version key [%1] %2 holds no version number."},
    {MessageText::PositionSectionMissing, "PositionSectionMissing",
     u"der Abschnitt [%1] fehlt.",
     u"the section [%1] is missing."},
    {MessageText::PositionFileEndsEarly, "PositionFileEndsEarly",
     u"die Datei endet zu früh.",
     u"the file ends too early."},
    {MessageText::KeyValueNoNumber, "KeyValueNoNumber",
     u"\"%1\" ist keine Zahl",
     u"\"%1\" is not a number"},
    {MessageText::KeyValueNoWholeNumber, "KeyValueNoWholeNumber",
     u"\"%1\" ist keine ganze Zahl im zulässigen Bereich",
     u"\"%1\" is not a whole number within range"},
    {MessageText::KeyValueOutOfRange, "KeyValueOutOfRange",
     u"%1 liegt außerhalb des darstellbaren Bereichs",
     u"%1 is out of range"},
    {MessageText::KeyValueNotFinite, "KeyValueNotFinite",
     u"keine Zahl",
     u"not a number"},
    {MessageText::KeyNumberForText, "KeyNumberForText",
     u"eine Zahl für ein Textfeld",
     u"a number for a text field"},
    {MessageText::KeyValueOutsideBounds, "KeyValueOutsideBounds",
     u"%1 liegt außerhalb der Grenzen %2 von %3",
     u"%1 lies outside the bounds %2 of %3"},
    {MessageText::KeyValueNoValueOf, "KeyValueNoValueOf",
     u"%1 ist kein Wert von %2",
     u"%1 is no value of %2"},
    {MessageText::KeyCountBelowZero, "KeyCountBelowZero",
     u"die Anzahl %1 liegt unter 0",
     u"the count %1 lies below 0"},
    {MessageText::KeyCountOutside, "KeyCountOutside",
     u"die Anzahl %1 liegt außerhalb von 0 bis %2",
     u"the count %1 lies outside 0 to %2"},
    {MessageText::KeyNotATextField, "KeyNotATextField",
     u"kein Textfeld",
     u"not a text field"},
    {MessageText::KeyTextRefused, "KeyTextRefused",
     u"der Text wird nicht angenommen",
     u"the text is refused"},
    {MessageText::ErrorInFileAtLine, "ErrorInFileAtLine",
     u"%1, Zeile %2: %3",
     u"%1, line %2: %3"},
    // Reading a whole file
    {MessageText::FileIsSymbolicLink, "FileIsSymbolicLink",
     u"Die Datei ist eine symbolische Verknüpfung und wird nicht gelesen.",
     u"The file is a symbolic link and is not read."},
    {MessageText::FileNotReadable, "FileNotReadable",
     u"Die Datei kann nicht gelesen werden (%1).",
     u"The file cannot be read (%1)."},
    {MessageText::FileNotRegular, "FileNotRegular",
     u"Dies ist keine gewöhnliche Datei; sie wird nicht gelesen.",
     u"This is not a regular file; it is not read."},
    {MessageText::FileTooLarge, "FileTooLarge",
     u"Die Datei ist größer als %1 und gilt als beschädigt; sie wird nicht gelesen.",
     u"The file is larger than %1 and is taken for damaged; it is not read."},
    {MessageText::SizeInBytes, "SizeInBytes",
     u"%1 Bytes",
     u"%1 bytes"},
    // Where a position file may lie
    {MessageText::NoPositionFileNamed, "NoPositionFileNamed",
     u"Es ist keine Positionsdatei angegeben.",
     u"No position file is named."},
    {MessageText::NoProjectFolderOpen, "NoProjectFolderOpen",
     u"Es ist kein Projektordner geöffnet.",
     u"No project folder is open."},
    {MessageText::PositionFileOutsideProject, "PositionFileOutsideProject",
     u"Die Positionsdatei liegt außerhalb des Projektordners %1.",
     u"The position file lies outside the project folder %1."},
    {MessageText::PositionFileIsLink, "PositionFileIsLink",
     u"Die Positionsdatei ist eine symbolische Verknüpfung; sie wird weder gelesen noch geschrieben.",
     u"The position file is a symbolic link; it is neither read nor written."},
    // Input view: an opening kept inside the panel
    {MessageText::OpeningValueMoved, "OpeningValueMoved",
     u"Die Öffnung läge so nicht ganz in der Platte: der eingegebene Wert %1 wurde auf %2 geändert.",
     u"The opening would not lie wholly inside the panel: the value entered, %1, was changed to %2."},
    // Position files newer than their rows in the project table
    {MessageText::PositionRowsBehindFile, "PositionRowsBehindFile",
     u"Diese Positionen sind in ihren Positionsdateien neuer gespeichert als in der Projektdatei (ein Speichern "
     u"wurde nicht beendet): %1. Stückliste und U-Werte verwenden ihre älteren Zeilen, bis jede von ihnen "
     u"geöffnet, berechnet und wieder gespeichert ist.",
     u"These positions are saved newer in their position files than in the project file (a save did not "
     u"finish): %1. The parts list and the U-values use their older rows until each of them is opened, "
     u"calculated and saved again."},
    // Number fields: a typed text that is no number, a formula without a value
    {MessageText::NumberNotValid, "NumberNotValid",
     u"Die Eingabe ist keine gültige Zahl. Der bisherige Wert bleibt erhalten.",
     u"The input is not a valid number. The previous value is kept."},
    {MessageText::FormulaRemainderByZero, "FormulaRemainderByZero",
     u"Fehler in Formel festgestellt: Rest einer Division durch null. Der bisherige Wert bleibt erhalten.",
     u"The formula is incorrect: remainder of a division by zero. The previous value is kept."},
    {MessageText::FormulaNotFinite, "FormulaNotFinite",
     u"Fehler in Formel festgestellt: Das Ergebnis ist keine endliche Zahl (Division durch null, Funktion "
     u"außerhalb ihres Definitionsbereichs oder Überlauf). Der bisherige Wert bleibt erhalten.",
     u"The formula is incorrect: the result is not a finite number (division by zero, a function outside "
     u"its domain or an overflow). The previous value is kept."},
    // Spreadsheet import: what is wrong with a workbook
    {MessageText::WorkbookReaderNotStarted, "WorkbookReaderNotStarted",
     u"das Leseprogramm für Arbeitsmappen konnte nicht gestartet werden: %1",
     u"the workbook reader could not be started: %1"},
    {MessageText::WorkbookReadTimedOut, "WorkbookReadTimedOut",
     u"die Arbeitsmappe konnte nicht innerhalb von %1 Sekunden gelesen werden",
     u"the workbook could not be read within %1 seconds"},
    {MessageText::WorkbookTooManyCells, "WorkbookTooManyCells",
     u"die Arbeitsmappe enthält mehr Zellen, als ein Import aufnehmen kann",
     u"the workbook holds more cells than an import can take"},
    {MessageText::WorkbookReaderStopped, "WorkbookReaderStopped",
     u"die Arbeitsmappe ist beschädigt: ihr Leseprogramm brach bei ihr ab",
     u"the workbook is damaged: its reader stopped on it"},
    {MessageText::WorkbookReaderDamagedData, "WorkbookReaderDamagedData",
     u"das Leseprogramm für Arbeitsmappen lieferte beschädigte Daten",
     u"the workbook reader returned damaged data"},
    {MessageText::WorkbookNotExcel, "WorkbookNotExcel",
     u"keine lesbare Excel-Arbeitsmappe",
     u"not a readable Excel workbook"},
    {MessageText::WorkbookNoWorksheet, "WorkbookNoWorksheet",
     u"die Arbeitsmappe hat kein Tabellenblatt",
     u"the workbook has no worksheet"},
    {MessageText::WorkbookFileMissing, "WorkbookFileMissing",
     u"die Datei existiert nicht",
     u"the file does not exist"},
    {MessageText::WorkbookReaderMissing, "WorkbookReaderMissing",
     u"das Leseprogramm für Arbeitsmappen %1 ist nicht neben dem Programm installiert",
     u"the workbook reader %1 is not installed beside the program"},
    {MessageText::WorkbookBeyondArticleList, "WorkbookBeyondArticleList",
     u"die Arbeitsmappe enthält mehr, als eine Artikelliste fassen kann (%1)",
     u"the workbook holds more than an article list can (%1)"},
    {MessageText::WorkbookNoZip, "WorkbookNoZip",
     u"keine Arbeitsmappe einer Tabellenkalkulation (kein ZIP-Archiv)",
     u"not a spreadsheet workbook (no zip archive)"},
    {MessageText::WorkbookPartDamaged, "WorkbookPartDamaged",
     u"der Arbeitsmappen-Teil fehlt oder ist beschädigt",
     u"the workbook part is missing or damaged"},
    {MessageText::WorksheetMissing, "WorksheetMissing",
     u"das Tabellenblatt %1 fehlt oder ist beschädigt",
     u"the worksheet %1 is missing or damaged"},
    {MessageText::WorksheetCellReference, "WorksheetCellReference",
     u"ungültiger Zellbezug \"%1\"",
     u"bad cell reference \"%1\""},
    {MessageText::WorksheetCellOutside, "WorksheetCellOutside",
     u"Zelle außerhalb des Tabellenblatts",
     u"cell outside the sheet"},
    {MessageText::WorksheetDamaged, "WorksheetDamaged",
     u"beschädigtes Tabellenblatt: %1",
     u"damaged worksheet: %1"},
    {MessageText::WorkbookNotOpened, "WorkbookNotOpened",
     u"kann nicht geöffnet werden: %1",
     u"cannot be opened: %1"},
};
// clang-format on

}  // namespace

// Gives the whole table, for callers that walk the rows instead of asking for one key. The rows
// must stand in the order of the key numbers, because Message finds a row by its place and never
// compares the key stored in it. A new message therefore needs its row at the same place as its
// key has in the enumeration: a row put in too early would make the keys after it show a
// neighbour's text.
const std::vector<MessageTextRow>& MessageTextRows()
{
    // A reference, so nothing is copied. The table is filled during start-up, before main, and is
    // constant from then on, so several threads may read it without a lock. The constructor of a
    // static object in another source file must not rely on it, as the order in which source files
    // set up their static objects is not fixed.
    return kRows;
}

// Switches the language for the whole process: 1 is German, 2 is English. The switch reaches only
// texts asked for afterwards. A QString fetched earlier, such as one stored in an error or shown
// in a window, keeps the old language, so code that goes on displaying such texts has to fetch
// them again after a switch.
void SetMessageLanguage(int language)
{
    // Any other number is dropped without notice and the language stays as it was: after
    // SetMessageLanguage(1), a call with 0 or 3 still leaves German. Since the number also starts
    // at 2, it is 1 or 2 at all times and its readers need not check it. The test stands before
    // the store, so another thread cannot see an unsupported number even for a moment.
    if (language == 1 || language == 2)
        g_language = language;
}

// Tells the language in force, for code that has to match words from elsewhere to these messages.
// WriteFailure in atomic_write.cpp uses it so: at 2 it takes the system's English description of
// an error, otherwise the one that follows the desktop, and puts it into the brackets of
// WriteFailed.
int MessageLanguage()
{
    // The conversion to int is one atomic load, so a reader on another thread gets either the old
    // or the new number. Two calls in a row can differ if a switch falls between them; code that
    // joins several messages into one text can read the number once and pass it to the Message
    // that takes a language.
    return g_language;
}

// Looks a message up in the language given, whatever language is set. Only 1 gives German; every
// other number gives English, so an unknown one still yields a text. Nothing is filled in here:
// Message(MessageText::SizeInBytes, 1) returns "%1 Bytes", and arg(512) on that result makes it
// "512 Bytes". Some texts are mere phrases without a capital or full stop and read well only
// inside another, as WriteFailedNoCause does within WriteFailed: "The file could not be written
// (the write failed)."
QString Message(MessageText key, int language)
{
    // The key's number is the row's index, so DiskFull, which heads the table, has to be number 0.
    // The [] of a vector checks no bounds: a key added at the end of the enumeration without a row
    // of its own would read past the table. Keys and rows therefore have to be added together.
    const MessageTextRow& row = kRows[size_t(key)];
    // fromUtf16 reads up to the closing zero and copies the characters, so the caller may change
    // the result without touching the table. In every row the German and the English text carry
    // the same marks. A changed text has to keep to this, because arg replaces the lowest-numbered
    // mark it finds: with a mark missing in one language, a value would be lost or land in the
    // wrong place there.
    return QString::fromUtf16(language == 1 ? row.German : row.English);
}

QString Message(MessageText key)
{
    // The number is read once and handed on, so a switch on another thread during the call cannot
    // affect the choice any more.
    return Message(key, g_language);
}

// Builds the finished sentence for a failed print, with or without the printer's name, so the
// caller has no mark left to fill. In English "Laser 2" gives "The report could not be printed on
// Laser 2.", and an empty name gives "The report could not be printed."
QString ReportNotPrintedText(const QString& printerName)
{
    // A name made only of spaces counts as none, or the sentence would break off after "printed
    // on". A null QString is empty as well and takes this way too.
    if (printerName.trimmed().isEmpty())
        return Message(MessageText::ReportNotPrinted);
    // The name goes in as it was given; the trimming above served the test only. The text has one
    // mark and arg runs once, so a "%1" that happens to be part of the printer's name stays as it
    // is.
    return Message(MessageText::ReportNotPrintedOn).arg(printerName);
}
