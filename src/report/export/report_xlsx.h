#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct FlowPage;

// The report's flow as a spreadsheet (.xlsx) of one sheet: each line of
// the report a row, each table cell in the column of its table, texts as
// printed (numbers stay the text the report prints, never re-read), a
// smaller memo set lower or higher as subscript or superscript, the
// pictures as images at their rows, and a page break before each printed
// page. An error when the spreadsheet library fails.
Expected<QByteArray> MakeReportXlsx(const std::vector<FlowPage>& pages, const QString& title);
