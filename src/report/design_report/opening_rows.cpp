/*
 * Writes the openings and strengthenings as text memos, with a running y that each block takes
 * over from the one before. Rectangles and rounds become one item each and break after a fixed
 * number of items, while polygons become groups of varying length that break by their count of
 * values. The item rows hand back the y they reached, but the polygon rows hand back a row count,
 * from which the step down to the strengthenings is worked out. In imported-panel mode a short CAD
 * note takes the place of the lists.
 */
#include "report/design_report/opening_rows.h"

#include "model/design_state.h"
#include "model/length_units.h"
#include "report/design_report/page1_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Items per row before the list goes on in a second row.
constexpr int kRectItemsFirstRow = 5;
constexpr int kRoundItemsFirstRow = 6;
// Values per row of the polygonal openings: the first row and the rows
// after it.
constexpr int kPolyFirstRowValues = 20;
// Counts single numbers, not openings: a polygon with 4 vertices uses 10 of them, its X/Y and four
// vertex pairs.
constexpr int kPolyRowValues = 41;
constexpr int kPolyRowLeft = Page1Text::kLeftColumn + 15;
constexpr int kStrengtheningRowLeft = Page1Text::kLeftColumn + 10;

// Lengths in the display unit, as the drawing's dimension chains and the
// labels' unit text give them.
class ItemFormat {
public:
    // Items show two decimals fewer than the display setting, but not fewer than none: a setting
    // of 3 gives 1, a setting of 1 gives 0.
    explicit ItemFormat(const DesignState& state)
        : units_(state.Input), precision_(state.Input.DisplayPrecision),
          digits_(std::max(state.Input.DisplayDigits - 2, 0))
    {}
    // The numbers joined by "/", closed by ";  ".
    QString Item(std::initializer_list<float> values) const
    {
        QStringList parts;
        for (const float v : values)
            parts << Number(v);
        return parts.join(QLatin1Char('/')) + QStringLiteral(";  ");
    }
    QString Number(float cm) const { return FormatReportNumber(double(ToDisplay(units_, cm)), precision_, digits_); }

private:
    // Held by reference into the state's input, so the state must outlive the formatter.
    const UnitSettings& units_;
    int precision_;
    int digits_;
};

// A label's "(X/Y/... cm):" in the unit the numbers are shown in.
QString InUnit(const QString& label, const Page1Text& page)
{
    // Only the exact text " cm)" is exchanged: "(X/Y/D cm):" becomes "(X/Y/D mm):" for
    // millimetres. A label written without that ending keeps its wording.
    QString text = label;
    return text.replace(QStringLiteral(" cm)"), QLatin1Char(' ') + page.UnitText() + QLatin1Char(')'));
}

// The current imported part, or none outside the imported-panel mode.
const ImportPart* CurrentImportPart(const DesignState& state)
{
    // The first entry switches the import mode on, the second is the zero-based index of the part.
    // An index outside the list gives null, so callers must test the pointer.
    if (state.View.CadImportState[0] == 0)
        return nullptr;
    const auto& parts = state.Derived.Import.Parts;
    const int index = state.View.CadImportState[1];
    if (index < 0 || index >= int(parts.size()))
        return nullptr;
    return &parts[std::size_t(index)];
}

int Bounded(int count, int limit)
{
    // The loops run from 1 to the count over fixed arrays, so a negative count must become 0 and a
    // large one must stop at the limit.
    return std::clamp(count, 0, limit);
}

// Items of a list split after `firstRow` items into a second row one line
// lower; returns the y of the last row.
int WriteItemRows(Page1Text& page, int y, const QStringList& items, int firstRow, int secondLeft)
{
    // With fewer than `firstRow` items mid() returns the whole list, so a short list needs no case
    // of its own.
    page.Write(page.ValueColumn(), y, items.mid(0, firstRow).join(QString()), 9);
    // The second row takes all that is left and there is no third: 7 rectangles give 5 items and
    // then 2. The raised y is returned so that the next block starts below it.
    if (items.size() > firstRow) {
        y += Page1Text::kLineStep;
        page.Write(secondLeft, y, items.mid(firstRow).join(QString()), 9);
    }
    return y;
}

// The polygonal openings in rows of whole groups; returns how many rows
// it wrote (the first counts even when it holds only two blanks).
int WritePolygonRows(Page1Text& page, const DesignState& state, int y, const ItemFormat& format)
{
    const OpeningInput& in = state.Input;
    const int count = Bounded(in.PolyOpeningCount, kMaxOpeningsPerKind);
    std::vector<QString> groups;
    std::vector<int> sizes;
    for (int i = 1; i <= count; ++i) {
        const PolygonOpening& o = in.PolyOpenings[std::size_t(i)];
        const int n = Bounded(o.VertexCount, kMaxPolygonVertices);
        QStringList values{format.Number(o.X), format.Number(o.Y)};
        for (int j = 1; j <= n; ++j)
            values << format.Number(o.VertexX[std::size_t(j)]) << format.Number(o.VertexY[std::size_t(j)]);
        // Text and size of a group share one index. The size is the opening's X/Y plus two values
        // per vertex, so a triangle counts 2 * 3 + 2 = 8.
        groups.push_back(values.join(QLatin1Char('/')) + QStringLiteral(";  "));
        sizes.push_back(2 * n + 2);
    }

    int rows = 0;
    // The captured y stays at the first row and the row number gives the offset, so row 3 stands
    // two line steps lower.
    auto writeRow = [&](const QString& text) {
        ++rows;
        if (rows == 1)
            page.Write(page.ValueColumn(), y, text, 9);
        else
            page.Write(kPolyRowLeft, y + (rows - 1) * Page1Text::kLineStep, text, 9);
    };
    int capacity = kPolyFirstRowValues;
    QString text;
    int values = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        text += groups[i];
        values += sizes[i];
        const bool last = i + 1 == groups.size();
        // Ten vertices make 22 values, more than the 20 of the first row. The blanks then use up
        // row 1 and the group goes to row 2. The text is cleared at once, so the next group opens
        // row 3 even if row 2 had space left.
        if (i == 0 && values > kPolyFirstRowValues) {
            // A first group too long for the first row stands alone in the
            // second.
            writeRow(QStringLiteral("  "));
            capacity = kPolyRowValues;
            writeRow(text);
            text.clear();
            values = 0;
            continue;
        }
        // Looks ahead to the next group so that no group is split; `last` is tested first because
        // it keeps sizes[i + 1] inside the list. Three polygons of 10 values each fill row 1 with
        // two groups (20 is still allowed, 30 is not) and put the third in row 2. A later group of
        // more than 41 values still gets one row to itself.
        if (last || values + sizes[i + 1] > capacity) {
            writeRow(text);
            text.clear();
            values = 0;
            capacity = kPolyRowValues;
        }
    }
    return rows;
}

// The step below the openings, in line steps, by the rows of polygonal
// openings; each row past the third adds a line step.
double PolygonStepFactor(int rows)
{
    // Measured from the first polygon row, since y does not move while those rows are written.
    // Four rows give 3.64 line steps, about 65 units, and the fourth row stands 54 units down.
    switch (rows) {
    case 0: return 1.0;
    case 1: return 1.6;
    case 2: return 2.19;
    case 3: return 2.64;
    default: return 2.64 + (rows - 3);
    }
}

}  // namespace

int WriteOpeningRows(Page1Text& page, const DesignState& state, int y)
{
    const OpeningInput& in = state.Input;
    const ItemFormat format(state);
    const ImportPart* part = CurrentImportPart(state);
    const bool imported = state.View.CadImportState[0] != 0;
    const int rects = Bounded(in.RectOpeningCount, kMaxOpeningsPerKind);
    const int rounds = Bounded(in.RoundOpeningCount, kMaxOpeningsPerKind);
    const int polygons = Bounded(in.PolyOpeningCount, kMaxOpeningsPerKind);
    const bool partOpenings = part != nullptr && !part->Openings.empty();
    const int left = Page1Text::kLeftColumn;

    int polygonRows = 0;
    // "None" is written only when both the entered lists and the imported part have no openings.
    if (rects == 0 && rounds == 0 && polygons == 0 && !partOpenings) {
        y += Page1Text::kLineStep;
        page.Write(left, y, page.Pick("Öffnung(en):", "Opening(s):"), 9);
        page.Write(page.ValueColumn(), y, page.Pick("keine", "none"), 9);
    } else if (imported) {
        if (partOpenings) {
            y += Page1Text::kLineStep;
            // With several parts the label reads "(X/Y: x/y cm):". The addition goes in front of "
            // cm)", so the unit can still be exchanged afterwards.
            const QString s = state.Derived.Import.Parts.size() > 1 ? QStringLiteral(": x/y") : QString();
            page.Write(left, y,
                       InUnit(page.German() ? QStringLiteral("Öffnung(en) (X/Y%1 cm):").arg(s)
                                            : QStringLiteral("opening(s) (X/Y%1 cm):").arg(s),
                              page),
                       9);
            page.Write(page.ValueColumn(), y, page.Pick("CAD - Import", "CAD - import"), 9);
        }
    } else {
        if (rects > 0) {
            y += Page1Text::kLineStep;
            page.Write(
                left, y,
                InUnit(page.Pick("Viereckige Öffnung(en) (X/Y/B/H cm):", "Rectangle opening(s) (X/Y/W/H cm):"), page),
                9);
            QStringList items;
            for (int i = 1; i <= rects; ++i) {
                const RectOpening& o = in.RectOpenings[std::size_t(i)];
                items << format.Item({o.X, o.Y, o.Length, o.Height});
            }
            y = WriteItemRows(page, y, items, kRectItemsFirstRow, page.ValueColumn());
        }
        if (rounds > 0) {
            y += Page1Text::kLineStep;
            page.Write(left, y,
                       InUnit(page.Pick("Runde Öffnung(en) (X/Y/D cm):", "Round opening(s) (X/Y/D cm):"), page), 9);
            QStringList items;
            for (int i = 1; i <= rounds; ++i) {
                const RoundOpening& o = in.RoundOpenings[std::size_t(i)];
                items << format.Item({o.X, o.Y, o.Diameter});
            }
            y = WriteItemRows(page, y, items, kRoundItemsFirstRow, page.ValueColumn());
        }
        if (polygons > 0) {
            y += Page1Text::kLineStep;
            page.Write(
                left, y,
                InUnit(page.Pick("Polygonale Öffnung(en) (X/Y/dx/dy cm):", "Polygonal opening(s) (X/Y/dx/dy cm):"),
                       page),
                9);
            // Here y is left at the first polygon row; the step below accounts for the further
            // ones.
            polygonRows = WritePolygonRows(page, state, y, format);
        }
    }
    // Moves to the strengthening row, which therefore writes without a line step of its own.
    // Without polygons this is 18 units; with two polygon rows it is 39.42, so y = 300 becomes
    // 339.
    y = int(std::trunc(y + 9 * 2.0 * PolygonStepFactor(polygonRows)));

    const int strengthenings = Bounded(state.Derived.StrengtheningCount, kMaxStrengthenings);
    const bool partStrengthenings = part != nullptr && !part->Strengthenings.empty();
    if (strengthenings == 0 && !partStrengthenings) {
        page.Write(left, y, page.Pick("Verstärkung(en):", "Reinforcement data:"), 9);
        page.Write(page.ValueColumn(), y, page.Pick("keine", "none"), 9);
    } else if (imported) {
        if (partStrengthenings) {
            page.Write(left, y,
                       InUnit(page.Pick("Verstärkung(en) (X/Y/D cm):", "Reinforcement data (X/Y/D cm):"), page), 9);
            page.Write(page.ValueColumn(), y, page.Pick("CAD - Import", "CAD - import"), 9);
        }
    } else {
        page.Write(left, y,
                   InUnit(page.Pick("Verstärkung(en) (X/Y/B/H/D cm):", "Reinforcement data (X/Y/W/H/D cm):"), page), 9);
        QStringList items;
        for (int k = 1; k <= strengthenings; ++k) {
            const StrengtheningQuad& q = state.Derived.Strengthenings[std::size_t(k)];
            // Width is the distance in X between corners 1 and 4, height the distance in Y between
            // corners 1 and 2. The absolute value keeps both positive whichever way the corners
            // run: X of 100 and 60 gives 40.
            items << format.Item({q.X[1], q.Y[1], std::fabs(q.X[1] - q.X[4]), std::fabs(q.Y[2] - q.Y[1]), q.Depth});
        }
        // The first row holds 4 items in German and 5 in English; the rest starts near the left
        // margin instead of under the value column.
        y = WriteItemRows(page, y, items, page.German() ? 4 : 5, kStrengtheningRowLeft);
    }
    return y;
}
