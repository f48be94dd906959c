#include "report/verification/closing_pages.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/verification/closing_content.h"
#include "report/verification/reinforcement_pictures.h"
#include "report/verification/section_cells.h"

#include <algorithm>

namespace {

// The sketches stand on the page beside the two text columns.
constexpr int kSketchTop = 20 + 155;
constexpr int kLeftSketchLeft = 190;
constexpr int kRightSketchLeft = 530;
// The height of a cell of the verification pages.
constexpr int kCellHeight = 20;

void PlaceSketch(ReportToolkit& toolkit, ReinforcementSketch sketch, int left, const QString& name)
{
    if (sketch == ReinforcementSketch::None || toolkit.CurrentPage == nullptr)
        return;
    ReportObject picture;
    picture.Kind = ReportObjectKind::Picture;
    picture.Name = name;
    picture.Band = -1;
    picture.Bounds = QRectF(left, kSketchTop, kReinforcementSketchSize, kReinforcementSketchSize);
    picture.Picture = MakeReinforcementSketch(sketch);
    picture.Stretched = false;
    toolkit.Report().AddObject(*toolkit.CurrentPage, std::move(picture));
}

// The lowest top a row may have on the current page, from the top of the
// column band: its cells end above the footer.
int LowestRowTop(const ReportToolkit& toolkit, const ClosingRow& row)
{
    const ReportPage* page = toolkit.CurrentPage;
    const double footerTop = toolkit.PageFooterBand.Valid() && toolkit.PageFooterBand.Page == page
                                 ? toolkit.PageFooterBand.Bounds().top()
                                 : (page != nullptr ? page->Printable().height() : ReportToolkit::kPageBreakY) -
                                       ReportToolkit::kFooterHeight;
    const double bandTop = toolkit.CellBand.Valid() ? toolkit.CellBand.Bounds().top() : 0;
    int deepest = 0;
    for (const ClosingCell& cell : row.Cells)
        deepest = std::max(deepest, cell.Dy + kCellHeight);
    return int(footerTop - bandTop) - deepest;
}

// Writes the rows from `y` on; a row that would reach the footer goes on a
// new page. Returns the top of the last row.
int WriteRows(ReportToolkit& toolkit, const std::vector<ClosingRow>& rows, int y)
{
    VerificationCells cells(toolkit);
    for (const ClosingRow& row : rows) {
        y += row.Step;
        if (row.Cells.empty())
            continue;
        if (y > LowestRowTop(toolkit, row)) {
            toolkit.NewReportPage();
            y = toolkit.CursorY;
        }
        toolkit.CursorY = y;
        for (const ClosingCell& cell : row.Cells) {
            if (cell.SymbolCode != 0)
                cells.Symbol(cell.Left, cell.Dy, cell.SymbolCode, cell.Size);
            else if (cell.Bold)
                cells.Bold(cell.Left, cell.Dy, cell.Text, cell.Size);
            else
                cells.Text(cell.Left, cell.Dy, cell.Text, cell.Size);
        }
    }
    toolkit.CursorY = y;
    return y;
}

}  // namespace

void WriteReinforcementPictures(ReportToolkit& toolkit, const DesignState& state, const DesignContext&)
{
    const ReinforcementPictureChoice choice = ChooseReinforcementPictures(ReinforcementPictureInputFrom(state));
    const QString number = QString::number(toolkit.Report().PageCount() + 1);
    PlaceSketch(toolkit, choice.Left, kLeftSketchLeft, QStringLiteral("Pic1_LetztePage") + number);
    PlaceSketch(toolkit, choice.Right, kRightSketchLeft, QStringLiteral("Pic2_LetztePage") + number);
}

void WriteClosingPages(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    const ClosingPageInput in = ClosingPageInputFrom(state, context, toolkit.Head());
    toolkit.BaseFontSize = 9;
    int y = WriteRows(toolkit, ReinforcementRows(in), kClosingFirstTop);
    WriteRows(toolkit, ClosingNoteRows(in), y);
}
