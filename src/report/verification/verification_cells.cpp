#include "report/verification/verification_cells.h"

#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"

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

void VerificationLines::Advance(int step)
{
    toolkit_.CursorY += step;
    toolkit_.CheckPageBreak();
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
