#pragma once

#include <QString>

#include <vector>

// The messages that code below the message catalogue composes itself (the
// file writer, the report and batch outputs), German and English, in the
// language of the session: the language switch sets it with the catalogue.

enum class MessageText {
    DiskFull,
    FileReadOnly,
    WriteFailed,          // %1: the cause
    WriteFailedNoCause,   // the cause when the system gives none
    SaveInterrupted,
    NoFileNamed,
    FileIsFolder,
    ReportNotPrinted,
    ReportNotPrintedOn,   // %1: the printer
    PositionsNotOutput,
    PositionFileMissing,  // %1: the file
    PositionNameNoFile,
    PositionFileDamaged,  // %1: the file
    // Position files newer than their rows in the project table
    PositionRowsBehindFile,  // %1: the positions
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
