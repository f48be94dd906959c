#include "report/verification/verification_cells.h"

#include "report/design_report/page1_text.h"
#include "model/design_results.h"
#include "report/layout_toolkit.h"

#include <algorithm>
#include <cmath>

std::optional<float> GuardedRatio(float numerator, float divisor)
{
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

QString VerificationLines::Pick(const char* german, const char* english) const
{
    return QString::fromUtf8(german_ ? german : english);
}

void VerificationLines::Plain(int left, const QString& text, int size, int dy)
{
    Write(left, dy, size, text, false, QStringLiteral("Arial"));
}

void VerificationLines::Bold(int left, const QString& text, int size)
{
    Write(left, 0, size, text, true, QStringLiteral("Arial"));
}

void VerificationLines::Eta(int left)
{
    Write(left, -4, 11, QString(QChar(0x03B7)), false, QStringLiteral("Arial"));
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
    toolkit_.CursorY += step;
    toolkit_.CheckPageBreak(keepWithNext);
}

void VerificationLines::Write(int left, int dy, int size, const QString& text, bool bold, const QString& font)
{
    ReportCell cell;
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
    const auto p = std::size_t(std::clamp(slot, 1, 4));
    const auto kn = [](float v) { return VerificationNumber(v, 2); };
    lines.Plain(13, lines.Pick("aus Temperatur / Wind:", "of temperature / wind:"));
    lines.Plain(194, QStringLiteral("N"));
    lines.Index(204, QStringLiteral("T"));
    lines.Plain(243, QStringLiteral("= ") + kn(r.BearingTemperatureForce[p]) + QStringLiteral(" kN"));
    lines.Plain(362, QStringLiteral("N"));
    lines.Index(372, QStringLiteral("WZ"));
    lines.Plain(394, QStringLiteral("= ") + kn(std::fabs(r.WindActionPerSlot[p][1])) + QStringLiteral(" kN"));
    lines.Plain(560, QStringLiteral("N"));
    lines.Index(570, QStringLiteral("WD"));
    lines.Plain(600, QStringLiteral(" = ") + kn(std::fabs(r.WindActionPerSlot[p][0])) + QStringLiteral(" kN"));
}
