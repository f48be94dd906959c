/*
 * Prints the U-values of one position, first as a ruled table and then, on request, as a coloured
 * formula over a stacked bar. Both sections read the same six values of UValueSummary: 0 is the
 * undisturbed wall, 1 and 2 are the anchor and joint losses, 3 and 4 the results by the two
 * standards, and 5 the anchor loss that goes with 4. Both move the toolkit's CursorY through a
 * reference, so whatever is written next starts below them.
 */
#include "report/u_value/u_value_summary.h"

#include "base/number_format.h"
#include "model/design_state.h"
#include "report/engine/report_units.h"
#include "report/u_value/u_value_cells.h"

#include <cmath>

namespace {

using namespace UValueSigns;

constexpr int B = 10;
constexpr int kStep = B + 16;

QString Value(float v)
{
    return UValueNumber(v, 5, 3);
}

QString Unit(int blanks)
{
    return QString(blanks, QLatin1Char(' ')) + QStringLiteral("W/m") + Squared + QStringLiteral("K");
}

const QColor kGreen(0, 128, 0);

}  // namespace

double FacadeTickStep(double uTotal)
{
    const double q = uTotal / 7;
    double decade = 0.01;
    for (int i = 0; i < 40; ++i, decade *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * decade;
            // 0.05 is the finest step the scale prints.
            if (step >= 0.05 - 1e-12 && q <= step + 1e-12)
                return step;
        }
    }
    return decade;
}

void AddUValueSummary(UValueCells& c)
{
    int& y = c.Kit.CursorY;
    const std::array<float, 6>& u = c.State.Results.UValueSummary;
    c.Height = 2 * B;
    c.Text(13, y, c.Tr("Wärmedurchgangskoeffizienten (U)", "Thermal transmissions  (U)"), B + 2, true);
    y += kStep;
    const int firstLine = y;
    const QString uMain = QStringLiteral("U      = ");
    const QString uLoss = QStringLiteral("U         = ");
    // Writes at the current y and leaves it unchanged, so a loss shares its row with the U-value
    // to its left. Delta stands 3 higher and the index 3 lower than the line, as separate cells.
    auto loss = [&](const QString& label, float value, const QString& index) {
        c.Text(383, y, label, B);
        c.Text(513 - 12, y - 3, Delta, B + 2);
        c.Text(525, y, uLoss + Value(value) + Unit(1), B);
        c.Text(535, y + 3, index, B - 2);
    };
    const QString anchors = c.Tr("Verlust durch Anker", "loss via anchors");
    const QString anchorIndex = c.Tr("Ank", "Anc");

    c.Text(13, y, c.Tr("ungestörte Wand", "undisturbed wall"), B);
    c.Text(213, y, uMain + Value(u[0]) + Unit(2), B);
    c.Text(223, y + 3, QStringLiteral("0"), B - 2);
    y += kStep;
    const int secondLine = y;
    c.Text(13, y, c.Tr("nach DIN EN ISO 6946", "as per DIN EN ISO 6946"), B);
    c.Text(213, y, uMain + Value(u[4]) + Unit(2), B);
    c.Text(223, y + 3, QStringLiteral("SW"), B - 2);
    loss(anchors, u[5], anchorIndex);
    y += kStep;
    const int thirdLine = y;
    c.Text(13, y, c.Tr("nach DIN EN ISO 10211", "as per DIN EN ISO 10211"), B);
    c.Text(213, y, uMain + Value(u[3]) + Unit(2), B);
    c.Text(223, y + 3, QStringLiteral("SW"), B - 2);
    loss(anchors, u[1], anchorIndex);
    y += kStep;
    loss(c.Tr("Verlust durch Fugen", "loss via joints"), u[2], c.Tr("Fugen", "Joint"));

    // The row tops were noted above because y has moved on by now; the upright rule spans four
    // rows, 4 x 26 = 104.
    c.Line(13, secondLine, 675, 0);
    c.Line(13, thirdLine, 675, 0);
    c.Line(200, firstLine, 0, 4 * kStep);
    y += kStep;
}

void AddFacadeUValue(UValueCells& c)
{
    int& y = c.Kit.CursorY;
    const std::array<float, 6>& u = c.State.Results.UValueSummary;
    c.Height = 2 * B;
    c.Text(13, y,
           c.Tr("Wärmedurchgangskoeffizient der Stahlbeton-Sandwichfassade", "Thermal transmission of sandwich panel"),
           B + 2, true);
    y += kStep;
    const int Y = y;
    const float total = u[0] + u[2] + u[1];
    const int width = c.PageWidth();
    // Cells are 330 high to hold three text lines: the symbol on the first, the value on the
    // third.
    auto cell = [&](int left, int top, const QString& text, int size, const QColor& colour) {
        c.Sized(left, top, width, 330, text, size, true, colour);
    };
    const QString twoLines = QStringLiteral("\n\n");
    cell(213, Y, QStringLiteral("U") + twoLines + Value(u[0]), B, Qt::blue);
    cell(223, Y + 3, QStringLiteral("0"), B - 2, Qt::blue);
    cell(278, Y, QStringLiteral("+\n\n+"), B, Qt::black);
    cell(313, Y, QStringLiteral("   U") + twoLines + Value(u[1]), B, Qt::red);
    cell(313, Y - 3, Delta, B + 2, Qt::red);
    cell(336, Y + 3, c.Tr("Ank", "Anc"), B - 2, Qt::red);
    cell(378, Y, QStringLiteral("+\n\n+"), B, Qt::black);
    cell(413, Y, QStringLiteral("   U") + twoLines + Value(u[2]), B, kGreen);
    cell(413, Y - 3, Delta, B + 2, kGreen);
    cell(436, Y + 3, c.Tr("Fugen", "Joint"), B - 2, kGreen);
    cell(478, Y, QStringLiteral("=\n\n="), B, Qt::black);
    cell(513, Y, QStringLiteral("U") + twoLines + Value(total), B, Qt::black);
    cell(523, Y + 3, QStringLiteral("SW"), B - 2, Qt::black);
    cell(563, Y + 3 * B, QStringLiteral("W/m") + Squared + QStringLiteral("K"), B, Qt::black);

    const double chartWidth = width - 13 - 2 * ReportUnits::kPageSideMargins;
    const double top = Y + 3 * B + 32;
    // The axis lies 45 below the bar's top, 15 under its lower edge. The cursor is moved before
    // the test below, so it ends at the same place with or without a chart.
    y = int(std::trunc(top + 45));
    // Without a positive total the scale has no unit: the chart is left out.
    if (!(total > 0) || !std::isfinite(total)) {
        c.Text(13, int(top), NoValue, B);
        return;
    }
    const double scale = chartWidth / total;
    const bool colour = c.State.View.ReportColour == 1;
    // Offsets keep their fractions while the drawn widths are cut to whole units, so rounding does
    // not add up from bar to bar. The joints' share is drawn by its magnitude.
    const double u0 = u[0] * scale;
    const double anchors = u[1] * scale;
    const double joints = std::trunc(std::abs(u[2] * scale));
    c.Bar(13, top, std::trunc(u0), 30, colour ? QColor(Qt::blue) : QColor(128, 128, 128));
    c.Bar(13 + u0, top, std::trunc(anchors), 30, colour ? QColor(Qt::red) : QColor(192, 192, 192));
    c.Bar(13 + u0 + anchors, top, joints, 30, colour ? kGreen : QColor(200, 200, 200));

    const double step = FacadeTickStep(total);
    // Ticks are counted from zero and placed by k * step, which avoids summing up rounding errors.
    // Their lines start 9 above the bar and end 6 below the axis.
    for (int k = 0; k < kFacadeMaxTicks; ++k) {
        const double v = k * step;
        const double x = 13 + v * scale;
        if (x > chartWidth)
            break;
        c.Line(x, y - 54, 0, 60);
        c.Sized(int(std::trunc(x - 10)), y + 11, width, 2 * B, UValueNumber(v, 5, 3), B - 2);
    }
    c.Line(13, y, u0 + anchors + joints, 0);
}
