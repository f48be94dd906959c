/*
 * Turns text and a position into memo objects on page 1 and formats numbers and lengths for them.
 * Language and unit text are read once from the design state at construction, so a later change of
 * the state does not reach an existing writer.
 */
#include "report/design_report/page1_text.h"

#include "base/number_format.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "report/engine/page_model.h"
#include "report/engine/report_units.h"

#include <algorithm>

namespace {
// Height of a memo of page 1; only its corner decides where the text stands.
constexpr double kMemoHeight = 20;
}  // namespace

Page1Text::Page1Text(ReportDocument& report, ReportPage& page, const DesignState& state)
    : report_(report), page_(page), german_(state.View.LanguageFlag == 1),
      unitText_(LengthUnitName(state.Input.LengthUnit))
{}

QString Page1Text::Pick(const char* german, const char* english) const
{
    return QString::fromUtf8(german_ ? german : english);
}

ReportObject& Page1Text::Write(double left, double top, const QString& text, double size, bool bold, bool italic)
{
    ReportObject memo;
    memo.Kind = ReportObjectKind::Memo;
    // The memo runs to the right page margin. The lower bound of 1 keeps the width positive when
    // `left` lies at or beyond that margin.
    const double width = std::max(1.0, page_.Size().width() - ReportUnits::kPageSideMargins - left);
    memo.Bounds = QRectF(left, top, width, kMemoHeight);
    memo.Text = text;
    memo.Font.PointSize = size;
    memo.Font.Bold = bold;
    memo.Font.Italic = italic;
    memo.WordWrap = false;
    return report_.AddObject(page_, std::move(memo));
}

ReportObject& Page1Text::WriteOnBand(int band, double left, double top, const QString& text, double size)
{
    ReportObject& memo = Write(left, top, text, size);
    memo.Band = band;
    return memo;
}

QString FormatReportNumber(double value, int precision, int digits)
{
    // Settings from the input may be zero or negative, so precision is raised to at least 1 and
    // decimals to at least 0.
    return FormatFixed(value, std::max(1, precision), std::max(0, digits));
}

QString FormatDisplayLength(const DesignState& state, float cm, int digits)
{
    return FormatReportNumber(double(ToDisplay(state.Input, cm)), state.Input.DisplayPrecision, digits);
}
