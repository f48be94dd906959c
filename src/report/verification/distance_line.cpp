/*
 * Lays out one comparison of admissible and present spacing as separate cells and hands each to
 * the caller's write function, so it needs no knowledge of the page. The column set follows from
 * the line's form, and a strip adds a second comparison at fixed places on the right.
 */
#include "report/verification/distance_line.h"

#include "texts/verification_texts.h"

namespace {

// Left offsets from the formula's column (194) of the index "max", the
// limit, the sign, the present spacing, its "e" and its index.
struct Columns {
    int Max, Limit, Sign, Present, PresentE, PresentIndex;
};
// The tightest set: its last index stands at 194 + 144 = 338, which leaves the place from 362 on
// free for the strip's text.
constexpr Columns kStripColumns{10, 28, 80, 85, 135, 144};
constexpr Columns kWideColumns{12, 49, 104, 110, 170, 180};
constexpr Columns kNarrowColumns{12, 39, 90, 100, 160, 170};

constexpr int kFormulaLeft = 194;

// The spacing symbol: a raised "e" and its index below.
void Spacing(const DistanceCellWriter& write, int eLeft, int indexLeft, const QString& index)
{
    write(eLeft, -3, 11, QStringLiteral("e"));
    write(indexLeft, 4, 7, index);
}

}  // namespace

void WriteDistanceLine(const DistanceLine& line, bool german, const DistanceCellWriter& write)
{
    const QString max = QStringLiteral("max");
    const QString present = VerificationTextIn(VerificationText::PresentIndex, german);
    // A strip takes precedence over WideColumns.
    const Columns& c = line.Strip ? kStripColumns : line.WideColumns ? kWideColumns : kNarrowColumns;
    const int size = line.Strip ? 8 : 9;
    const int x = kFormulaLeft;
    // Only the cells after the limit move: with a shift of 12 the narrow sign goes from 284 to
    // 296.
    const int s = x + line.Shift;

    write(13, 0, 9, VerificationTextIn(VerificationText::PermissibleDistance, german));
    Spacing(write, x, x + c.Max, max);
    write(x + c.Limit, 0, size, QStringLiteral("= ") + line.Limit + QStringLiteral(" cm "));
    write(s + c.Sign, -1, size, QString(line.Sign));
    write(s + c.Present, 0, size, QStringLiteral(" ") + line.Present + QStringLiteral(" cm = "));
    Spacing(write, s + c.PresentE, s + c.PresentIndex, present);
    if (!line.Strip)
        return;

    // The right half ignores Shift and sets the same present spacing against the strip's limit.
    const StripDistance& strip = *line.Strip;
    write(362, 0, 9, VerificationTextIn(VerificationText::WithInsulationStrip, german).arg(strip.Width));
    write(508, 0, 8, QStringLiteral("zul"));
    Spacing(write, 527, 537, max);
    write(554, 0, 8, QStringLiteral(" = ") + strip.Limit);
    write(587, -1, 8, QString(strip.Sign));
    write(597, 0, 8, line.Present + QStringLiteral(" cm = "));
    Spacing(write, 644, 654, present);
}
