/*
 * Prints the two alternative bodies of the U-value page, a short list of conductivities and a full
 * calculation. Both begin with StartBody, which makes the band and sets the cell height, so
 * nothing may be written before it. They then take the build-up from PrintedBuildUpOf and step
 * down the page through a reference to the toolkit's CursorY. The calculation works out layer
 * resistances, insert sums and area shares itself and takes the other thermal values from the
 * results. A value that cannot be given is printed as NoValue instead of stopping the page.
 */
#include "report/u_value/u_value_bodies.h"

#include "base/number_format.h"
#include "design/thermal_values.h"
#include "model/design_state.h"
#include "report/engine/text_measure.h"
#include "report/u_value/u_value_cells.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using namespace UValueSigns;

constexpr int s = 10;  // the font size of the bodies

// The column band of the first page; the heading both bodies start with.
void StartBody(UValueCells& c)
{
    // Text writes into c.Band with c.Height, so both are set before the heading. The toolkit's
    // CellBand is set to the same new band.
    ReportToolkit& kit = c.Kit;
    kit.CellBand = kit.AddCellBand(*kit.CurrentPage);
    c.Band = kit.CellBand;
    c.Height = 2 * s;
    c.Text(13, kit.CursorY,
           c.Tr("U-Wert (Wärmedurchgangskoeffizient) des Sandwich - Elements:",
                "U-value (thermal transmission) of sandwich panel:"),
           s + 2, true);
}

// d / lambda with d in cm, as m2K/W; none for a conductivity that is not
// above zero.
std::optional<float> LayerResistance(float thicknessCm, float lambda)
{
    // Written as a negated test so that NaN is turned away as well as zero and negative values.
    if (!(lambda > 0))
        return std::nullopt;
    // The factor 0.01 turns cm into m: 14 cm at 0.035 W/mK give 0.14 / 0.035 = 4 m2K/W.
    return float(thicknessCm * 0.01 / lambda);
}

// The build-up and joint execution the page prints. A single position's
// page prints that position's own, as its rows gave them to the
// evaluation (it need not be the position being edited); the averaged
// table's page prints the current position's.
struct PrintedBuildUp {
    ThermalBuildUp BuildUp;
    // Index 0 is the horizontal joint and 1 the vertical one, the same order as in the joint
    // arrays of the build-up and in JointPsi.
    std::array<int, 2> JointDesign{};
};
PrintedBuildUp PrintedBuildUpOf(const DesignState& state)
{
    // An empty table takes the path below as well and prints the current position's values.
    if (state.Results.UTable.size() == 1)
        return {state.Results.UBuildUp, state.Results.UJointDesign};
    return {CurrentThermalBuildUp(state.Input, state.Results), state.Input.JointDesign};
}

QString Fixed(std::optional<float> value, int precision, int digits)
{
    // Two kinds of gap end in the same placeholder: an empty optional here, and a NaN or infinite
    // number inside UValueNumber.
    return value ? UValueNumber(*value, precision, digits) : NoValue;
}

struct InsertKindTexts {
    const char* GermanName;
    const char* EnglishName;
    const char* GermanIndex;
    const char* EnglishIndex;
};
// The order must be that of InsertThermalTable, since one kind index reads both. With too few
// entries this would still compile, and the remaining kinds would have null texts.
constexpr std::array<InsertKindTexts, kThermalInsertKinds> kInsertKinds{{
    {" Manschettenanker", " Sleeve Anchor", "BQ", "BQ"},
    {" Flachanker", " Flat Anchor", "WY", "WY"},
    {" KRT1", " KRT1", "KRT1", "KRT1"},
    {" KRT2", " KRT2", "KRT2", "KRT2"},
    {" Verbundbügel", " Connector Stirrup", "ZT", "CS"},
    {" Verbundnadeln", " Connector Pins", "ZR", "CP"},
    {" Anstecknadeln", " Clip-On Pins", "EQ", "CP"},
}};

// The count and name columns of the inserts table: together 187 wide from
// 13; the count takes 37 of them, or as much more as its widest text
// needs while the longest name still fits; a count wider still (thousands
// of anchors over many positions) is written smaller.
struct CountColumn {
    int Width = 37;
    double FontSize = s;
};

// Widths are settled before any row is written. A count needing 48 beside names needing 120 gets
// 48; if the names need 145, only 187 - 145 = 42 is left and the count must shrink. The width
// never falls below 37, even when the names are too long for the rest.
CountColumn FitCountColumn(const TextMeasure& measure, const QStringList& counts, const QStringList& names)
{
    constexpr int kBoth = 187;
    constexpr double kSmallest = 5;
    ReportFont font;
    font.PointSize = s;
    auto needs = [&](const QStringList& texts) {
        double widest = 0;
        for (const QString& t : texts)
            widest = std::max(widest, measure.Width(font, t));
        return widest;
    };
    // The texts are measured at full size s; the room adds the gap on both sides and one unit of
    // slack.
    const double countText = needs(counts);
    const double room = 2 * kMemoGapX + 1;
    CountColumn column;
    column.Width =
        std::max(37, std::min(int(std::ceil(countText + room)), kBoth - int(std::ceil(needs(names) + room))));
    // The size is cut down to half points so that rounding cannot widen the text again: 37 units
    // for a text 43 wide give 20 * 37 / 43 = 17.2, cut to 17, so 8.5 point. The test for a
    // positive width guards the division. At the lower limit of 5 the text can still be wider than
    // its cell.
    if (countText + room > column.Width && countText > 0)
        column.FontSize = std::max(kSmallest, std::floor(2 * s * (column.Width - room) / countText) / 2);
    return column;
}

// One row of the inserts table: count, name, chi, area and share.
void InsertRow(UValueCells& c, const CountColumn& column, const QString& count, const QString& name,
               const QString& chiIndex, float chi, float area, const QString& areaIndex, float totalArea)
{
    const int y = c.Kit.CursorY;
    // Framed takes whole point sizes only, so the fitted size, which may be a half, is set on the
    // returned memo.
    c.Framed(13, y, column.Width, count, s).Font.PointSize = column.FontSize;
    c.Framed(13 + column.Width, y, 187 - column.Width, name, s);
    // The sign and its index are separate cells because they differ in size and height. They stand
    // in the blanks with which the framed text begins, so a change to those blanks or to these
    // offsets needs the other to follow.
    c.Text(200, y - 2, QStringLiteral(" ") + Chi, s + 2);
    c.Text(216, y + 5, chiIndex, s - 2);
    c.Framed(200, y, 140, QStringLiteral("          = ") + UValueNumber(chi, 6, 4) + QStringLiteral(" W/K"), s);
    c.Framed(340, y, 130, QStringLiteral(" A       = ") + UValueNumber(area, 5, 2) + QStringLiteral(" cm") + Squared,
             s);
    c.Text(355, y + 3, areaIndex, s - 2);
    // The share of the area in per cent: cm2 against m2.
    const QString share = totalArea > 0 ? UValueNumber(float(area * 0.01 / totalArea), 5, 4) : NoValue;
    // 50 cm2 of inserts in 10 m2 give 50 * 0.01 / 10 = 0.05 %. The 0.01 joins the 1/10000 from cm2
    // to m2 with the 100 for per cent. Without a positive total area the placeholder is printed.
    c.Framed(470, y, 218, QString(19, QLatin1Char(' ')) + share + QStringLiteral(" %"), s);
}

}  // namespace

void AddConductivitySummary(UValueCells& c)
{
    StartBody(c);
    int& y = c.Kit.CursorY;
    const ThermalBuildUp b = PrintedBuildUpOf(c.State).BuildUp;
    y += s + 12;
    const QString heading = c.Tr("Wärmeleitfähigkeiten (", "Thermal transmissions (");
    c.Text(13, y, heading + QStringLiteral("   )"), s, true);
    // The lambda stands in the blanks between the brackets, placed by the
    // heading's measured width: a fixed place misses them with other fonts.
    const FontMetricsMeasure machine;
    const TextMeasure& measure = c.Kit.Measure != nullptr ? *c.Kit.Measure : machine;
    // These fonts repeat the sizes and weight used in the two writes, s bold for the heading and s
    // + 2 bold for the letter. If one side changes alone, the letter no longer sits between the
    // brackets.
    ReportFont bold;
    bold.PointSize = s;
    bold.Bold = true;
    ReportFont letter = bold;
    letter.PointSize = s + 2;
    const double blanks = measure.Width(bold, QStringLiteral("   "));
    // Centres the letter in the blanks: a heading 140 wide, blanks of 9 and a letter of 7 put it
    // at 13 + 140 + 1 = 154.
    c.Text(13 + int(std::lround(measure.Width(bold, heading) + (blanks - measure.Width(letter, Lambda)) / 2)), y - 2,
           Lambda, s + 2, true);
    const struct {
        const char* German;
        const char* English;
        float Lambda;
    } rows[3] = {
        {"Beton Vorsatzschicht:", "Concrete facing layer:", b.LambdaFacing},
        {"Dämmschicht:", "Insulation layer:", b.LambdaInsulation},
        {"Beton Tragschicht:", "Concrete bearing layer:", b.LambdaBearing},
    };
    // The step comes before each row, so CursorY ends at the top of the last row and not below it.
    for (const auto& row : rows) {
        y += s + 10;
        c.Text(13, y, c.Tr(row.German, row.English), s);
        c.Text(213, y - 2, Lambda, s + 2);
        c.Text(228, y, QStringLiteral("= ") + UValueNumber(row.Lambda, 5, 3) + QStringLiteral("    W/mK"), s);
    }
}

void AddUValueCalculation(UValueCells& c)
{
    StartBody(c);
    int& y = c.Kit.CursorY;
    const DesignState& state = c.State;
    const ThermalResults& thermal = state.Results;
    const PrintedBuildUp printed = PrintedBuildUpOf(state);
    const ThermalBuildUp& b = printed.BuildUp;

    // Layer build-up and its thermal resistance.
    y += s + 20;
    c.Text(13, y, c.Tr("Bauteilschichtung", "Element layer"), s + 2, true);
    const std::optional<float> rFacing = LayerResistance(b.VsThickness, b.LambdaFacing);
    const std::optional<float> rInsulation = LayerResistance(b.InsulationThickness, b.LambdaInsulation);
    const std::optional<float> rBearing = LayerResistance(b.TsThickness, b.LambdaBearing);
    // Stays empty unless all three layers have a resistance, since a partial sum would look like a
    // real total. It adds the unrounded quotients: 8 cm at 2, 14 cm at 0.035 and 12 cm at 2 give
    // (4 + 400 + 6) * 0.01 = 4.10, and surface resistances of 0.04 and 0.13 bring it to 4.27.
    std::optional<float> rTotal;
    if (rFacing && rInsulation && rBearing)
        rTotal = float((b.VsThickness / double(b.LambdaFacing) + b.InsulationThickness / double(b.LambdaInsulation) +
                        b.TsThickness / double(b.LambdaBearing)) *
                           0.01 +
                       b.Rse + b.Rsi);
    // One printed line. Advance is the step taken before the line is written. With HasLayer false
    // the thickness and conductivity are not printed, so their zeros are mere fillers.
    struct Layer {
        int Advance;
        const char* German;
        const char* English;
        bool HasLayer;
        float Thickness;
        float Lambda;
        std::optional<float> R;
        const char* GermanIndex;
        const char* EnglishIndex;
    };
    const Layer layers[6] = {
        {s + 12, "Wärmeübergangswiderstand außen", "Surface resistance outside", false, 0, 0, b.Rse, "se", "se"},
        {s + 10, "Vorsatzschicht", "Facing layer", true, b.VsThickness, b.LambdaFacing, rFacing, "VS", "FL"},
        {s + 10, "Dämmung", "Insulation layer", true, b.InsulationThickness, b.LambdaInsulation, rInsulation, "DS",
         "IL"},
        {s + 10, "Tragschicht", "Bearing layer", true, b.TsThickness, b.LambdaBearing, rBearing, "TS", "BL"},
        {s + 10, "Wärmeübergangswiderstand innen", "Surface resistance inside", false, 0, 0, b.Rsi, "si", "si"},
        // 10 x 1.4 cut to a whole unit: the last row stands 13, not 14, lower.
        {s + 13, "Wärmedurchlasswiderstand des Bauteils", "Thermal resistance of element", false, 0, 0, rTotal, "ges",
         "tot"},
    };
    for (const Layer& layer : layers) {
        y += layer.Advance;
        c.Text(13, y, c.Tr(layer.German, layer.English), s);
        if (layer.HasLayer) {
            c.Text(163, y, QStringLiteral("d = ") + UValueNumber(layer.Thickness, 3, 1) + QStringLiteral(" cm"), s);
            c.Text(313, y - 2, Lambda, s + 2);
            c.Text(323, y, QStringLiteral(" = ") + UValueNumber(layer.Lambda, 5, 3) + QStringLiteral(" W/mK"), s);
        }
        // The blanks after R keep room for the index, which the next call writes smaller and 3
        // lower.
        c.Text(473, y,
               QStringLiteral("R     = ") + Fixed(layer.R, 5, 3) + QStringLiteral(" m") + Squared +
                   QStringLiteral("K/W"),
               s);
        c.Text(483, y + 3, c.Tr(layer.GermanIndex, layer.EnglishIndex), s - 2);
    }

    // Heat loss through the inserts.
    y += s + 30;
    c.Text(13, y, c.Tr("Wärmeverlust", "Thermal loss"), s + 2, true);
    y += s + 20;
    c.Text(13, y, c.Tr("über Einbauteile", "via inserts"), s);
    c.Height = 20;
    // Comes to 0 with s = 10, so the two header cells stand on the same line as the text to their
    // left.
    y += s + 10 - 20;
    // The area total, in m2, by which each insert area is divided for its share.
    const float totalArea = thermal.AveragedUValue[0];
    c.Framed(340, y, 130, c.Tr(" Fläche Einbauteile", " Area inserts"), s);
    c.Framed(470, y, 218, c.Tr(" Flächenanteil von", " Part of area of"), s);
    c.Text(583, y, QStringLiteral("A     =") + UValueNumber(totalArea, 5, 1) + QStringLiteral("m") + Squared, s);
    c.Text(593, y + 3, c.Tr("ges", "tot"), s - 2);
    auto countText = [](const InsertThermalRow& row) { return QStringLiteral(" %1x").arg(row.Count); };
    // A first pass only collects the texts, because the common column width must be known before
    // the first row is drawn. It has to skip the same kinds as the printing loop. The sum's name
    // is included, as that row uses the same columns.
    QStringList counts;
    QStringList names{c.Tr(" Summe", " Sum")};
    for (int kind = 0; kind < kThermalInsertKinds; ++kind) {
        const InsertThermalRow& row = thermal.InsertThermalTable[std::size_t(kind)];
        if (row.Count <= 0)
            continue;
        counts << countText(row);
        names << c.Tr(kInsertKinds[std::size_t(kind)].GermanName, kInsertKinds[std::size_t(kind)].EnglishName);
    }
    const CountColumn column = FitCountColumn(c.Kit.Metrics(), counts, names);
    // Both sums add the unrounded values of the printed kinds, so their last digit may differ from
    // a sum of the printed figures. Without inserts the sum row still appears, with zeros.
    float chiSum = 0;
    float areaSum = 0;
    for (int kind = 0; kind < kThermalInsertKinds; ++kind) {
        const InsertThermalRow& row = thermal.InsertThermalTable[std::size_t(kind)];
        if (row.Count <= 0)
            continue;
        const InsertKindTexts& t = kInsertKinds[std::size_t(kind)];
        y += 20;
        InsertRow(c, column, countText(row), c.Tr(t.GermanName, t.EnglishName), c.Tr("Ank", "Anc"), row.TotalChi,
                  row.Area, c.Tr(t.GermanIndex, t.EnglishIndex), totalArea);
        chiSum += row.TotalChi;
        areaSum += row.Area;
    }
    y += 20;
    InsertRow(c, column, QStringLiteral("  "), c.Tr(" Summe", " Sum"), c.Tr("ges", "tot"), chiSum, areaSum,
              c.Tr("ges", "tot"), totalArea);

    // Heat loss through the joints, horizontal and vertical.
    y += s + 20;
    c.Text(13, y, c.Tr("über die Fugen", "via joints"), s);
    y += s + 10;
    c.Height = 20;
    c.Framed(13, y, 187, QStringLiteral(" "), s);
    c.Framed(200, y, 244, QStringLiteral(" horizontal"), s);
    c.Framed(444, y, 244, c.Tr(" vertikal", " vertical"), s);
    // Left edges of the horizontal and vertical columns. The widths join up: 13 + 187 = 200, 200 +
    // 244 = 444, and 444 + 244 = 688, the right edge of the inserts table too. A changed width
    // moves every edge after it.
    constexpr int kColumn[2] = {200, 444};
    const QString joint = c.Tr("Fuge", "Joint");
    // Codes other than 1 to 3 print the placeholder.
    auto executionText = [&](int design) {
        switch (design) {
        case 1: return c.Tr(" Dämmung", " insulation");
        case 2: return c.Tr(" ruhende Luftschicht", " static air layer");
        case 3: return c.Tr(" schwach belüftete Luftschicht", " slightly ventilated air layer");
        default: return QStringLiteral(" ") + NoValue;
        }
    };
    y += 20;
    c.Framed(13, y, 187, c.Tr(" Fugenausführung", " Joint system"), s);
    for (int j = 0; j < 2; ++j)
        c.Framed(kColumn[j], y, 244, executionText(printed.JointDesign[std::size_t(j)]), s);
    y += 20;
    c.Framed(13, y, 187, c.Tr(" Wärmeleitfähigkeiten", " Thermal transmissions "), s);
    for (int j = 0; j < 2; ++j) {
        const int x = kColumn[j];
        c.Framed(x, y, 244,
                 QStringLiteral("           = ") + UValueNumber(b.LambdaJoint[std::size_t(j)], 5, 3) +
                     QStringLiteral(" W/mK"),
                 s);
        c.Text(x + 5, y - 2, Lambda, s + 2);
        c.Text(x + 15, y + 4, joint, s - 2);
    }
    // psi belongs to one position; over several it is not shown.
    if (thermal.UTable.size() < 2) {
        // The step down belongs to the condition: when this row is left out, the rows below move
        // up and leave no gap.
        y += 20;
        c.Framed(13, y, 187, c.Tr(" Linearer Koeffizient", " Linear coefficient"), s);
        for (int j = 0; j < 2; ++j) {
            const int x = kColumn[j];
            c.Framed(x, y, 244,
                     QStringLiteral("           = ") + UValueNumber(thermal.JointPsi[std::size_t(j)], 5, 3) +
                         QStringLiteral(" W/mK"),
                     s);
            c.Text(x + 5, y, Psi, s);
            c.Text(x + 15, y + 4, joint, s - 2);
        }
    }
    y += 20;
    c.Framed(13, y, 187, c.Tr(" Breite der Fuge", " Width of the joint"), s);
    for (int j = 0; j < 2; ++j) {
        const int x = kColumn[j];
        // The width is held in mm and printed in cm: 20 becomes 2.0.
        c.Framed(x, y, 244,
                 QStringLiteral("  b        = ") + UValueNumber(float(b.JointWidth[std::size_t(j)] * 0.1), 5, 1) +
                     QStringLiteral(" cm"),
                 s);
        c.Text(x + 15, y + 3, joint, s - 2);
    }
    y += 20;
    c.Framed(13, y, 187, c.Tr(" Länge der Fuge", " Length of the joint"), s);
    for (int j = 0; j < 2; ++j) {
        const int x = kColumn[j];
        c.Framed(x, y, 244,
                 QStringLiteral("  l        = ") + UValueNumber(b.JointLength[std::size_t(j)], 5, 2) +
                     QStringLiteral(" m"),
                 s);
        c.Text(x + 11, y + 3, joint, s - 2);
    }
    // Steps past the last row's height of 20, so that CursorY is free for whatever follows.
    y += s + 10;
}
