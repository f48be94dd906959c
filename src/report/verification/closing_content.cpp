/*
 * Turns the design results into the text rows of the closing page: the reinforcement with its
 * bars, then the notes and regulations. ClosingPageInputFrom copies what the page needs out of the
 * state, context and head, and the row builders work from that copy alone. They draw nothing; they
 * return rows, each with its distance from the row before and its cells. The block for the
 * additional bars is chosen by anchor system and arrangement, and its two columns share the same
 * rows, so a column with nothing to say leaves its cell out and the spacing stays.
 */
#include "report/verification/closing_content.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"
#include "texts/verification_texts.h"

#include <algorithm>

namespace {

constexpr int kLeft = 13;
constexpr int kRight = 362;
constexpr int kIndent = 21;
constexpr int kValueLeft = 163;
constexpr int kLineStep = 19;
constexpr int kGroupStep = 29;
constexpr int kGreaterEqual = 179;
const QString kBullet = QStringLiteral("\u2022");

// Anchor entries of the additional bars.
constexpr std::size_t kSleeveEntry = 0, kWyEntry = 1, kWy1Entry = 2, kWy2Entry = 3, kWy3Entry = 4;
// Element of ArticleNumbers that the sleeve anchor's designation is read from.
constexpr std::size_t kSleeveDesignation = 13;

QString Whole(double value)
{
    return FormatReportNumber(value, 7, 0).trimmed();
}

// Collects rows and cells by chained calls. Row opens a row, and the calls after it add cells to
// that last row, so a Row has to come before the first cell: with no row yet there is nothing to
// add to. Each call returns the builder itself, which lets one statement describe a whole row.
class Rows {
public:
    explicit Rows(bool german) : german_(german) {}

    QString Words(VerificationText text) const { return VerificationTextIn(text, german_); }
    bool German() const { return german_; }

    // A new row `step` below the last one.
    Rows& Row(int step)
    {
        rows_.push_back(ClosingRow{step, {}});
        return *this;
    }
    Rows& Text(int left, const QString& text, int size = 9, int dy = 0)
    {
        // A null text adds no cell, which is how the blocks leave a column blank while the row
        // keeps its height. An empty but non-null text would still add a cell.
        if (!text.isNull())
            rows_.back().Cells.push_back(ClosingCell{left, text, dy, size, false, 0});
        return *this;
    }
    Rows& Bold(int left, const QString& text)
    {
        rows_.back().Cells.push_back(ClosingCell{left, text, 0, 9, true, 0});
        return *this;
    }
    Rows& GreaterEqual(int left)
    {
        // The sign is handed over twice: as its Unicode letter in the text and as kGreaterEqual in
        // the cell's last field.
        rows_.back().Cells.push_back(ClosingCell{left, QString(QChar(0x2265)), 0, 9, false, kGreaterEqual});
        return *this;
    }
    // A note: the bullet, then the text with its leading blank; a note's
    // further lines stand indented under it.
    Rows& Bullet(int step, VerificationText text) { return Bullet(step, Words(text)); }
    Rows& Continued(int step, VerificationText text) { return Continued(step, Words(text)); }
    Rows& Bullet(int step, const QString& text)
    {
        // Splitting gives at least one part even for an empty text, so first() is valid. A text of
        // two lines with a step of 29 becomes a bullet row 29 down and an indented row 19 below
        // it.
        const QStringList lines = text.split(QLatin1Char('\n'));
        Row(step).Text(kLeft, kBullet + lines.first());
        for (qsizetype i = 1; i < lines.size(); ++i)
            Continued(kLineStep, lines[i]);
        return *this;
    }
    // The caller's step applies to the first line; further lines of the same text follow at the
    // normal line step.
    Rows& Continued(int step, const QString& text)
    {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            Row(step).Text(kIndent, line);
            step = kLineStep;
        }
        return *this;
    }

    // Moves the rows out, so it is the last call made on a builder.
    std::vector<ClosingRow> Take() { return std::move(rows_); }

private:
    bool german_;
    std::vector<ClosingRow> rows_;
};

QString BarLine(const ClosingBars& bars)
{
    return AnchorBarLine(bars.Count, bars.Diameter, bars.Length);
}

// The label over the right column of KRT and DLX: the turned panel bears on
// points 3 (and 4), else the torsion anchor stands there.
QString RightLabel(const Rows& rows, const ReinforcementPictureInput& layout)
{
    // The fourth anchor matters here for a turned panel alone; an unturned one is labelled with
    // point 3 whatever that flag says.
    if (layout.TurnPanel == 1)
        return rows.Words(VerificationText::ClosingBearingAnchorPrefix) +
               (layout.FourthAnchorActive == 1 ? QStringLiteral("(3, 4):") : QStringLiteral("(3):"));
    return rows.Words(VerificationText::ClosingTorsionAnchorPrefix) + QStringLiteral("(3):");
}

// Writes the KRT bars in two columns: points 1 and 2 on the left, point 3 (and 4) on the right,
// first for the facing layer and then for the bearing layer. Where pins serve as torsion anchor,
// the right column shows their designation and no bars.
void KrtBlock(Rows& rows, const ClosingPageInput& in)
{
    const ReinforcementPictureInput& l = in.Layout;
    const bool pins = l.TorsionAnchorMode == 2;
    const bool turned = l.TurnPanel == 1;
    // Kind 2 takes two bars, any other kind one.
    const auto count = [](int kind) { return kind == 2 ? 2 : 1; };
    // In a turned panel the right column holds bearing anchors too, so it uses their kind and
    // designation in place of the torsion anchor's.
    const int rightKind = turned ? in.KrtKind : in.KrtTorsionKind;
    const QString a4 = QStringLiteral("-A4");
    const QString facing = rows.Words(VerificationText::ClosingFacingLayer) + QStringLiteral(" ( r ):");
    const QString bearing = rows.Words(VerificationText::ClosingLoadBearingLayer) + QStringLiteral(" ( s ):");
    // A null string, which Text skips.
    const QString none;

    rows.Row(kGroupStep)
        .Text(kLeft, rows.Words(VerificationText::ClosingBearingAnchors12))
        .Text(kRight, RightLabel(rows, l));
    // The designation is cut to its first 12 characters before the suffix is added. The pins'
    // designation is printed uncut and without the suffix.
    rows.Row(kLineStep)
        .Text(kLeft, in.KrtBearingDesignation.left(12) + a4)
        .Text(kRight, pins ? QStringLiteral("2x ") + in.DlxDesignation
                           : (turned ? in.KrtBearingDesignation : in.KrtTorsionDesignation).left(12) + a4);
    rows.Row(kGroupStep).Text(kLeft, facing).Text(kRight, pins ? none : facing);
    rows.Row(kLineStep)
        .Text(kLeft, KrtBarLine(count(in.KrtKind), in.RBarDiameter, in.RBarLength))
        .Text(kRight, pins ? none : KrtBarLine(count(rightKind), in.RBarDiameter, in.RBarLength));
    rows.Row(kGroupStep).Text(kLeft, bearing).Text(kRight, pins ? none : bearing);
    rows.Row(kLineStep)
        .Text(kLeft, KrtBarLine(count(in.KrtKind), in.SBarDiameter, in.SBarLength))
        .Text(kRight, pins ? none : KrtBarLine(count(rightKind), in.SBarDiameter, in.SBarLength));
}

// Writes eight rows in which the left column gives points 1 and 2, four rows apiece. The right
// column repeats that pattern for points 3 and 4 when both bear. Otherwise it spreads point 3 over
// the same rows, with its bars listed once under the facing layer and once under the bearing
// layer.
void WyWyBlock(Rows& rows, const ClosingPageInput& in)
{
    const ReinforcementPictureInput& l = in.Layout;
    // The fourth anchor counts only in a turned panel; both flags are needed for the layout with
    // point 4.
    const bool both = l.TurnPanel == 1 && l.FourthAnchorActive == 1;
    const bool pins = l.TorsionAnchorMode == 2;
    const QString layers = rows.Words(VerificationText::ClosingBothLayers);
    const QString none;
    const auto& d = in.FlatAnchorDesignation;

    rows.Row(kGroupStep)
        .Text(kLeft, rows.Words(VerificationText::ClosingBearingAnchor1))
        .Text(kRight, l.TurnPanel == 1 ? rows.Words(VerificationText::ClosingBearingAnchor3)
                                       : rows.Words(VerificationText::ClosingTorsionAnchor3));
    rows.Row(kLineStep).Text(kLeft, d[1]).Text(kRight, pins ? QStringLiteral("2x ") + in.DlxDesignation : d[3]);
    // Without point 4 this cell stays blank, and the facing layer's label follows one row lower.
    rows.Row(kLineStep).Text(kLeft, layers).Text(kRight, both ? layers : none);
    rows.Row(kLineStep)
        .Text(kLeft, BarLine(in.Wy1Bars))
        .Text(kRight,
              both ? BarLine(in.Wy2Bars) : (pins ? none : rows.Words(VerificationText::ClosingFacingLayerLabel)));
    rows.Row(kLineStep)
        .Text(kLeft, rows.Words(VerificationText::ClosingBearingAnchor2))
        .Text(kRight, both ? rows.Words(VerificationText::ClosingBearingAnchor4) : (pins ? none : BarLine(in.Wy2Bars)));
    rows.Row(kLineStep).Text(kLeft, d[2]).Text(kRight, both ? d[4] : none);
    rows.Row(kLineStep)
        .Text(kLeft, layers)
        .Text(kRight, both ? layers : (pins ? none : rows.Words(VerificationText::ClosingLoadBearingLayerLabel)));
    rows.Row(kLineStep)
        .Text(kLeft, BarLine(in.WyBars))
        .Text(kRight, both ? BarLine(in.Wy3Bars) : (pins ? none : BarLine(in.Wy2Bars)));
}

// Sleeve anchor on the left, flat anchor of slot 2 on the right. A hidden slot blanks its column
// but the rows remain, so the other column keeps its place; with both slots hidden no row is
// written at all.
void SleeveBlock(Rows& rows, const ClosingPageInput& in)
{
    const ReinforcementPictureInput& l = in.Layout;
    const bool left = l.SlotHidden[1] == 0;
    const bool right = l.SlotHidden[2] == 0;
    if (!left && !right)
        return;
    const bool pins = l.TorsionAnchorMode == 2;
    const bool bq = l.AnchorArrangement == 1;
    const QString none;
    // Rows of the right column that the pins, as torsion anchor, leave out.
    const auto flat = [&](const QString& text) { return right && !pins ? text : none; };
    // The left column depends on the sleeve anchor's slot alone; pins do not affect it.
    const auto sleeve = [&](const QString& text) { return left ? text : none; };
    const QString facing = rows.Words(VerificationText::ClosingFacingLayerLabel);
    const QString bearing = rows.Words(VerificationText::ClosingLoadBearingLayerLabel);

    // In arrangement 1 the flat anchor is the torsion anchor, in the others a bearing anchor.
    rows.Row(kGroupStep)
        .Text(kLeft, sleeve(rows.Words(VerificationText::ClosingSleeveAnchor1)))
        .Text(kRight, right ? (bq ? rows.Words(VerificationText::ClosingTorsionAnchor2)
                                  : rows.Words(VerificationText::ClosingBearingAnchor2))
                            : none);
    rows.Row(kLineStep)
        .Text(kLeft, sleeve(in.SleeveDesignation))
        .Text(kRight,
              right ? (bq && pins ? QStringLiteral("2x ") + in.DlxDesignation : in.FlatAnchorDesignation[2]) : none);
    // The two layers get the same bars, so each bar line appears twice, under the facing and under
    // the bearing label.
    rows.Row(kGroupStep).Text(kLeft, sleeve(facing)).Text(kRight, flat(facing));
    rows.Row(kLineStep).Text(kLeft, sleeve(BarLine(in.SleeveBars))).Text(kRight, flat(BarLine(in.WyBars)));
    rows.Row(kGroupStep).Text(kLeft, sleeve(bearing)).Text(kRight, flat(bearing));
    rows.Row(kLineStep).Text(kLeft, sleeve(BarLine(in.SleeveBars))).Text(kRight, flat(BarLine(in.WyBars)));
}

// Both columns show the same pair of pins, and no bars are listed; the right label still depends
// on the turned panel.
void DlxBlock(Rows& rows, const ClosingPageInput& in)
{
    const QString pins = QStringLiteral("2x ") + in.DlxDesignation;
    rows.Row(kGroupStep)
        .Text(kLeft, rows.Words(VerificationText::ClosingBearingAnchors12))
        .Text(kRight, RightLabel(rows, in.Layout));
    rows.Row(kLineStep).Text(kLeft, pins).Text(kRight, pins);
    // Room for the sketch beside the short block.
    rows.Row(6 * 9 + 6 * 10);
}

}  // namespace

// The length comes in cm and is printed in mm: 2 bars of diameter 8 and 45 cm give "2 x Ø 8 x 450
// mm".
QString KrtBarLine(int count, int diameter, float lengthCm)
{
    return Whole(count) + QStringLiteral(" x Ø ") + QString::number(diameter) + QStringLiteral(" x ") +
           Whole(double(lengthCm) * 10) + QStringLiteral(" mm");
}

// The same conversion in the flat and sleeve anchors' notation: 2 bars of diameter 8 and 45 cm
// give "2 Ø8 L = 450 mm".
QString AnchorBarLine(int count, int diameter, float lengthCm)
{
    return Whole(count) + QStringLiteral(" Ø") + Whole(diameter) + QStringLiteral(" L = ") +
           Whole(double(lengthCm) * 10) + QStringLiteral(" mm");
}

QString TerrainCategoryText(int category, bool german)
{
    // The texts of the standard-settings dialog's terrain list.
    static constexpr VerificationText kTerrain[3] = {VerificationText::ClosingTerrainInland,
                                                     VerificationText::ClosingTerrainCoastal,
                                                     VerificationText::ClosingTerrainIslands};
    // Categories are counted from 1; anything outside 1..3 prints a dash and does not reach the
    // table.
    if (category < 1 || category > 3)
        return QStringLiteral("—");
    return VerificationTextIn(kTerrain[category - 1], german);
}

QString StandardAltitudeText(bool german)
{
    return VerificationTextIn(VerificationText::ClosingStandardAltitude, german);
}

// Gathers the page's values in one plain structure, so that the row builders need neither the
// state nor the context. Values are taken over as they are; the choice of what to print is left to
// the builders.
ClosingPageInput ClosingPageInputFrom(const DesignState& state, const DesignContext& context, const PageHeadTexts& head)
{
    const DesignResults& r = state.Results;
    const PositionInput& input = state.Input;
    ClosingPageInput in;
    in.German = state.View.LanguageFlag == 1;
    in.Layout = ReinforcementPictureInputFrom(state);

    // One type number picks both designations and the bar sizes, so they belong together. Clamping
    // keeps the index within 1..4 even when the results hold no valid type.
    const std::size_t type = std::size_t(std::clamp(r.KrtType, 1, 4));
    in.KrtKind = r.KrtKind;
    in.KrtTorsionKind = r.KrtTorsionKind;
    in.KrtBearingDesignation = r.KrtTexts.Bearing[type];
    in.KrtTorsionDesignation = r.KrtTexts.Torsion[type];
    const KrtTypeValues& bars = state.Derived.KrtTypes;
    in.RBarDiameter = bars.Rds[type];
    in.RBarLength = bars.Rlg[type];
    in.SBarDiameter = bars.Sds[type];
    in.SBarLength = bars.Slg[type];
    in.DlxDesignation = r.DlxTexts[2];
    in.SleeveDesignation = r.ArticleNumbers[kSleeveDesignation];
    // Groups are counted from 1 like the bearing points; element 0 is not filled.
    for (std::size_t g = 1; g <= 4; ++g)
        in.FlatAnchorDesignation[g] = r.FlatAnchorDesignation[g];
    // The source holds the diameter first and the count second, while ClosingBars takes the count
    // first, so the indices are swapped on purpose.
    const auto entry = [&r](std::size_t a) {
        return ClosingBars{r.RebarDiameterAndCount[a][1], r.RebarDiameterAndCount[a][0], r.RebarLength[a]};
    };
    in.SleeveBars = entry(kSleeveEntry);
    in.WyBars = entry(kWyEntry);
    in.Wy1Bars = entry(kWy1Entry);
    in.Wy2Bars = entry(kWy2Entry);
    in.Wy3Bars = entry(kWy3Entry);

    in.FormworkSurface = input.FormworkSurface;
    in.VelocityPressure = input.VelocityPressure;
    in.WindLoadMode = input.WindLoadMode;
    in.WindZone = input.WindZone;
    in.TerrainCategory = input.TerrainCategory;
    in.AltitudeMode = input.AltitudeMode;
    // The first height is the site's altitude, the second the building's.
    in.SiteAltitude = input.SiteHeights[0];
    in.BuildingHeight = input.SiteHeights[1];
    in.ProjectionsDrawn = r.PinDrawFlags[0];
    in.HjAnchors = input.HjAnchorState[0];

    in.MakerCompany = head.MakerCompany;
    in.ApprovalKrt = head.ApprovalNumberKrt;
    in.ApprovalBqWy = head.ApprovalNumberBqWy;
    in.CitedAuthor = head.CitedAuthor;
    in.ConcreteStandardText = context.Messages.ConcreteStandardTitle;
    in.LightweightAggregateStandardText = context.Messages.LightweightAggregateStandardTitle;
    return in;
}

// Writes the minimum reinforcement, which is printed in any case, and below it the additional bars
// of the anchors. The first row has step 0 and so starts right at the position the caller chose.
std::vector<ClosingRow> ReinforcementRows(const ClosingPageInput& in)
{
    Rows rows(in.German);
    const bool german = in.German;
    const QString perDirection = QStringLiteral("1,88 cm²/m ");

    rows.Row(0).Bold(kLeft, rows.Words(VerificationText::ClosingMinimumReinforcement));
    // Offset of the subscript behind the label, which differs in length by language. In German the
    // "s" stands at 303 + 92 = 395, 4 lower and in size 7, the sign at 402 and the value at 412. A
    // changed label text needs a new offset.
    const int w = german ? 92 : 76;
    rows.Row(kLineStep)
        .Text(kLeft, rows.Words(VerificationText::ClosingThinFacingLayer))
        .Text(303, rows.Words(VerificationText::ClosingSingleLayerA))
        .Text(303 + w, QStringLiteral("s"), 7, 4)
        .GreaterEqual(303 + w + 7)
        .Text(303 + w + 17, perDirection + rows.Words(VerificationText::ClosingPerDirection));
    // The same for the second row: v places the sign after the left label, in German at 13 + 171 =
    // 184, and u the subscript after the right one, at 303 + 155 = 458.
    const int v = german ? 171 : 145;
    const int u = german ? 155 : 173;
    rows.Row(kLineStep)
        .Text(kLeft, rows.Words(VerificationText::ClosingFacingRespBearingLayer))
        .GreaterEqual(kLeft + v)
        .Text(kLeft + v + 10, QStringLiteral("100 mm:"))
        .Text(303, rows.Words(VerificationText::ClosingDoubleLayerA))
        .Text(303 + u, QStringLiteral("s"), 7, 4)
        .GreaterEqual(303 + u + 7)
        .Text(303 + u + 17, perDirection + rows.Words(VerificationText::ClosingPerDirectionAndLayer));

    const ReinforcementPictureInput& l = in.Layout;
    // Without a reinforcement picture there are no additional bars to describe, so the list ends
    // after the minimum reinforcement.
    if (!ChooseReinforcementPictures(l).Any())
        return rows.Take();
    const bool sleeveArrangement = l.AnchorSystem == 2 && l.AnchorArrangement != 3;
    // Leaves the heading out when both slots are hidden, matching SleeveBlock, which then writes
    // nothing; otherwise the heading would stand over an empty space.
    if (!(sleeveArrangement && l.SlotHidden[1] != 0 && l.SlotHidden[2] != 0)) {
        rows.Row(kLineStep).Bold(kLeft, rows.Words(VerificationText::ClosingAdditionalReinforcement));
        rows.Row(kLineStep).Text(kLeft, rows.Words(VerificationText::ClosingAdditionalReinforcementNote));
    }
    // The anchor system decides first. The arrangement is looked at only for systems other than 1
    // and 3, where 3 means flat anchors throughout and the rest go to the sleeve block.
    if (l.AnchorSystem == 1)
        KrtBlock(rows, in);
    else if (l.AnchorSystem == 3)
        DlxBlock(rows, in);
    else if (l.AnchorArrangement == 3)
        WyWyBlock(rows, in);
    else
        SleeveBlock(rows, in);
    return rows.Take();
}

// Writes the notes, the wind assumptions among them, and then the regulations, in the order they
// are printed. Conditional notes add their own rows, so those that follow move down and no gap is
// left.
std::vector<ClosingRow> ClosingNoteRows(const ClosingPageInput& in)
{
    Rows rows(in.German);
    const bool german = in.German;

    rows.Row(9 + 3 * 10).Bold(kLeft, rows.Words(VerificationText::ClosingNotesHeading));
    rows.Bullet(9 + 2 * 10, VerificationText::ClosingNoteInstructions);
    rows.Bullet(kLineStep, VerificationText::ClosingNoteCheckDimensions);
    if (in.FormworkSurface == 2)
        rows.Bullet(kLineStep, VerificationText::ClosingNoteStructuredMould);
    rows.Bullet(kLineStep, VerificationText::ClosingNoteWindActions);
    rows.Bullet(kLineStep, VerificationText::ClosingAssumptions);

    QString pressure =
        QStringLiteral("q(z) = ") + FormatReportNumber(double(in.VelocityPressure), 5, 2) + QStringLiteral(" kN/m²");
    // Mode 1 prints the bare pressure; the other modes add the reference to its source.
    if (in.WindLoadMode != 1)
        pressure += rows.Words(VerificationText::ClosingAccordingTo);
    rows.Row(kLineStep).Text(kIndent, rows.Words(VerificationText::ClosingVelocityPressure)).Text(kValueLeft, pressure);
    // Zone, terrain, altitude and building height are listed in mode 0 alone. The rows are
    // indented like a note's further lines, since they belong to the assumptions above.
    if (in.WindLoadMode == 0) {
        rows.Row(kLineStep)
            .Text(kIndent, rows.Words(VerificationText::ClosingWindLoadZone))
            .Text(kValueLeft, QString::number(in.WindZone));
        rows.Row(kLineStep)
            .Text(kIndent, rows.Words(VerificationText::ClosingTerrainCategory))
            .Text(kValueLeft, TerrainCategoryText(in.TerrainCategory, german));
        // Altitude mode 0 prints the standard wording instead of a figure.
        rows.Row(kLineStep)
            .Text(kIndent, rows.Words(VerificationText::ClosingBuildingSite))
            .Text(kValueLeft, in.AltitudeMode != 0 ? FormatReportNumber(double(in.SiteAltitude), 7, 0) +
                                                         rows.Words(VerificationText::ClosingAboveSeaLevel)
                                                   : StandardAltitudeText(german));
        rows.Row(kLineStep)
            .Text(kIndent, rows.Words(VerificationText::ClosingBuildingHeight))
            .Text(kValueLeft, FormatReportNumber(double(in.BuildingHeight), 6, 2) + QStringLiteral(" m"));
    }

    rows.Bullet(kLineStep, VerificationText::ClosingNoteEmbedment);
    rows.Continued(kLineStep, VerificationText::ClosingNoteEmbedmentContinued);
    if (in.Layout.TurnPanel == 1)
        rows.Bullet(kLineStep, VerificationText::ClosingNoteTurnedPanel);
    else
        rows.Bullet(kLineStep, VerificationText::ClosingNoteUnturnedPanel);
    rows.Bullet(kLineStep, VerificationText::ClosingNoteLongFacing);
    rows.Continued(kLineStep, VerificationText::ClosingNoteLongFacingMeasures);
    // The German note ends on the maker's name from the maker data; the
    // English one has always named the maker in its own words.
    rows.Continued(
        kLineStep,
        rows.Words(VerificationText::ClosingNoteLongFacingContact).replace(QStringLiteral("%1"), in.MakerCompany));
    // The two notes on projections belong together and depend on the same flag.
    if (in.ProjectionsDrawn == 1) {
        rows.Bullet(kLineStep, VerificationText::ClosingNoteProjectionLoads);
        rows.Bullet(kLineStep, VerificationText::ClosingNoteProjectionDesign);
    }
    if (in.HjAnchors == 1)
        rows.Bullet(kLineStep, VerificationText::ClosingNoteHjAnchors);

    // The regulations.
    rows.Row(9 + 2 * 10).Bold(kLeft, rows.Words(VerificationText::ClosingRegulationsHeading));
    const int first = 2 * 10 + 9;
    // Both approval numbers are filled in by one arg call, so a percent sign within the first
    // cannot be taken for the second's place.
    rows.Bullet(first, rows.Words(VerificationText::ClosingRuleApprovals).arg(in.ApprovalKrt, in.ApprovalBqWy));
    rows.Bullet(kLineStep, VerificationText::ClosingRuleSandwichAnalysis);
    // Second line of the bullet above, built by hand because the author comes from the head data.
    rows.Row(kLineStep).Text(kIndent, in.CitedAuthor + QStringLiteral(" \"Die Bautechnik\"") +
                                          rows.Words(VerificationText::ClosingCitedIssue));
    rows.Bullet(kLineStep, VerificationText::ClosingRuleEn1990);
    rows.Bullet(kLineStep, VerificationText::ClosingRuleEn1990Annex);
    rows.Bullet(kLineStep, VerificationText::ClosingRuleEn1991);
    // These titles come from the message data, so the blank after the bullet is added here. They
    // are written as one row each and are not split at line breaks as Bullet would do.
    rows.Row(kLineStep).Text(kLeft, kBullet + QStringLiteral(" ") + in.ConcreteStandardText);
    rows.Row(kLineStep).Text(kLeft, kBullet + QStringLiteral(" ") + in.LightweightAggregateStandardText);
    rows.Bullet(kLineStep, VerificationText::ClosingRuleEn1991Annex);
    rows.Bullet(kLineStep, VerificationText::ClosingRuleDin18516);
    return rows.Take();
}
