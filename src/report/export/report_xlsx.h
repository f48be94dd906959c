#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct FlowPage;

// The report's flow as a spreadsheet (.xlsx) of one sheet, laid out by
// LayOutSheet: each line of the report a row as tall as its text, each
// table cell in the column of its table (merged to the next cell, columns
// as wide as their texts, the pieces of a formula in one cell), texts as
// printed (numbers stay the text the report prints, never re-read), a
// smaller memo set lower or higher as subscript or superscript, the
// pictures as images over rows as tall as they are, and printed on the
// report's paper, one report page a sheet of paper. An error when the
// spreadsheet library fails.
Expected<QByteArray> MakeReportXlsx(const std::vector<FlowPage>& pages, const QString& title);
