/*
 * Turns a finished anchor design into the text of the report's first page: a heading with the
 * bearing system, the notes, and one block per anchor. WriteAnchorResults checks that the design
 * finished, writes the fixed lines and then prints what BuildAnchorBlocks returns.
 * BuildAnchorBlocks picks the visible anchors and hands each to a Point function or to
 * AddedAnchor, which selects texts, articles, bars and coordinates by system and arrangement.
 * These functions share one BlockMaker, which holds the language, the KRT type and the wording
 * common to the blocks. Nothing here computes or changes the design; it reads the state that the
 * design run left.
 */
#include "report/design_report/anchor_blocks.h"

#include "design/design_run.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "report/design_report/page1_text.h"

#include <cmath>

namespace {

// Sleeve anchors from this diameter (cm) take the additional bars of the
// cut-out reinforcement.
constexpr float kSleeveExtraBarsDiameter = 12.7f;
// Facing layers longer than this (cm) are better split in two.
constexpr float kLongPanelLength = 600.0f;

// Rebar entries of the anchors (RebarLength, RebarDiameterAndCount).
enum RebarAnchor : int { kSleeve = 0, kWy = 1, kWy1 = 2, kWy2 = 3, kWy3 = 4, kAdded = 5 };

// Article and embedded-part entries.
constexpr std::size_t kSleeveArticle = 1, kWyArticle = 2, kWy1Article = 3, kWy2Article = 4, kWy3Article = 5,
                      kAddedArticle = 6, kSleeveDesignation = 13;
// These index PartNumbers and have the same values as the article entries, but not as RebarAnchor,
// which starts at 0: the sleeve is 1 here and 0 there. The order is not that of the bearing points
// either: point 1 uses the kWy1 entries and point 2 the kWy entries.
constexpr std::size_t kSleevePart = 1, kWyPart = 2, kWy1Part = 3, kWy2Part = 4, kWy3Part = 5, kAddedPart = 6;

// The KRT count and bar pictures of bearing points 1..4.
constexpr int kKrtImageOfPoint[5] = {0, 2, 3, 4, 6};

// Formats the pieces of an anchor block. It keeps references to the state and its results, so it
// must not outlive the state it was built from.
class BlockMaker {
public:
    // A KrtType outside 1..kKrtTypeCount becomes type 0, meaning no KRT type in use. The KRT names
    // then come out empty and the image count 0, instead of indexing with the bad value.
    explicit BlockMaker(const DesignState& state)
        : s_(state), r_(state.Results), german_(state.View.LanguageFlag == 1),
          type_(state.Results.KrtType >= 1 && state.Results.KrtType <= kKrtTypeCount ? state.Results.KrtType : 0)
    {}

    // Both texts must be UTF-8, as the German ones contain umlauts. Any language flag other than 1
    // gives English.
    QString Pick(const char* german, const char* english) const
    {
        return QString::fromUtf8(german_ ? german : english);
    }

    // Gives the block's leading number with its trailing space, so callers append the name
    // directly: 3 gives "3. " in German and "3rd " in English. A number outside 1..5 gives an
    // empty string, and the name then stands alone.
    QString Ordinal(int n) const
    {
        static const char* const english[6] = {"", "1st ", "2nd ", "3rd ", "4th ", "5th "};
        if (n < 1 || n > 5)
            return QString();
        return german_ ? QStringLiteral("%1. ").arg(n) : QString::fromLatin1(english[n]);
    }

    // Closes the designation. The colon is there in both cases; the part number goes before it
    // only when the session lists it, as in " - part:" against ":".
    QString Suffix(const QString& partNumber) const
    {
        return s_.View.ListWithEbt == 1 ? QStringLiteral(" - ") + partNumber + QLatin1Char(':') : QStringLiteral(":");
    }

    QString Tail() const { return Pick(" (Tragpunkt)", " (bearing point)"); }

    // The coordinates arrive in cm and are converted to the display unit here, so callers pass the
    // stored values unchanged.
    QString Position(const std::array<float, 2>& xy, bool dlx) const
    {
        const PositionInput& in = s_.Input;
        const QString unit = Page1TextUnit();
        const QString label = dlx ? Pick("Einbauposition des DLX: ", "DLX position: ")
                                  : Pick("Einbauposition des Ankers: ", "Anchor position: ");
        return label + QStringLiteral("X = ") +
               FormatReportNumber(double(ToDisplayOf(xy[0])), in.DisplayPrecision + 1, in.DisplayDigits - 1) +
               QLatin1Char(' ') + unit + QStringLiteral("; Y = ") +
               FormatReportNumber(double(ToDisplayOf(xy[1])), in.DisplayPrecision, in.DisplayDigits - 1) +
               QLatin1Char(' ') + unit;
    }

    // The block of a DLX point, the same at every point but for its number and coordinates. Unlike
    // in Block, the reinforcement text is taken over whole, with no "Reinforcement: " put before
    // it.
    AnchorBlockText DlxPins(int point, const std::array<float, 2>& xy) const
    {
        AnchorBlockText b;
        b.Designation =
            Ordinal(point) + Pick("DLX - 2 Verbundnadeln", "DLX - 2 Connector Pins") + Suffix(r_.DlxTexts[1]);
        b.Article = ArticleText(r_.DlxTexts[0]);
        b.Reinforcement = r_.DlxTexts[2];
        b.Position = Position(xy, true);
        return b;
    }

    // The common form of all blocks except the DLX ones. The tail marks the anchor as a bearing
    // point; torsion and added anchors are written without it.
    AnchorBlockText Block(int ordinal, const QString& text, bool tail, const QString& partNumber,
                          const QString& article, const QString& reinforcement, const std::array<float, 2>& xy) const
    {
        AnchorBlockText b;
        b.Designation = Ordinal(ordinal) + text + (tail ? Tail() : QString()) + Suffix(partNumber);
        b.Article = ArticleText(article);
        b.Reinforcement = Pick("Bewehrung: ", "Reinforcement: ") + reinforcement;
        b.Position = Position(xy, false);
        return b;
    }

    QString ArticleText(const QString& article) const { return Pick("Art.-Nr.: ", "Art.-no.: ") + article; }

    // How many KRT anchors stand at a bearing point, read from the picture that belongs to it.
    // Picture numbers do not follow the points: point 4 with type 2 reads KrtCountInImage[6][2].
    // The point must be 1..4, as it indexes the table directly.
    int KrtImageCount(int point) const
    {
        if (type_ == 0)
            return 0;
        return r_.KrtCountInImage[std::size_t(kKrtImageOfPoint[point])][std::size_t(type_)];
    }
    // KrtKind 1 is written as one anchor per point without asking the pictures.
    QString KrtCount(int point) const
    {
        return r_.KrtKind == 1 ? QStringLiteral(" 1x") : QStringLiteral(" %1x").arg(KrtImageCount(point));
    }
    // Keeps only the first 12 characters of the type's text; a shorter text stays whole.
    QString KrtBearingName() const { return type_ == 0 ? QString() : r_.KrtTexts.Bearing[std::size_t(type_)].left(12); }
    QString KrtTorsionName() const { return type_ == 0 ? QString() : r_.KrtTexts.Torsion[std::size_t(type_)].left(12); }

    // The bars of the KRT type in use: n of each, in brackets "2x" for a
    // point with two anchors.
    QString KrtBars(int n, bool twice) const
    {
        // Each type has two bar sets, Rds with Rlg and Sds with Slg: a diameter and a length in
        // cm, printed in mm. With n = 2 and twice set the result has the form "( 2Ø.. L=..mm +
        // 2Ø.. L=..mm ) 2x".
        const KrtTypeValues& t = s_.Derived.KrtTypes;
        const std::size_t k = std::size_t(type_);
        const QString d = QStringLiteral("Ø");
        QString text = QString::number(n) + d + QString::number(t.Rds[k]) + QStringLiteral(" L=") + Mm(t.Rlg[k]) +
                       QStringLiteral("mm + ") + QString::number(n) + d + QString::number(t.Sds[k]) +
                       QStringLiteral(" L=") + Mm(t.Slg[k]) + QStringLiteral("mm");
        return twice ? QStringLiteral("( ") + text + QStringLiteral(" ) 2x") : text;
    }

    // Takes a RebarAnchor index, not an article or part index. In RebarDiameterAndCount element
    // [1] is the count and [0] the diameter, so count 3, diameter 8 and length 70 cm read "2x3Ø8
    // L=700 mm".
    QString WyBars(int anchor) const
    {
        const std::size_t a = std::size_t(anchor);
        return QStringLiteral("2x") + FormatReportNumber(r_.RebarDiameterAndCount[a][1], 5, 0).trimmed() +
               QStringLiteral("Ø") + QString::number(r_.RebarDiameterAndCount[a][0]) + QStringLiteral(" L=") +
               Mm(r_.RebarLength[a]) + QStringLiteral(" mm");
    }

    // The slot is the number of the bearing point, 1..4, as in FlatAnchorDesignation.
    QString GroupCount(int slot) const
    {
        return QLatin1Char(' ') +
               FormatReportNumber(double(r_.AnchorGroupSize[std::size_t(slot)]), s_.Input.DisplayPrecision, 0) +
               QLatin1Char('x');
    }

    // Converts cm to whole millimetres and trims the padding, so that the number can stand
    // directly after "L=".
    static QString Mm(float cm) { return FormatReportNumber(double(cm) * 10, 5, 0).trimmed(); }

    const DesignState& s_;
    const DesignResults& r_;
    bool german_;
    int type_;

private:
    QString Page1TextUnit() const { return LengthUnitName(s_.Input.LengthUnit); }
    float ToDisplayOf(float cm) const { return ToDisplay(s_.Input, cm); }
};

// Bearing point 1 holds the sleeve anchor in the Bq and BqWy arrangements and a flat anchor
// otherwise. That choice also decides which coordinates are printed, even for KRT and DLX, so it
// is made before the system is looked at.
AnchorBlockText PointOne(const BlockMaker& m)
{
    const DesignState& s = m.s_;
    const DesignResults& r = m.r_;
    const ArrangementCode arrangement = s.Input.AnchorArrangement;
    const bool sleeve = arrangement == ArrangementCode::Bq || arrangement == ArrangementCode::BqWy;
    const std::array<float, 2>& xy = sleeve ? r.SleeveAnchorXY : r.FlatAnchor1XY;
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt:
        return m.Block(1, m.KrtBearingName() + m.KrtCount(1), true, r.KrtTexts.BearingPartName,
                       r.KrtTexts.BearingArticle, m.KrtBars(r.KrtKind == 2 ? 2 : 1, m.KrtImageCount(1) == 2), xy);
    case AnchorSystemCode::Dlx: return m.DlxPins(1, xy);
    case AnchorSystemCode::BqWy: break;
    }
    if (!sleeve)
        return m.Block(1, r.FlatAnchorDesignation[1] + m.GroupCount(1), true, r.PartNumbers[kWy1Part],
                       r.ArticleNumbers[kWy1Article], m.WyBars(kWy1), xy);
    // The name of a sleeve anchor is kept among the article numbers, in entry 13, not in
    // FlatAnchorDesignation.
    AnchorBlockText b = m.Block(1, r.ArticleNumbers[kSleeveDesignation], true, r.PartNumbers[kSleevePart],
                                r.ArticleNumbers[kSleeveArticle], m.WyBars(kSleeve), xy);
    // Set for every sleeve anchor, so the block takes its third line even when the text stays
    // empty. The text is filled from 12.7 cm upwards, that size included.
    b.ExtraLine = true;
    // Diameters are cm inside, so the size is compared as it is.
    if (!(r.SleeveAnchorDiameter < kSleeveExtraBarsDiameter)) {
        b.ExtraText = m.german_ ? QStringLiteral("Zulagebewehr.: 4Ø8 L=700mm pro Mattenausschnittsbereich")
                                : QStringLiteral("Add. reinforcement: 4Ø8 L=700 mm per cut out area of reinforcement");
    }
    b.ExtraSize = m.german_ ? 9 : 7;
    return b;
}

// Bearing point 2. In the Bq arrangement this anchor does not carry as a bearing point, so it gets
// neither the tail nor a group count, and torsion mode 2 replaces it with a DLX.
AnchorBlockText PointTwo(const BlockMaker& m)
{
    const DesignState& s = m.s_;
    const DesignResults& r = m.r_;
    const std::array<float, 2>& xy = r.FlatAnchorXY;
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt:
        return m.Block(2, m.KrtBearingName() + m.KrtCount(2), true, r.KrtTexts.BearingPartName,
                       r.KrtTexts.BearingArticle, m.KrtBars(r.KrtKind == 2 ? 2 : 1, m.KrtImageCount(2) == 2), xy);
    case AnchorSystemCode::Dlx: return m.DlxPins(2, xy);
    case AnchorSystemCode::BqWy: break;
    }
    if (s.Input.AnchorArrangement == ArrangementCode::Bq) {
        if (s.Input.TorsionAnchorMode == 2)
            return m.DlxPins(2, xy);
        return m.Block(2, r.FlatAnchorDesignation[2], false, r.PartNumbers[kWyPart], r.ArticleNumbers[kWyArticle],
                       m.WyBars(kWy), xy);
    }
    return m.Block(2, r.FlatAnchorDesignation[2] + m.GroupCount(2), true, r.PartNumbers[kWyPart],
                   r.ArticleNumbers[kWyArticle], m.WyBars(kWy), xy);
}

// Point 3 is a bearing point only when the panel is turned; otherwise it holds the torsion anchor,
// written without the tail.
AnchorBlockText PointThree(const BlockMaker& m)
{
    const DesignState& s = m.s_;
    const DesignResults& r = m.r_;
    const std::array<float, 2>& xy = r.FlatAnchor2XY;
    const bool turned = s.Input.TurnPanel == 1;
    // This test must come before the KRT branch: torsion mode 2 puts a DLX here whatever the
    // anchor system is.
    if (s.Input.AnchorSystem == AnchorSystemCode::Dlx || s.Input.TorsionAnchorMode == 2)
        return m.DlxPins(3, xy);
    if (s.Input.AnchorSystem == AnchorSystemCode::Krt) {
        if (turned)
            return m.Block(3, m.KrtBearingName() + m.KrtCount(3), true, r.KrtTexts.BearingPartName,
                           r.KrtTexts.BearingArticle, m.KrtBars(r.KrtKind == 2 ? 2 : 1, m.KrtImageCount(3) == 2), xy);
        // A torsion anchor is written as a single one, and its bars follow KrtTorsionKind, not the
        // KrtKind of the bearing anchors.
        return m.Block(3, m.KrtTorsionName() + QStringLiteral(" 1x"), false, r.KrtTexts.TorsionPartName,
                       r.KrtTexts.TorsionArticle, m.KrtBars(r.KrtTorsionKind == 2 ? 2 : 1, false), xy);
    }
    return m.Block(3, r.FlatAnchorDesignation[3] + (turned ? m.GroupCount(3) : QString()), turned,
                   r.PartNumbers[kWy2Part], r.ArticleNumbers[kWy2Article], m.WyBars(kWy2), xy);
}

AnchorBlockText PointFour(const BlockMaker& m)
{
    const DesignState& s = m.s_;
    const DesignResults& r = m.r_;
    const std::array<float, 2>& xy = r.FlatAnchor3XY;
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt:
        return m.Block(4, m.KrtBearingName() + m.KrtCount(4), true, r.KrtTexts.BearingPartName,
                       r.KrtTexts.BearingArticle, m.KrtBars(r.KrtKind == 2 ? 2 : 1, m.KrtImageCount(4) == 2), xy);
    case AnchorSystemCode::Dlx: return m.DlxPins(4, xy);
    case AnchorSystemCode::BqWy: break;
    }
    return m.Block(4, r.FlatAnchorDesignation[4] + m.GroupCount(4), true, r.PartNumbers[kWy3Part],
                   r.ArticleNumbers[kWy3Article], m.WyBars(kWy3), xy);
}

// The anchor placed by hand takes the number after the regular anchors: 3 with Bq or BqWy, which
// have no point 3, else 5 with an active fourth anchor and 4 without one.
AnchorBlockText AddedAnchor(const BlockMaker& m)
{
    const DesignState& s = m.s_;
    const DesignResults& r = m.r_;
    const AnchorInput& in = s.Input;
    int ordinal = 4;
    if (in.AnchorArrangement == ArrangementCode::Bq || in.AnchorArrangement == ArrangementCode::BqWy)
        ordinal = 3;
    else if (in.FourthAnchorActive == 1)
        ordinal = 5;
    const QString added = m.Pick(" (Zusatz-Anker)", " (add. anchor)");
    const int kind = in.AddedAnchorKind;
    // Kinds 1 and 2 are KRT anchors. The kind selects the texts and is also the number of bars of
    // each set; other kinds are written as flat anchors.
    if (kind == 1 || kind == 2) {
        const std::size_t k = std::size_t(kind);
        return m.Block(ordinal, r.KrtTexts.AddedDesignation[k] + QStringLiteral(" 1x") + added, false,
                       r.KrtTexts.AddedPartName[k], r.KrtTexts.AddedArticle[k], m.KrtBars(kind, false),
                       in.AddedAnchorXY);
    }
    return m.Block(ordinal, r.FlatAnchorDesignation[5] + added, false, r.PartNumbers[kAddedPart],
                   r.ArticleNumbers[kAddedArticle], m.WyBars(kAdded), in.AddedAnchorXY);
}

}  // namespace

bool AnchorDesignSucceeded(const DesignState& state)
{
    return DesignFinished(state);
}

// Blocks come in the order of the points, with the added anchor last. Numbers do not close up:
// with slot 2 hidden, the 1st is followed by the 3rd. SlotHidden is 1-based here, and point 3
// exists only in the WyWy arrangement.
std::vector<AnchorBlockText> BuildAnchorBlocks(const DesignState& state)
{
    const BlockMaker m(state);
    const AnchorInput& in = state.Input;
    std::vector<AnchorBlockText> blocks;
    if (in.SlotHidden[1] == 0)
        blocks.push_back(PointOne(m));
    if (in.SlotHidden[2] == 0)
        blocks.push_back(PointTwo(m));
    if (in.SlotHidden[3] == 0 && in.AnchorArrangement == ArrangementCode::WyWy)
        blocks.push_back(PointThree(m));
    if (in.SlotHidden[4] == 0 && in.FourthAnchorActive == 1)
        blocks.push_back(PointFour(m));
    if (in.AddedAnchorActive == 1)
        blocks.push_back(AddedAnchor(m));
    return blocks;
}

// Returns the y of the last line written, not of the next free one, or -1 when the design did not
// finish and only the error line was written. Callers must test for -1 before placing anything
// below.
int WriteAnchorResults(Page1Text& page, const DesignState& state, int drawingTop, int drawingHeight)
{
    const int left = Page1Text::kLeftColumn;
    const int right = Page1Text::kRightColumn;
    // Starts half of a 9-point step below the drawing, cut to a whole number: top 100 and height
    // 300 give 404.
    int y = int(std::trunc(drawingTop + drawingHeight + 9 * 0.5));
    if (!AnchorDesignSucceeded(state)) {
        page.Write(left, y,
                   page.Pick("Ankerberechnung ist fehlerhaft! Tragsystem bzw. Ankerkoordinaten neu bestimmen.",
                             "Anchor calculation is incorrect! Redefine the support system and/or Anchor "
                             "coordinates."),
                   11, true);
        return -1;
    }
    QString system;
    switch (state.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: system = QStringLiteral("KRT"); break;
    case AnchorSystemCode::BqWy:
        // Sleeve and flat anchors share one system code, so the name printed comes from the
        // arrangement.
        system = state.Input.AnchorArrangement == ArrangementCode::Bq     ? QStringLiteral("BQ")
                 : state.Input.AnchorArrangement == ArrangementCode::BqWy ? QStringLiteral("BQ - WY")
                                                                          : QStringLiteral("WY - WY");
        break;
    case AnchorSystemCode::Dlx: system = QStringLiteral("DLX"); break;
    }
    page.Write(left, y,
               page.Pick("Ergebnisse der Bemessung nach Tragsystem: ", "Design results based on bearing system: ") +
                   system,
               11, true);
    y = int(std::trunc(y + 11 * 2.0));
    page.Write(left, y,
               page.Pick("Die Mindestbewehrung für Vorsatz- und Tragschicht entnehmen Sie bitte der Zulassung.",
                         "For the minimum reinforcement of the facing and bearing layer please refer to our "
                         "Installation Instruction."),
               9, false, true);
    // Lengths are cm inside whatever unit is shown.
    if (state.Derived.TotalLength > kLongPanelLength) {
        // Moves down only when the notice is printed, so the blocks close up without it. A length
        // of exactly 600 cm gets no notice.
        y += Page1Text::kLineStep;
        page.Write(left, y,
                   page.Pick("Achtung! Plattenlänge ist größer 6,00m. Wir empfehlen die Vorsatzschicht in 2 einzelne "
                             "Elemente zu teilen!",
                             "Attention! Length of the facing layer is longer than 6,00 m. We recommend to split the "
                             "facing layer into two separate parts!"),
                   page.German() ? 9 : 8, false, true);
    }
    for (const AnchorBlockText& b : BuildAnchorBlocks(state)) {
        // y is advanced before each line, never after, which keeps it on the last line written for
        // the return value. Both columns share the same y.
        y += Page1Text::kBlockStep;
        page.Write(left, y, b.Designation, 9, true);
        page.Write(right, y, b.Article, 9);
        y += Page1Text::kLineStep;
        page.Write(left, y, b.Reinforcement, 9);
        page.Write(right, y, b.Position, 9);
        if (b.ExtraLine) {
            y += Page1Text::kLineStep;
            page.Write(left, y, b.ExtraText, b.ExtraSize);
        }
    }
    return y;
}
