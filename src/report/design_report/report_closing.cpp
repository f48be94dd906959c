/*
 * Writes the closing parts of page 1 as text at fixed positions: first the pin and additional
 * reinforcement lines in the page's two columns, then the footer with the U-values and a rule. The
 * two functions share no state of their own. The first works on a running y that it takes and
 * hands back, so the caller can go on from there. The second makes the toolkit create the footer
 * band and then places everything relative to that band, independent of y.
 */
#include "report/design_report/report_closing.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/anchor_blocks.h"
#include "report/design_report/page1_text.h"
#include "report/engine/report_units.h"
#include "report/layout_toolkit.h"

namespace {

// ArticleNumbers and PartNumbers entries.
constexpr std::size_t kPinArticle = 0, kSleeveBarArticle = 7, kWyBarArticle = 8, kPinDesignation = 14;
// Indexes PartNumbers; the constants above index ArticleNumbers.
constexpr std::size_t kPinPart = 0;

QString Millimetres(float cm)
{
    // Lengths are held in cm, so 12.5 becomes 125; trimming lets the number sit directly after
    // "l=".
    return FormatReportNumber(double(cm) * 10, 5, 0).trimmed();
}

}  // namespace

// y is advanced before each line is written, so the result is the position of the last line
// written, not the next free one. Without active pins it comes back unchanged.
int WritePinsAndReinforcement(Page1Text& page, const DesignState& state, const DesignContext& context, int y)
{
    const DesignResults& r = state.Results;
    if (r.ActivePinCount <= 0)
        return y;
    const int left = Page1Text::kLeftColumn;
    const int right = Page1Text::kRightColumn;
    const QString article = page.Pick("Art.-Nr.: ", "Art.-no.: ");
    const QString pieces = page.Pick(" Stück", " pieces");

    // Stays empty for a pin type not listed below; the line then starts with the designation.
    QString label;
    switch (state.Input.PinType) {
    case PinTypeCode::ConnectorPin: label = page.Pick("Verbundnadeln: ", "Connector Pins: "); break;
    case PinTypeCode::ClipOnPin: label = page.Pick("Anstecknadeln: ", "Clip-On Pins: "); break;
    case PinTypeCode::ConnectorStirrup: label = page.Pick("Verbundbügel: ", "Connector Stirrup: "); break;
    }
    y += Page1Text::kBlockStep;
    const QString suffix = state.View.ListWithEbt == 1 ? QStringLiteral(" - ") + r.PartNumbers[kPinPart] : QString();
    page.Write(left, y,
               label + r.ArticleNumbers[kPinDesignation] + QStringLiteral(" x ") + QString::number(r.ActivePinCount) +
                   pieces + suffix,
               9, true);
    page.Write(right, y, article + r.ArticleNumbers[kPinArticle], 9);

    const QString heading = page.Pick("Zulagebewehrung ", "Additional reinforcement ");
    const int n1 = r.PartsRebarCounts[0];
    const int n2 = r.PartsRebarCounts[1];
    if (state.Input.AnchorSystem == AnchorSystemCode::Krt) {
        const int type = r.KrtType;
        // The pin line is already written here, so an out-of-range type drops only the
        // reinforcement lines.
        if (type < 1 || type > kKrtTypeCount)
            return y;
        const KrtTypeValues& t = state.Derived.KrtTypes;
        // A one-digit diameter gets two extra spaces after the length, making up for the narrower
        // number.
        auto line = [&](int d, float length, int count) {
            return heading + QStringLiteral("Ø") + QString::number(d) + QStringLiteral(" mm, l=") +
                   Millimetres(length) + (d < 10 ? QStringLiteral(" mm  ") : QStringLiteral(" mm")) +
                   QStringLiteral(" x ") + QString::number(count) + pieces;
        };
        // The type is used directly as index, so entry 0 of these tables is never read here.
        const std::size_t k = std::size_t(type);
        y += Page1Text::kBlockStep;
        page.Write(left, y, line(t.Rds[k], t.Rlg[k], n1), 9, true);
        // The second line appears only when the two article texts differ.
        if (r.KrtReinforcementArticleTs != r.KrtTexts.FacingRebarArticle) {
            y += Page1Text::kLineStep;
            page.Write(left, y, line(t.Sds[k], t.Slg[k], n2), 9, true);
        }
    } else if (state.Input.AnchorSystem == AnchorSystemCode::BqWy) {
        const DesignTables& tables = context.Tables;
        auto line = [&](int d, float length, int count) {
            return heading + QStringLiteral("Ø") + QString::number(d) + QStringLiteral(" mm, l=") +
                   Millimetres(length) + QStringLiteral(" mm") + QStringLiteral(" x ") + QString::number(count) +
                   pieces;
        };
        // Distance from the last line written to the flat anchor's bars; 0 means that no case
        // below has set it yet.
        int step = 0;
        // With WyWy the sleeve bars are left out even if n1 is above zero, and the flat anchor's
        // bars open the block instead.
        if (state.Input.AnchorArrangement == ArrangementCode::WyWy) {
            step = Page1Text::kBlockStep;
        } else if (n1 > 0) {
            y += Page1Text::kBlockStep;
            page.Write(left, y, line(tables.SleeveAnchorRebarDiameter, r.RebarLength[0], n1), 9, true);
            page.Write(right, y, article + r.ArticleNumbers[kSleeveBarArticle], 9);
            step = Page1Text::kLineStep;
        }
        if (n2 > 0) {
            if (step == 0)
                step = Page1Text::kBlockStep;
            y += step;
            page.Write(left, y, line(tables.FlatAnchorRebarDiameter, tables.FlatAnchorRebarLength, n2), 9, true);
            page.Write(right, y, article + r.ArticleNumbers[kWyBarArticle], 9);
        }
    }
    return y;
}

void WriteFooterAndUValues(Page1Text& page, ReportToolkit& toolkit, const DesignState& state)
{
    // AddPageFooter takes no arguments: page, name and font size reach it through these fields, so
    // they must be set first. They stay set afterwards.
    toolkit.CurrentPage = &page.Page();
    toolkit.CurrentPageName = page.Page().Name;
    toolkit.BaseFontSize = 8;
    toolkit.AddPageFooter();
    // Read only after the footer has been added. Without a valid band neither U-values nor rule
    // are written.
    const BandRef footer = toolkit.PageFooterBand;
    if (!footer.Valid())
        return;
    const int band = footer.Index;
    // The U-values of an unfinished design count anchors it never sized.
    if (state.View.CadImportState[0] == 0 && AnchorDesignSucceeded(state)) {
        const bool german = page.German();
        // x0 is where the "U" stands, x1 where the second value's subscript starts, as its "U"
        // ends the label text. In German, the first row has "U" at 217, "SW" at 227 and the value
        // at 242; the second has "SW" at 504 and the value at 519, so both values start 15 after
        // their subscript.
        const int x0 = german ? 217 : 218;
        const int x1 = german ? 504 : 503;
        const QString unit = QStringLiteral(" W/m²K");
        auto value = [&](float u) {
            return QStringLiteral(" = ") + FormatReportNumber(double(u), state.Input.DisplayPrecision, 3) + unit;
        };
        const auto& u = state.Results.UValueSummary;
        page.WriteOnBand(band, 13, -36, page.Pick("U-Wert :", "U-value :"), 9);
        page.WriteOnBand(band, 80, -36, page.Pick("nach DIN EN ISO 10211:", "based on EN ISO 10211:"), 9);
        page.WriteOnBand(band, x0, -36, QStringLiteral("U"), 9);
        page.WriteOnBand(band, x0 + 10, -31, QStringLiteral("SW"), 7);
        page.WriteOnBand(band, x0 + 25, -36, value(u[3]), 9);
        page.WriteOnBand(band, 362, -36, page.Pick("nach DIN EN ISO 6946: U", "based on EN ISO 6946: U"), 9);
        page.WriteOnBand(band, x1, -31, QStringLiteral("SW"), 7);
        page.WriteOnBand(band, x1 + 15, -36, value(u[4]), 9);
        page.WriteOnBand(band, 80, -18, page.Pick("ungestörte Wand:", "undisturbed wall:"), 9);
        page.WriteOnBand(band, x0, -18, QStringLiteral("U"), 9);
        page.WriteOnBand(band, x0 + 10, -13, QStringLiteral("0"), 7);
        page.WriteOnBand(band, x0 + 25, -18, value(u[0]), 9);
    }
    // Outside the U-value condition, so the rule is drawn even when the values are left out.
    if (toolkit.Head().Graphics) {
        ReportObject rule;
        rule.Kind = ReportObjectKind::Line;
        rule.Band = band;
        // Zero height makes the line horizontal, 4 units above the upper text row at -36.
        rule.Bounds = QRectF(0, -40, footer.Bounds().width() - ReportUnits::kPageSideMargins, 0);
        page.Report().AddObject(page.Page(), std::move(rule));
    }
}
