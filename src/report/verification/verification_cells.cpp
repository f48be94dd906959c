/*
 * Formats the numbers of the verification sections and places their text as cells at the toolkit's
 * cursor. Plain and bold text, comparison signs and the runs of a formula all end in one private
 * writer, which fills a cell from the current band and cursor. Advance has to come before the
 * cells of a new line, since writing a cell does not move the cursor.
 */
#include "report/verification/verification_cells.h"

#include "model/design_results.h"
#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"

#include <algorithm>
#include <cmath>

std::optional<float> GuardedRatio(float numerator, float divisor)
{
    // Written as a negated comparison so that a NaN divisor gives an empty ratio too, along with
    // zero and negative ones.
    if (!(divisor > 0))
        return std::nullopt;
    return numerator / divisor;
}

QString VerificationNumber(std::optional<float> value, int digits)
{
    if (!value)
        return QStringLiteral("—");
    return FormatReportNumber(double(*value), 5, digits);
}

void VerificationLines::Formula(std::initializer_list<int> lefts, const QString& markup, const FormulaStyle& style)
{
    // Plain takes size before dy, Write takes dy before size. All are integers, so a swap would
    // compile and misplace the text.
    for (const PlacedFormulaRun& run : PlaceFormula(markup, lefts, style, toolkit_.Measure))
        Plain(run.Left, run.Text, run.Size, run.Dy);
}

void VerificationLines::Plain(int left, const QString& text, int size, int dy)
{
    Write(left, dy, size, text, false, QStringLiteral("Arial"));
}

void VerificationLines::Bold(int left, const QString& text, int size)
{
    Write(left, 0, size, text, true, QStringLiteral("Arial"));
}

void VerificationLines::LessEqual(int left, int size, int dy)
{
    Write(left, dy, size, QString(QChar(0x2264)), false, QStringLiteral("Arial"));
}

void VerificationLines::GreaterEqual(int left, int size, int dy)
{
    Write(left, dy, size, QString(QChar(0x2265)), false, QStringLiteral("Arial"));
}

void VerificationLines::Advance(int step, int keepWithNext)
{
    // The step comes first, so the break is tested for the line about to be written.
    toolkit_.CursorY += step;
    toolkit_.CheckPageBreak(keepWithNext);
}

void VerificationLines::Write(int left, int dy, int size, const QString& text, bool bold, const QString& font)
{
    ReportCell cell;
    // Band and cursor are read anew for each cell, because a page break replaces the band.
    cell.Band = toolkit_.CellBand;
    cell.Left = left;
    cell.Top = toolkit_.CursorY + dy;
    cell.Width = 300;
    cell.Height = 18;
    cell.FontSize = size;
    cell.FontName = font;
    cell.Text = text;
    if (bold)
        toolkit_.WriteBoldCell(cell);
    else
        toolkit_.WriteCell(cell);
}

void WriteTemperatureWindLine(VerificationLines& lines, const DesignResults& r, int slot)
{
    // Slots outside 1 to 4 fall on the nearest one: 0 reads slot 1, 7 reads slot 4.
    const auto p = std::size_t(std::clamp(slot, 1, 4));
    WriteTemperatureWindLine(lines, 243, r.BearingTemperatureForce[p], r.WindActionPerSlot[p][1],
                             r.WindActionPerSlot[p][0]);
}

void WriteTemperatureWindLine(VerificationLines& lines, int temperatureLeft, float temperature, float suction,
                              float pressure)
{
    // The temperature force keeps its sign; the wind forces are printed as magnitudes.
    const auto kn = [](float v) { return VerificationNumber(v, 2); };
    lines.Plain(13, lines.Words(VerificationText::FromTemperatureWind));
    lines.Formula({194, 204, temperatureLeft}, QStringLiteral("N_{T}&= ") + kn(temperature) + QStringLiteral(" kN"));
    lines.Formula({362, 372, 394}, QStringLiteral("N_{WZ}&= ") + kn(std::fabs(suction)) + QStringLiteral(" kN"));
    lines.Formula({560, 570, 600}, QStringLiteral("N_{WD}& = ") + kn(std::fabs(pressure)) + QStringLiteral(" kN"));
}
