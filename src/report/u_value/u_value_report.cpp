/*
 * Builds the U-value report from top to bottom in one pass: the old pages are reset, the title
 * block and logo go on Page1, and the sections then write one below the other from the toolkit's
 * CursorY. BaseFontSize is shared with the sections called, so it is set to 8 for the head, 10 for
 * the body, and back to 8 before the return. Two or more rows in UTable end the report with the
 * averaged table.
 */
#include "report/u_value/u_value_report.h"

#include "model/design_state.h"
#include "report/layout_toolkit.h"
#include "report/u_value/averaged_u_table.h"
#include "report/u_value/u_value_bodies.h"
#include "report/u_value/u_value_cells.h"
#include "report/u_value/u_value_summary.h"
#include "report/u_value/u_value_title_block.h"

void BuildUValueReport(ReportToolkit& kit, const DesignState& state, const UValueReportChoice& choice)
{
    ReportDocument& report = kit.Report();
    kit.ResetReportPages();
    const bool german = state.View.LanguageFlag == 1;
    report.Title = german ? QStringLiteral("U-Wert") : QStringLiteral("U-value");
    ReportPage& page = report.AddPage(QStringLiteral("Page1"));
    kit.CurrentPage = &page;
    kit.CurrentPageName = page.Name;

    const std::vector<UValueTableRow>& rows = state.Results.UTable;
    const bool averaged = rows.size() > 1;
    kit.BaseFontSize = 8;
    kit.PageHeaderBand = AddUValueTitleBlock(kit, page, rows.size() == 1 ? rows.front().PositionName : QString());
    AddUValueLogo(kit, page, QStringLiteral("Picture1"), ReportToolkit::kLogoLeft, ReportToolkit::kLogoTop);
    kit.BaseFontSize = 10;

    UValueCells cells(kit, state);
    int step = 0;
    if (choice.Detailed) {
        kit.CursorY = 10;
        AddUValueCalculation(cells);
        step = 3;
    } else {
        kit.CursorY = 30;
        AddConductivitySummary(cells);
        step = 5;
    }
    // Gap below the body at base size 10: 3 x 10 = 30 after the calculation, 5 x 10 = 50 after the
    // conductivities.
    kit.CursorY += step * kit.BaseFontSize;
    if (averaged) {
        // The table gives each of its pages a footer.
        AddAveragedUValueTable(cells);
        kit.BaseFontSize = 8;
        return;
    }
    AddUValueSummary(cells);
    kit.CursorY += step * kit.BaseFontSize;
    if (choice.Diagram)
        AddFacadeUValue(cells);
    kit.BaseFontSize = 8;
    kit.AddPageFooter();
}
