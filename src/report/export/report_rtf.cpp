/*
 * Builds an RTF document as one byte string from the pages of the flow. The body is written first,
 * block by block, and its runs of text enter their fonts and colours in a shared RtfTables, which
 * hands back the numbers the body refers to. Only then is the header made from these tables and
 * put in front, since a reader has to meet the tables before their numbers.
 */
#include "report/export/report_rtf.h"

#include "report/engine/report_units.h"
#include "report/export/report_flow.h"

#include <QBuffer>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerUnit = 1440.0 / ReportUnits::kPerInch;
constexpr double kTwipsPerMm = 1440.0 / 25.4;

long Twips(double units)
{
    return std::lround(units * kTwipsPerUnit);
}
long MmTwips(double mm)
{
    return std::lround(mm * kTwipsPerMm);
}

// Text in RTF: the control characters escaped, all beyond ASCII as \uN?.
QByteArray Escaped(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            // The blank ends the control word and is swallowed by the reader; without it, letters
            // that follow would be read as part of the word.
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\r') {
            continue;
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u)) + '?';
        }
    }
    return out;
}

// Numbers fonts and colours in the order of their first use. Entries are never removed or
// reordered, so a number already written into the body still holds when Header lists them.
class RtfTables {
public:
    int Font(const QString& family)
    {
        const qsizetype at = fonts_.indexOf(family);
        if (at >= 0)
            return int(at);
        fonts_ << family;
        return int(fonts_.size() - 1);
    }
    int Colour(const QColor& colour)
    {
        // QColor compares the colour model too, so colours go to RGB before the search. Numbers
        // start at 1 because Header leaves entry 0 empty, the reader's automatic colour.
        const QColor c = colour.isValid() ? colour.toRgb() : QColor(Qt::black);
        const auto at = std::find(colours_.begin(), colours_.end(), c);
        if (at != colours_.end())
            return int(at - colours_.begin()) + 1;
        colours_.push_back(c);
        return int(colours_.size());
    }
    QByteArray Header() const
    {
        QByteArray out("{\\fonttbl");
        for (qsizetype i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil " + Escaped(fonts_[i]) + ";}";
        out += "}\n{\\colortbl;";
        for (const QColor& c : colours_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                   QByteArray::number(c.blue()) + ';';
        return out + "}\n";
    }

private:
    QStringList fonts_;
    std::vector<QColor> colours_;
};

QByteArray Runs(const FlowCell& cell, RtfTables& tables)
{
    QByteArray out;
    for (const FlowRun& run : cell.Runs) {
        // \fs counts half points: 10.5 pt gives 21, and nothing goes below 2. The braces around
        // each run keep its bold, italic or script from reaching the next one.
        out += "{\\f" + QByteArray::number(tables.Font(run.Font.Family)) + "\\fs" +
               QByteArray::number(std::max(2L, std::lround(run.Font.PointSize * 2))) + "\\cf" +
               QByteArray::number(tables.Colour(run.Font.Colour));
        if (run.Font.Bold)
            out += "\\b";
        if (run.Font.Italic)
            out += "\\i";
        if (run.Script == FlowScript::Sub)
            out += "\\sub";
        else if (run.Script == FlowScript::Super)
            out += "\\super";
        out += ' ' + Escaped(run.Text) + '}';
    }
    return out;
}

QByteArray Align(ReportAlign align)
{
    switch (align) {
    case ReportAlign::Left: return "\\ql";
    case ReportAlign::Centre: return "\\qc";
    case ReportAlign::Right: return "\\qr";
    }
    return "\\ql";
}

QByteArray Table(const FlowBlock& block, double pageWidth, RtfTables& tables)
{
    QByteArray out;
    const double origin = block.ColumnLefts.empty() ? 0 : block.ColumnLefts.front();
    // The left of a column, measured from the table's left and at least one unit beyond it. With
    // lefts 0, 100 and 250, a cell in column 1 with span 2 ends at column 3, past the list, and so
    // at pageWidth.
    auto edge = [&](int column) {
        const double x = column < int(block.ColumnLefts.size()) ? block.ColumnLefts[std::size_t(column)] : pageWidth;
        return Twips(std::max(x, origin + 1) - origin);
    };
    for (const FlowRow& row : block.Rows) {
        out += "\\trowd\\trgaph30\\trleft" + QByteArray::number(Twips(origin)) + '\n';
        // Each cell, and an empty one for each column left free before it.
        QByteArray cells;
        int column = 0;
        for (const FlowCell& cell : row.Cells) {
            // A gap of several columns becomes one empty cell that ends where the next begins.
            // Each \cellx needs its \cell in the same order, so both strings grow together.
            if (column < cell.Column) {
                out += "\\cellx" + QByteArray::number(edge(cell.Column) + Twips(origin));
                cells += "\\pard\\intbl\\cell\n";
            }
            // Borders apply to the \cellx that follows them, so they come before it.
            if (cell.Framed)
                out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                       "\\clbrdrr\\brdrs\\brdrw10";
            column = cell.Column + cell.Span;
            out += "\\cellx" + QByteArray::number(edge(column) + Twips(origin));
            cells += "\\pard\\intbl" + Align(cell.Align) + ' ' + Runs(cell, tables) + "\\cell\n";
        }
        out += '\n' + cells + "\\row\n";
    }
    return out + "\\pard\n";
}

QByteArray Picture(const FlowBlock& block)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    block.Image.save(&buffer, "PNG");
    // \picw and \pich are the pixels of the image, the goals its printed size in twips; the reader
    // scales from one to the other.
    QByteArray out = "\\pard\\ql {\\pict\\pngblip\\picw" + QByteArray::number(block.Image.width()) + "\\pich" +
                     QByteArray::number(block.Image.height()) + "\\picwgoal" +
                     QByteArray::number(Twips(block.Size.width())) + "\\pichgoal" +
                     QByteArray::number(Twips(block.Size.height())) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    return out + "}\\par\n";
}

}  // namespace

QByteArray MakeReportRtf(const std::vector<FlowPage>& pages, const QString& title)
{
    RtfTables tables;
    // Entered first so that Arial is font 0, the one \deff0 names as default.
    tables.Font(QStringLiteral("Arial"));
    tables.Colour(Qt::black);
    QByteArray body;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const FlowPage& page = pages[i];
        if (i > 0)
            body += "\\page\n";
        for (const FlowBlock& block : page.Blocks) {
            switch (block.Kind) {
            case FlowBlockKind::Paragraph: {
                // A paragraph's text is the first cell of its first row, so the block must have
                // both.
                const FlowCell& cell = block.Rows.front().Cells.front();
                body += "\\pard" + Align(cell.Align) + ' ' + Runs(cell, tables) + "\\par\n";
                break;
            }
            case FlowBlockKind::Table: body += Table(block, page.Width, tables); break;
            case FlowBlockKind::Picture: body += Picture(block); break;
            }
        }
    }
    // The first page sets the paper and margins of the whole document; without pages it is A4.
    // QMarginsF takes left, top, right, bottom.
    const QSizeF paper = pages.empty() ? QSizeF(210, 297) : pages.front().PaperMm;
    const QMarginsF margins = pages.empty() ? QMarginsF(15, 10, 10, 10) : pages.front().MarginsMm;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + tables.Header();
    out += "{\\info{\\title " + Escaped(title) + "}{\\author NORVICK}{\\doccomm NORVICK}}\n";
    out += "\\paperw" + QByteArray::number(MmTwips(paper.width())) + "\\paperh" +
           QByteArray::number(MmTwips(paper.height())) + "\\margl" + QByteArray::number(MmTwips(margins.left())) +
           "\\margr" + QByteArray::number(MmTwips(margins.right())) + "\\margt" +
           QByteArray::number(MmTwips(margins.top())) + "\\margb" + QByteArray::number(MmTwips(margins.bottom())) +
           "\n";
    return out + body + "}\n";
}
