/*
 * Assembles the design report: page head, panel description, drawing, anchor results, footer and,
 * in the long form, the verification pages. The order matters because the description returns the
 * top of the drawing, and the results are placed from that top and the drawing's fixed height. The
 * drawing goes onto the page directly or, for text exports, as one picture.
 */
#include "report/design_report/position_report.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/anchor_blocks.h"
#include "report/design_report/page1_text.h"
#include "report/design_report/panel_description.h"
#include "report/design_report/report_closing.h"
#include "report/drawing/report_drawing.h"
#include "report/engine/page_painter.h"
#include "report/engine/report_picture.h"
#include "report/engine/report_units.h"
#include "report/engine/text_measure.h"
#include "report/layout_toolkit.h"
#include "report/verification/verification_pages.h"

#include <QPainter>

#include <memory>

namespace {

// The drawing as one picture for the exports that take no vector
// drawing: drawn onto a page of its own and shown in the area of page 1.
void PlaceDrawingPicture(ReportDocument& report, ReportPage& page, const DesignState& state,
                         const DesignContext& context, int top)
{
    // Shared ownership is needed because the paint function below captures this document and may
    // run after this function has returned.
    auto scratch = std::make_shared<ReportDocument>(QStringList{QStringLiteral("Page_Hil")});
    ReportPage& drawn = scratch->Page(0);
    ReportDrawing drawing(*scratch, drawn, state, context);
    drawing.Colour = state.View.ReportColour == 1;
    DrawPanelOnReport(drawing, top, kReportDrawingHeight);

    const QSizeF size(page.Size().width() - 2 - ReportUnits::kPageSideMargins, kReportDrawingHeight);
    // The drawing stands on the scratch page at the same top as on page 1. Shifting the painter
    // back by this corner brings the point (1, top) of the printable area to the picture's origin.
    const QPointF corner = drawn.Printable().topLeft() + QPointF(1, top);
    auto paint = [scratch, corner](QPainter& painter) {
        FontMetricsMeasure measure;
        painter.translate(-corner);
        PaintReportPage(painter, scratch->Page(0), 1, 1, measure);
    };
    ReportObject picture;
    picture.Kind = ReportObjectKind::Picture;
    picture.Bounds = QRectF(1, top, size.width(), size.height());
    picture.Stretched = false;
    picture.Picture = std::make_shared<VectorPicture>(size, paint, QStringLiteral("panel drawing"));
    report.AddObject(page, std::move(picture));
}

}  // namespace

void BuildPositionReport(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, bool longForm,
                         const ReportBuildOptions& options)
{
    ReportDocument& report = toolkit.Report();
    toolkit.BeginDesignReport();
    report.Title = toolkit.Head().PositionName;
    ReportPage& page = report.AddPage(QStringLiteral("Page1"));
    toolkit.CurrentPage = &page;
    toolkit.CurrentPageName = page.Name;
    toolkit.PageHeaderBand = toolkit.AddPageHead(page, 8, true);

    Page1Text text(report, page, state);
    const int drawingTop = WritePanelDescription(text, state);
    // Either the caller's option or the setting in the state is enough to switch to the picture.
    if (!options.TextExport && state.View.ReportTextExport == 0) {
        ReportDrawing drawing(report, page, state, context);
        drawing.Colour = state.View.ReportColour == 1;
        DrawPanelOnReport(drawing, drawingTop, kReportDrawingHeight);
    } else {
        PlaceDrawingPicture(report, page, state, context, drawingTop);
    }

    const int y = WriteAnchorResults(text, state, drawingTop, kReportDrawingHeight);
    // After a failed design y is -1 and the pin and reinforcement rows are left out, while the
    // footer is still written.
    if (y >= 0)
        WritePinsAndReinforcement(text, state, context, y);
    WriteFooterAndUValues(text, toolkit, state);

    if (longForm) {
        BuildVerificationPages(toolkit, state, context);
        return;
    }
    // The short form is page 1 alone.
    if (ReportPage* second = report.FindPage(QStringLiteral("Page2")))
        second->Visible = false;
}
