/*
 * Writes the flow as a workbook of one sheet, through the xlsxwriter library loaded at run time,
 * and returns the bytes of the file. LayOutSheet decides rows, columns and page starts;
 * SheetWriter then puts the cells and pictures in place and holds the formats and bytes they
 * share. The library writes to a path, so the workbook goes to a temporary folder and is read back
 * after closing. Closing is the step that produces the file, so everything for the sheet has to be
 * set before it.
 */
#include "report/export/report_xlsx.h"

#include "base/c_numeric_locale.h"
#include "base/message_texts.h"
#include "base/on_demand_library.h"
#include "report/export/report_flow.h"
#include "report/export/sheet_layout.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cmath>
#include <list>
#include <memory>

namespace {

// The spreadsheet library's functions used here, loaded with the first
// export (never at the program's start).
struct XlsxApi {
    // The pointer types come from the library's own header, so a call through them is checked like
    // a direct one. decltype does not evaluate its operand, so naming a function here does not
    // make the program link against it.
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::workbook_set_properties) workbook_set_properties = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::format_set_font_name) format_set_font_name = nullptr;
    decltype(&::format_set_font_size) format_set_font_size = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_italic) format_set_italic = nullptr;
    decltype(&::format_set_font_color) format_set_font_color = nullptr;
    decltype(&::format_set_font_script) format_set_font_script = nullptr;
    decltype(&::format_set_text_wrap) format_set_text_wrap = nullptr;
    decltype(&::format_set_align) format_set_align = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_rich_string) worksheet_write_rich_string = nullptr;
    decltype(&::worksheet_insert_image_buffer_opt) worksheet_insert_image_buffer_opt = nullptr;
    decltype(&::worksheet_set_h_pagebreaks) worksheet_set_h_pagebreaks = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_set_row) worksheet_set_row = nullptr;
    decltype(&::worksheet_merge_range) worksheet_merge_range = nullptr;
    decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages = nullptr;
    decltype(&::worksheet_set_paper) worksheet_set_paper = nullptr;
    decltype(&::worksheet_set_portrait) worksheet_set_portrait = nullptr;
    decltype(&::worksheet_set_margins) worksheet_set_margins = nullptr;
    decltype(&::worksheet_print_area) worksheet_print_area = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
    // Empty when every function was found, else the text of the first failure; to be checked
    // before a pointer is called.
    QString Error;
};

// Fills one pointer and keeps only the first error, since a library that does not load would fail
// again for each name after it.
template <typename F>
bool Resolve(OnDemandLibrary& library, F*& function, const char* symbol, QString& error)
{
    function = library.Function<F>(symbol);
    if (!function && error.isEmpty())
        error = library.ErrorText();
    return function != nullptr;
}

// Loads the library and its functions on the first call; later calls get the same table. A failure
// is kept as well, so a library that was missing is not looked for again while the program runs.
const XlsxApi& Xlsx()
{
    static const XlsxApi api = [] {
        // Static, so that the library object outlives the lambda that fills the pointers.
        static OnDemandLibrary library(QStringLiteral("xlsxwriter"), 4);
        XlsxApi a;
// The name serves both as the field and, through #name, as the symbol looked up, so the fields
// must be called exactly as the library's functions.
#define VRK_RESOLVE(name) Resolve(library, a.name, #name, a.Error)
        VRK_RESOLVE(workbook_new);
        VRK_RESOLVE(workbook_close);
        VRK_RESOLVE(workbook_set_properties);
        VRK_RESOLVE(workbook_add_worksheet);
        VRK_RESOLVE(workbook_add_format);
        VRK_RESOLVE(format_set_font_name);
        VRK_RESOLVE(format_set_font_size);
        VRK_RESOLVE(format_set_bold);
        VRK_RESOLVE(format_set_italic);
        VRK_RESOLVE(format_set_font_color);
        VRK_RESOLVE(format_set_font_script);
        VRK_RESOLVE(format_set_text_wrap);
        VRK_RESOLVE(format_set_align);
        VRK_RESOLVE(worksheet_write_string);
        VRK_RESOLVE(worksheet_write_rich_string);
        VRK_RESOLVE(worksheet_insert_image_buffer_opt);
        VRK_RESOLVE(worksheet_set_h_pagebreaks);
        VRK_RESOLVE(worksheet_set_column);
        VRK_RESOLVE(worksheet_set_row);
        VRK_RESOLVE(worksheet_merge_range);
        VRK_RESOLVE(worksheet_fit_to_pages);
        VRK_RESOLVE(worksheet_set_paper);
        VRK_RESOLVE(worksheet_set_portrait);
        VRK_RESOLVE(worksheet_set_margins);
        VRK_RESOLVE(worksheet_print_area);
        VRK_RESOLVE(lxw_strerror);
#undef VRK_RESOLVE
        return a;
    }();
    return api;
}

// Closes the workbook when an export is given up early, which also frees it. The error of closing
// is lost here, so the normal path closes the workbook itself.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { Xlsx().workbook_close(workbook); }
};

// Writes cells and pictures into one sheet. It must live until the workbook is closed, because it
// owns the bytes handed out by Keep.
class SheetWriter {
public:
    SheetWriter(lxw_workbook* workbook, lxw_worksheet* sheet) : workbook_(workbook), sheet_(sheet) {}

    // Returns one shared format for each look: runs alike in font, colour, script and wrap get the
    // same pointer, and a new format is made only for a key not met before. A returned format must
    // not be changed afterwards, as other cells may use it.
    lxw_format* Format(const FlowRun& run, bool wrap)
    {
        const QColor colour = run.Font.Colour.isValid() ? run.Font.Colour.toRgb() : QColor(Qt::black);
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                .arg(run.Font.Family)
                                .arg(run.Font.PointSize)
                                .arg(run.Font.Bold)
                                .arg(run.Font.Italic)
                                .arg(colour.rgb())
                                .arg(int(run.Script))
                                .arg(wrap);
        // value() gives a null pointer for an unknown key, so one lookup is enough.
        if (lxw_format* known = formats_.value(key))
            return known;
        lxw_format* format = Xlsx().workbook_add_format(workbook_);
        const QByteArray family = Keep(run.Font.Family.toUtf8());
        Xlsx().format_set_font_name(format, family.constData());
        Xlsx().format_set_font_size(format, run.Font.PointSize);
        if (run.Font.Bold)
            Xlsx().format_set_bold(format);
        if (run.Font.Italic)
            Xlsx().format_set_italic(format);
        // rgb() carries the opacity in its top byte, which the mask removes: opaque red,
        // 0xFFFF0000, becomes 0xFF0000.
        Xlsx().format_set_font_color(format, lxw_color_t(colour.rgb() & 0xFFFFFF));
        if (run.Script == FlowScript::Sub)
            Xlsx().format_set_font_script(format, LXW_FONT_SUBSCRIPT);
        else if (run.Script == FlowScript::Super)
            Xlsx().format_set_font_script(format, LXW_FONT_SUPERSCRIPT);
        if (wrap)
            Xlsx().format_set_text_wrap(format);
        Xlsx().format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        formats_.insert(key, format);
        return format;
    }

    // Writes one cell in up to two steps: a merge when it spans columns, then its text, plain for
    // a single run and as a rich string for several. The row and column count from 0.
    lxw_error Cell(lxw_row_t row, const SheetCell& cell)
    {
        const bool wrap = cell.Wrap;
        const auto column = lxw_col_t(cell.Column);
        // The last column is inclusive: column 2 with span 3 merges columns 2 to 4. The merge
        // needs a format, taken from the first run, hence the test for runs.
        if (cell.Span > 1 && !cell.Runs.empty()) {
            // The merge first; the text then goes into its first cell.
            if (lxw_error e =
                    Xlsx().worksheet_merge_range(sheet_, row, column, row, lxw_col_t(cell.Column + cell.Span - 1), "",
                                                 Format(cell.Runs.front(), wrap));
                e != LXW_NO_ERROR)
                return e;
        }
        // The library refuses a rich string of fewer than two pieces, so a single run has to go
        // this way.
        if (cell.Runs.size() == 1) {
            const QByteArray text = cell.Runs.front().Text.toUtf8();
            return Xlsx().worksheet_write_string(sheet_, row, column, text.constData(),
                                                 Format(cell.Runs.front(), wrap));
        }
        // The tuples point into these texts, which therefore have to stay until the write call
        // returns.
        std::vector<QByteArray> texts;
        std::vector<lxw_rich_string_tuple> tuples;
        texts.reserve(cell.Runs.size());
        tuples.reserve(cell.Runs.size());
        for (const FlowRun& run : cell.Runs) {
            texts.push_back(run.Text.toUtf8());
            tuples.push_back({Format(run, wrap), texts.back().data()});
        }
        // The library takes a list of pointers ended by a null. They are taken after the tuples
        // are complete, when the vector no longer grows and moves them.
        std::vector<lxw_rich_string_tuple*> pointers;
        for (lxw_rich_string_tuple& t : tuples)
            pointers.push_back(&t);
        pointers.push_back(nullptr);
        // Wrapping belongs to the cell and not to its pieces, and a merged cell has to keep the
        // format of its merge; other cells need none of their own.
        lxw_format* cellFormat = wrap || cell.Span > 1 ? Format(cell.Runs.front(), wrap) : nullptr;
        return Xlsx().worksheet_write_rich_string(sheet_, row, column, pointers.data(), cellFormat);
    }

    lxw_error Picture(lxw_row_t row, const FlowBlock& block)
    {
        // A copy, so that setting the resolution leaves the block's image as it is. 3780 dots a
        // metre are 96 to the inch, at which the library takes one pixel of the image as one pixel
        // of the sheet.
        QImage image = block.Image;
        // The image's own resolution says nothing; the scale gives its size.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QByteArray& kept = Keep(png);
        const QByteArray& description = Keep(block.Description.toUtf8());
        lxw_image_options options{};
        // The ratio of the wanted size to the image's pixels: 300 wide from 600 pixels gives 0.5.
        // The lower bound of 1 avoids a division by zero for an empty image.
        options.x_scale = block.Size.width() / std::max(1, image.width());
        options.y_scale = block.Size.height() / std::max(1, image.height());
        options.description = const_cast<char*>(description.constData());
        return Xlsx().worksheet_insert_image_buffer_opt(
            sheet_, row, 0, reinterpret_cast<const unsigned char*>(kept.constData()), size_t(kept.size()), &options);
    }

    // Bytes the library keeps a pointer to until the workbook is closed.
    const QByteArray& Keep(QByteArray bytes)
    {
        // A std::list does not move its elements as it grows, so references returned earlier stay
        // valid; Picture holds two of them at once.
        kept_.push_back(std::move(bytes));
        return kept_.back();
    }

private:
    lxw_workbook* workbook_;
    lxw_worksheet* sheet_;
    // The formats belong to the workbook, which frees them when it is closed.
    QHash<QString, lxw_format*> formats_;
    std::list<QByteArray> kept_;
};

// A sheet name the spreadsheet takes: at most 31 characters, none of []:*?/\.
QString SheetName(const QString& title)
{
    QString name = title;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        name.remove(c);
    name = name.trimmed().left(31);
    // An apostrophe may not stand first or last in a sheet name. If one does, all are removed,
    // while "Don't" keeps its own. The test follows the cut to 31, which can itself leave an
    // apostrophe at the end.
    if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\'')))
        name.remove(QLatin1Char('\''));
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

}  // namespace

Expected<QByteArray> MakeReportXlsx(const std::vector<FlowPage>& pages, const QString& title)
{
    if (!Xlsx().Error.isEmpty())
        return Fail(title, 0, Message(MessageText::SpreadsheetLibraryMissing).arg(Xlsx().Error));
    // The folder and the file in it are deleted when this object goes, after the bytes have been
    // read.
    QTemporaryDir folder;
    if (!folder.isValid())
        return Fail(title, 0, Message(MessageText::SpreadsheetNoTemporaryFolder));
    const QString path = folder.filePath(QStringLiteral("report.xlsx"));
    const QByteArray encodedPath = QFile::encodeName(path);
    // A cell or picture that fails does not stop the export; the last such error is kept and
    // reported after closing.
    lxw_error failed = LXW_NO_ERROR;
    {
        // The library writes its decimals (margins, font sizes, row heights,
        // picture scales) with printf: a German desktop's comma would damage
        // the workbook.
        const CNumericLocale cNumbers;
        lxw_workbook* workbook = Xlsx().workbook_new(encodedPath.constData());
        if (!workbook)
            return Fail(title, 0, Message(MessageText::SpreadsheetNotStarted));
        // Declared after cNumbers and so destroyed before it: on an early return the workbook is
        // still closed under the C number format.
        std::unique_ptr<lxw_workbook, WorkbookCloser> closer(workbook);

        const QByteArray titleText = title.toUtf8();
        const QByteArray author("NORVICK");
        lxw_doc_properties properties{};
        properties.title = const_cast<char*>(titleText.constData());
        properties.author = const_cast<char*>(author.constData());
        properties.company = const_cast<char*>(author.constData());
        Xlsx().workbook_set_properties(workbook, &properties);

        const QByteArray sheetName = SheetName(title).toUtf8();
        lxw_worksheet* sheet = Xlsx().workbook_add_worksheet(workbook, sheetName.constData());
        // If the library refuses the name, a null lets it choose its default one.
        if (!sheet)
            sheet = Xlsx().workbook_add_worksheet(workbook, nullptr);
        if (!sheet)
            return Fail(title, 0, Message(MessageText::SpreadsheetNoSheet));
        SheetWriter writer(workbook, sheet);

        // The layout's pictures point to blocks inside pages, so pages must stay unchanged while
        // it is used.
        const SheetLayout layout = LayOutSheet(pages);
        for (std::size_t c = 0; c < layout.ColumnWidths.size(); ++c)
            Xlsx().worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), layout.ColumnWidths[c], nullptr);
        for (std::size_t r = 0; r < layout.Lines.size(); ++r) {
            const SheetLine& line = layout.Lines[r];
            Xlsx().worksheet_set_row(sheet, lxw_row_t(r), line.HeightPt, nullptr);
            for (const SheetCell& cell : line.Cells)
                if (lxw_error e = writer.Cell(lxw_row_t(r), cell); e != LXW_NO_ERROR)
                    failed = e;
        }
        for (const SheetPicture& picture : layout.Pictures)
            if (lxw_error e = writer.Picture(lxw_row_t(picture.Row), *picture.Block); e != LXW_NO_ERROR)
                failed = e;

        // Printed as the report: its paper and margins, a page break where
        // each report page begins, one page wide.
        std::vector<lxw_row_t> breaks;
        // A break at row n falls before the row with index n. If the first page fills 40 lines,
        // the second starts at index 40 and the break comes after the fortieth row.
        for (const int start : layout.PageStarts)
            breaks.push_back(lxw_row_t(start));
        // The library reads the breaks up to a 0, so a size above 1 means there is at least one
        // real break.
        breaks.push_back(0);
        if (breaks.size() > 1)
            Xlsx().worksheet_set_h_pagebreaks(sheet, breaks.data());
        Xlsx().worksheet_set_portrait(sheet);
        // Sizes within a millimetre count as A4; for others the library's default paper stays.
        if (std::abs(layout.PaperMm.width() - 210.0) < 1.0 && std::abs(layout.PaperMm.height() - 297.0) < 1.0)
            Xlsx().worksheet_set_paper(sheet, 9);  // A4
        constexpr double kInch = 25.4;
        // The library takes inches, in the order left, right, top, bottom; 15 mm become about
        // 0.59.
        Xlsx().worksheet_set_margins(sheet, layout.MarginsMm.left() / kInch, layout.MarginsMm.right() / kInch,
                                     layout.MarginsMm.top() / kInch, layout.MarginsMm.bottom() / kInch);
        // One page wide; the spreadsheet program finds the scale from its
        // own measure of the columns (the layout's scale only estimates it).
        Xlsx().worksheet_fit_to_pages(sheet, 1, 0);
        // The area's last row and column are inclusive indices. Without lines, size() - 1 would
        // wrap around to a huge number.
        if (!layout.Lines.empty())
            Xlsx().worksheet_print_area(sheet, 0, 0, lxw_row_t(layout.Lines.size() - 1),
                                        lxw_col_t(std::max<std::size_t>(1, layout.ColumnWidths.size()) - 1));
        // Closing writes the file.
        const lxw_error closed = Xlsx().workbook_close(closer.release());
        if (failed == LXW_NO_ERROR)
            failed = closed;
    }
    if (failed != LXW_NO_ERROR)
        return Fail(title, 0,
                    Message(MessageText::SpreadsheetNotWritten).arg(QString::fromUtf8(Xlsx().lxw_strerror(failed))));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(title, 0, Message(MessageText::SpreadsheetNotReadBack));
    return file.readAll();
}
