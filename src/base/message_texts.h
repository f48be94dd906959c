#pragma once

#include <QString>

#include <vector>

// The messages that code below the message catalogue composes itself (the
// file writer, the report and batch outputs), German and English, in the
// language of the session: the language switch sets it with the catalogue.

enum class MessageText {
    DiskFull,
    FileReadOnly,
    WriteFailed,         // %1: the cause
    WriteFailedNoCause,  // the cause when the system gives none
    SaveInterrupted,
    NoFileNamed,
    FileIsFolder,
    ReportNotPrinted,
    ReportNotPrintedOn,  // %1: the printer
    PositionsNotOutput,
    PositionFileMissing,  // %1: the file
    PositionNameNoFile,
    PositionFileDamaged,  // %1: the file
    // Hand edits of the result view: notes beneath the strip, refused edits
    FiguresOutOfDate,
    AnchorInOpening,       // %1: the anchor's number
    SpacingStep,           // %1: spacing, %2: limit, %3: classes
    SpacingNotAdmissible,  // %1: spacing, %2: limit
    TurnPutsAnchorsInOnePoint,
    AddedAnchorInOpening,
    // Output of all positions: a design that did not finish
    DesignNotFinished,
    // Number fields: a formula that cannot be read, a number beyond a field
    FormulaNotReadable,
    NumberBeyondField,
    // The project table: a file that cannot be opened or written
    ProjectFileMissing,
    ProjectFileReadOnly,
    ProjectFileReadOnlyUnfinished,
    ProjectFileNotWritten,
    NotAProjectTable,
    ProjectHoldsTrigger,  // %1: its name
    ProjectHoldsView,     // %1: its name
    ProjectColumnType,    // %1: the column, %2: its type
    ProjectWithoutRowids,
    ProjectRowValue,  // %1: row, %2: column, %3: the value, %4: what it is not
    ProjectValueNoText,
    ProjectValueNoWholeNumber,
    ProjectValueNoNumber,
    ProjectValueBinary,
    ProjectPositionValue,     // %1: the value, %2: what it is not
    ProjectArticleValue,      // %1: the value, %2: what it is not
    ProjectOpenedForViewing,  // %1: the file
    ProjectFolderNotMade,     // %1: the folder
    // The spreadsheet export
    SpreadsheetLibraryMissing,  // %1: the loader's error
    SpreadsheetNoTemporaryFolder,
    SpreadsheetNotStarted,
    SpreadsheetNoSheet,
    SpreadsheetNotWritten,  // %1: the library's error
    SpreadsheetNotReadBack,
    // Report outputs: PDF, pictures and the other export formats
    ReportHasNoPage,
    ReportNotDrawnAsPdf,
    PageNotEncoded,
    ExportFormatUnknown,
    // Position files: what the reader found wrong; a reader's error line
    PositionFileIsDamaged,   // %1: what is wrong
    VersionKeyMissing,       // %1: section, %2: key
    VersionKeyNoNumber,      // %1: section, %2: key
    PositionSectionMissing,  // %1: the section
    PositionFileEndsEarly,
    KeyValueNoNumber,       // %1: the text
    KeyValueNoWholeNumber,  // %1: the text
    KeyValueOutOfRange,     // %1: the value
    KeyValueNotFinite,
    KeyNumberForText,
    KeyValueOutsideBounds,  // %1: value, %2: bounds, %3: the field
    KeyValueNoValueOf,      // %1: value, %2: the field
    KeyCountBelowZero,      // %1: the count
    KeyCountOutside,        // %1: the count, %2: the largest
    KeyNotATextField,
    KeyTextRefused,
    ErrorInFileAtLine,  // %1: file, %2: line, %3: what is wrong
    // Reading a whole file
    FileIsSymbolicLink,
    FileNotReadable,  // %1: the cause
    FileNotRegular,
    FileTooLarge,  // %1: the limit
    SizeInBytes,   // %1: the number
    // Where a position file may lie
    NoPositionFileNamed,
    NoProjectFolderOpen,
    PositionFileOutsideProject,  // %1: the project folder
    PositionFileIsLink,
    // Input view: an opening kept inside the panel
    OpeningValueMoved,  // %1: the number typed, %2: the number taken
    // Position files newer than their rows in the project table
    PositionRowsBehindFile,  // %1: the positions
    // Number fields: a typed text that is no number, a formula without a value
    NumberNotValid,
    FormulaRemainderByZero,
    FormulaNotFinite,
    // Spreadsheet import: what is wrong with a workbook
    WorkbookReaderNotStarted,  // %1: the cause
    WorkbookReadTimedOut,      // %1: the seconds
    WorkbookTooManyCells,
    WorkbookReaderStopped,
    WorkbookReaderDamagedData,
    WorkbookNotExcel,
    WorkbookNoWorksheet,
    WorkbookFileMissing,
    WorkbookReaderMissing,      // %1: the reader's name
    WorkbookBeyondArticleList,  // %1: the part
    WorkbookNoZip,
    WorkbookPartDamaged,
    WorksheetMissing,        // %1: the part
    WorksheetCellReference,  // %1: the reference
    WorksheetCellOutside,
    WorksheetDamaged,   // %1: what the XML reader found
    WorkbookNotOpened,  // %1: the cause
    // The CAD program's exchange files: what the readers found wrong
    CadNoNumber,     // %1: the text
    CadNoCount,      // %1: the text, %2: what is counted
    CadCountBeyond,  // %1: the count, %2: what is counted, %3: the largest
    CadNoInteger,    // %1: the text
    CadFileEndsEarly,
    CadContourPoints,
    CadPoints,
    CadParts,
    CadOpeningContours,
    CadStrengtheningContours,
    CadLayerWeights,
    CadPartWeight,         // %1: the part
    CadElementWithout,     // %1: the element, %2: the child it lacks
    CadElementEmpty,       // %1: the element
    CadAttributeMissing,   // %1: the element, %2: the attribute
    CadAttributeNoNumber,  // %1: the attribute, %2: its text, %3: the element
    CadFileTooLarge,
    CadFileDeclaresEntities,
    CadElementsTooDeep,
    CadFileNoElement,
    // Program update: what went wrong with the server's files
    UpdateVersionFile,
    UpdateVersionFileShort,
    UpdateVersionNoInteger,       // %1: the text
    UpdateInstallerNameNotPlain,  // %1: the name
    UpdateChecksumMissing,        // %1: the checksum file
    UpdateChecksumDiffers,        // %1: the installer
    UpdateBytesNotStored,
    UpdateLibraryMissing,  // %1: the loader's error
    UpdateLibraryNotStarted,
    UpdateBytesOf,     // %1: bytes received, %2: bytes announced
    UpdateLargerThan,  // %1: the bound in bytes
    UpdateNotStored,   // %1: the cause
    UpdateCancelled,
    // Program update: a transfer that stopped sending
    UpdateStalled,  // %1: the seconds without a byte
    // A design that did not finish: what the user is told, what is skipped
    TorsionPinsNotSized,
    PositionKeptWithoutDesign,
    LayoutNotSavedAnchorInOpening,
    LayoutNotSavedSpacing,
    // The anchor added by hand, lined up at the end of an edit
    AddedAnchorOutside,
    AddedAnchorAlignedInOpening,  // %1: the anchor it lines up with, %2: x, %3: y
    AddedAnchorAlignedOutside,    // %1: the anchor it lines up with, %2: x, %3: y
    AddedAnchorLinedUp,           // %1: its number, %2: the anchor, %3: X or Y, %4: taken, %5: replaced
    // The result view: an anchor without a size, pins deleted by hand, a turn out of the facing layer
    AnchorNotSized,           // %1: the anchor's number, %2: its kind, %3: its load (kN)
    PinCheckAssumesFullGrid,  // %1: the number of pins deleted
    TurnLeavesFacingLayer,    // %1: the anchor's number
};

struct MessageTextRow {
    MessageText Key;
    const char* Name;
    const char16_t* German;
    const char16_t* English;
};

// Every message, in the order of the enum.
const std::vector<MessageTextRow>& MessageTextRows();

// 1 German, 2 English; any other value leaves the language as it is.
void SetMessageLanguage(int language);
int MessageLanguage();

// The text in the session's language, or in the language given.
QString Message(MessageText key);
QString Message(MessageText key, int language);

// The report could not be printed: on the printer named, or without a
// printer's name when there is none.
QString ReportNotPrintedText(const QString& printerName);
