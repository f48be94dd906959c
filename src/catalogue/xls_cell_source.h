#pragma once

#include "catalogue/cell_source.h"

#include <QByteArray>

// The cells of the first worksheet of a binary Excel workbook (".xls",
// BIFF 5 to 8). FreeXL reads the file in a process of its own
// (vrk-xls-reader), never inside the program: a workbook that makes the
// reader fail, hang or answer nonsense is refused with a message. The file
// is only read.
Expected<std::unique_ptr<CellSource>> OpenXlsCells(const QString& path);

// A workbook the reader needs longer for than this is refused: an article
// list takes it well under a second.
inline constexpr int kXlsReaderMilliseconds = 8000;

// OpenXlsCells with the reading process `program` (run as "program file")
// and its time limit.
Expected<std::unique_ptr<CellSource>> ReadXlsCellsThrough(const QString& program, const QString& path,
                                                          int milliseconds);

// The cells from what the reading process wrote (catalogue/xls_cell_stream.h),
// checked as outside input; `path` names the workbook in the error.
Expected<std::unique_ptr<CellSource>> ReadXlsCellStream(const QByteArray& bytes, const QString& path);

// The reading process: beside the program when installed, else the one of
// the build tree. Empty when neither is there.
QString XlsReaderProgram();
