#pragma once

#include "report/engine/page_model.h"

#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <vector>

class TextMeasure;

// A printed report read as a flow of text for the exports that are not
// pages (HTML, RTF, the spreadsheet): the memos of each page gathered into
// lines by their height on the page, neighbouring memos that touch joined
// into one cell (a smaller memo set lower or higher is a subscript or a
// superscript of it), lines of several cells into tables whose columns
// line up, and each picture as an image at its place. Lines, frames and
// shapes outside pictures are left out.

enum class FlowScript { Normal, Sub, Super };

struct FlowRun {
    QString Text;  // as printed, page variables replaced; may hold line breaks
    ReportFont Font;
    FlowScript Script = FlowScript::Normal;
};

struct FlowCell {
    std::vector<FlowRun> Runs;
    double Left = 0;   // where its text starts, report units from the printable corner
    double Right = 0;  // where its text ends
    ReportAlign Align = ReportAlign::Left;
    bool Framed = false;
    int Column = 0;  // in its table; 0 for a paragraph
    int Span = 1;

    QString PlainText() const;
};

struct FlowRow {
    std::vector<FlowCell> Cells;
    double Top = 0;
};

enum class FlowBlockKind { Paragraph, Table, Picture };

struct FlowBlock {
    FlowBlockKind Kind = FlowBlockKind::Paragraph;
    std::vector<FlowRow> Rows;        // a paragraph has one row of one cell
    std::vector<double> ColumnLefts;  // a table's columns, left to right
    QImage Image;                     // a picture, drawn on white
    QSizeF Size;                      // the picture's size on the page, report units
    QString Description;              // what the picture shows
};

struct FlowPage {
    std::vector<FlowBlock> Blocks;
    double Width = 0;  // of the printable area, report units
    QSizeF PaperMm{210.0, 297.0};
    QMarginsF MarginsMm{15.0, 10.0, 10.0, 10.0};
};

// The printed pages of `report` as flows; pictures drawn at `pictureDpi`.
std::vector<FlowPage> ReadReportFlow(const ReportDocument& report, const TextMeasure& measure, double pictureDpi = 192);
