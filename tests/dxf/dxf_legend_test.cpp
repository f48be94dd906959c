/*
 * Checks a drawing's result legend at two levels: the list of lines built from a design state, and
 * the TEXT entities written from such lines. The table test starts from one baseline state,
 * changes a few fields per case and compares the built lines as tagged strings. The later tests
 * write lines into a fragment writer, parse its bytes back into items and check positions,
 * heights, styles, the splitting of long texts and the byte encoding. Lines have to be built
 * before they are written, and the height then runs on from one line to the next. The last test
 * uses the writer alone, to see that line breaks in a text do not start a new entity.
 */
#include "dxf/dxf_export.h"
#include "dxf/dxf_result_legend.h"
#include "dxf/dxf_writer.h"
#include "dxf_records.h"
#include "model/design_state.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The leading "N|" is the tag that Texts() puts before a serif line, not part of the legend's
// text. In the table the note is expected right after the title.
const QString kNoteDe =
    QStringLiteral("N|Die Mindestbewehrung für Vorsatz- und Tragschicht entnehmen Sie bitte unserer Einbauanleitung!");
const QString kNoteEn =
    QStringLiteral("N|Please reference the minimum reinforcement for the facing layer and load bearing layer acc. our "
                   "installation instructions!");

// Every text the legend reads, each one different, so that a text taken
// from the wrong entry shows.
DesignState LegendState()
{
    DesignState s;
    DesignResults& r = s.Results;
    // The KRT texts, bar sizes and picture counts below are filled at index 2 to go with this
    // type. A case that used another type would have to fill its own entries first.
    r.KrtType = 2;
    // The first 12 characters are "KRT-2-16-200". The tail " 2x" must not reach the legend, which
    // adds a count of its own: with a count of 1 the heading reads "KRT-2-16-200 1x".
    r.KrtTexts.Bearing[2] = QStringLiteral("KRT-2-16-200 2x");  // cut to 12 characters
    // Cut to 12 characters as well, so the "xx" is there to show up if the cut is missed. The
    // heading expects "KRT-1-16-180 1x".
    r.KrtTexts.Torsion[2] = QStringLiteral("KRT-1-16-180xx");
    r.KrtTexts.BearingArticle = QStringLiteral("KA100");
    r.KrtTexts.BearingPartName = QStringLiteral("EBT-KT");
    r.KrtTexts.TorsionArticle = QStringLiteral("KA200");
    r.KrtTexts.TorsionPartName = QStringLiteral("EBT-KQ");
    // These three lists are indexed by AddedAnchorKind: 1 gives the KRT-1 texts and 2 the KRT-2
    // texts. Index 0 stays empty because kind 0 stands for the added WY, which takes its texts
    // from the WY entries below.
    r.KrtTexts.AddedDesignation = {QString(), QStringLiteral("KRT-1-ADD"), QStringLiteral("KRT-2-ADD")};
    r.KrtTexts.AddedArticle = {QString(), QStringLiteral("A-K1"), QStringLiteral("A-K2")};
    r.KrtTexts.AddedPartName = {QString(), QStringLiteral("P-K1"), QStringLiteral("P-K2")};
    // Diameter 8 with length 60 and diameter 10 with length 45 become "Ø8 L=600mm + Ø10 L=450mm",
    // each with a bar count in front. The lengths are multiplied by 10 for the legend.
    s.Derived.KrtTypes.Rds[2] = 8;
    s.Derived.KrtTypes.Sds[2] = 10;
    s.Derived.KrtTypes.Rlg[2] = 60;
    s.Derived.KrtTypes.Slg[2] = 45;
    // Anchors per point at the pictures of slots 1..4 (2, 3, 4, 6).
    r.KrtCountInImage[2][2] = 2;
    r.KrtCountInImage[3][2] = 1;
    r.KrtCountInImage[4][2] = 2;
    r.KrtCountInImage[6][2] = 1;
    r.ArticleNumbers[0] = QStringLiteral("A-PIN");
    r.ArticleNumbers[1] = QStringLiteral("A-BQ");
    r.ArticleNumbers[2] = QStringLiteral("A-WY");
    r.ArticleNumbers[3] = QStringLiteral("A-WY1");
    r.ArticleNumbers[4] = QStringLiteral("A-WY2");
    r.ArticleNumbers[5] = QStringLiteral("A-WY3");
    r.ArticleNumbers[6] = QStringLiteral("A-WYZ");
    // Entries 13 and 14 hold designations, not article numbers: the BQ and pin headings show them,
    // while their article lines use entries 1 and 0.
    r.ArticleNumbers[13] = QStringLiteral("BQ-1,5-20-Ø16");
    r.ArticleNumbers[14] = QStringLiteral("PIN-3-150");
    r.PartNumbers = {QStringLiteral("P-PIN"), QStringLiteral("P-BQ"),  QStringLiteral("P-WY"), QStringLiteral("P-WY1"),
                     QStringLiteral("P-WY2"), QStringLiteral("P-WY3"), QStringLiteral("P-WYZ")};
    // The order differs from the article and part numbers: here WY1 is at 1 and WY at 2, there WY
    // is at 2 and WY1 at 3. Using one index for both lists would pair a heading with the wrong
    // article, which the distinct texts make visible.
    r.FlatAnchorDesignation = {QString(),
                               QStringLiteral("WY1-d"),
                               QStringLiteral("WY-d"),
                               QStringLiteral("WY2-d"),
                               QStringLiteral("WY3-d"),
                               QStringLiteral("WYZ-d")};
    // Order: article number, part name, designation. The long-line test overwrites entry 2, the
    // designation.
    r.DlxTexts = {QStringLiteral("A-DLX"), QStringLiteral("P-DLX"), QStringLiteral("DLX-12")};
    // Bars (diameter, count; length) of the sleeve anchor, WY, WY1, WY2,
    // WY3 and the added WY.
    const int bars[6][2] = {{10, 2}, {8, 1}, {8, 2}, {10, 1}, {12, 2}, {6, 3}};
    const float lengths[6] = {120, 50, 70, 80, 90, 40};
    // Entry a belongs to the anchor whose article number is at a + 1. For a = 2, {8, 2} and length
    // 70 are WY1's and give "2x2Ø8 L=700 mm".
    for (std::size_t a = 0; a < 6; ++a) {
        r.RebarDiameterAndCount[a] = {bars[a][0], bars[a][1]};
        r.RebarLength[a] = lengths[a];
    }
    // With 12.7 the BQ cases expect no additional reinforcement line, with 12.8 they do. The two
    // values enclose the limit closely, so a change of the comparison or its constant shows.
    r.SleeveAnchorDiameter = 12.7f;
    r.ActivePinCount = 17;
    // The anchor system is not set here; each user of this state that builds lines sets it. A
    // WY-WY case can leave the arrangement as it is.
    s.Input.AnchorArrangement = ArrangementCode::WyWy;
    s.Input.TorsionAnchorMode = 1;
    s.Input.TurnPanel = 0;
    s.Input.FourthAnchorActive = 0;
    s.Input.AddedAnchorActive = 0;
    s.Input.PinType = PinTypeCode::ConnectorPin;
    // 1 gives the German texts, 2 the English ones.
    s.View.LanguageFlag = 1;
    // 1 appends the part name to a heading, as in " - P-BQ:"; with 0 the heading ends before it
    // and keeps the colon.
    s.View.ListWithEbt = 1;
    return s;
}

// Flattens each line to a kind letter, a bar and the text, so a whole legend compares as one list
// and a failure prints readable lines. Serif is tested before the kind, so a serif line gives 'N'
// whatever its kind is; the kind of the note is therefore not covered by the table.
QStringList Texts(const std::vector<LegendLine>& lines)
{
    QStringList out;
    for (const LegendLine& l : lines) {
        const char kind = l.Serif                             ? 'N'
                          : l.Kind == LegendLineKind::Title   ? 'T'
                          : l.Kind == LegendLineKind::Heading ? 'H'
                                                              : 'D';
        out << QString(QLatin1Char(kind)) + QLatin1Char('|') + l.Text;
    }
    return out;
}

struct LegendCase {
    const char* Name;
    // Applied to a fresh baseline, so it names just the fields in which the case differs and
    // nothing carries over to the next case.
    std::function<void(DesignState&)> Set;
    // The complete legend in order, in the form Texts() gives. A missing, extra or misplaced line
    // fails the case.
    QStringList Expected;
};

}  // namespace

// Runs each case through the line builder without writing a drawing. The spelling is compared
// exactly, including small differences between line types: KRT bars have "600mm" without a blank,
// BQ and WY bars "1200 mm" with one, and in English the anchors have "Art.-no." but the pins
// "Art.-No.".
TEST(DxfResultLegend, LinesBySystemArrangementTorsionTurnKindLanguageAndPartNames)
{
    using S = DesignState;
    // Bars of a kind 2 anchor; krtBars1 is the same for kind 1. The factor before each Ø follows
    // the kind, while the lengths stay the same.
    const QString krtBars = QStringLiteral("2Ø8 L=600mm + 2Ø10 L=450mm");
    const QString krtBars1 = QStringLiteral("1Ø8 L=600mm + 1Ø10 L=450mm");
    const std::vector<LegendCase> cases = {
        {"KRT kind 2, double points, torsion anchor, slot 4, added KRT-1",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::Krt;
             // Kind 2 gives two bars of each size at the bearing points, and the torsion kind sets
             // the bars of slot 3 separately. The added anchor follows its own kind, 1, and so has
             // krtBars1. Slot 1 has 2 anchors in its picture, which gives "2x" in the heading and
             // the brackets with "2x" around the bars.
             s.Results.KrtKind = 2;
             s.Results.KrtTorsionKind = 2;
             s.Input.FourthAnchorActive = 1;
             s.Input.AddedAnchorActive = 1;
             s.Input.AddedAnchorKind = 1;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: KRT", kNoteDe,
          "H|1. KRT-2-16-200 2x (Tragpunkt) - EBT-KT:", "D|Art.-Nr.: KA100", "D|Bewehrung: ( " + krtBars + " ) 2x",
          "H|2. KRT-2-16-200 1x (Tragpunkt) - EBT-KT:", "D|Art.-Nr.: KA100", "D|Bewehrung: " + krtBars,
          "H|3. KRT-1-16-180 1x - EBT-KQ:", "D|Art.-Nr.: KA200", "D|Bewehrung: " + krtBars,
          "H|4. KRT-2-16-200 1x (Tragpunkt) - EBT-KT:", "D|Art.-Nr.: KA100", "D|Bewehrung: " + krtBars,
          "H|5. KRT-1-ADD 1x (Zusatz-Anker) - P-K1:", "D|Art.-Nr.: A-K1", "D|Bewehrung: " + krtBars1,
          "H|Nadeltyp - Verbundnadeln - PIN-3-150 - P-PIN:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
        {"KRT kind 1 turned, English, no part names, added KRT-2",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::Krt;
             s.Results.KrtKind = 1;
             // Has no effect once the panel is turned: slot 3 is then a bearing point and takes
             // the bars of KrtKind, here one of each size. The value 2 would show as krtBars if
             // the torsion kind were still read.
             s.Results.KrtTorsionKind = 2;
             s.Input.TurnPanel = 1;
             s.Input.AddedAnchorActive = 1;
             s.Input.AddedAnchorKind = 2;
             s.Input.PinType = PinTypeCode::ConnectorStirrup;
             s.View.LanguageFlag = 2;
             s.View.ListWithEbt = 0;
         },
         {"T|Sizing results based on supporting system: KRT", kNoteEn,
          "H|1st KRT-2-16-200 1x (bearing point):", "D|Art.-no.: KA100", "D|Reinforcement: ( " + krtBars1 + " ) 2x",
          "H|2nd KRT-2-16-200 1x (bearing point):", "D|Art.-no.: KA100", "D|Reinforcement: " + krtBars1,
          "H|3rd KRT-2-16-200 1x (bearing point):", "D|Art.-no.: KA100", "D|Reinforcement: ( " + krtBars1 + " ) 2x",
          "H|4th KRT-2-ADD 1x (add. anchor):", "D|Art.-no.: A-K2", "D|Reinforcement: " + krtBars,
          "H|Pin Type - connection stirrup - PIN-3-150:", "D|Art.-No.: - A-PIN x 17 pieces"}},
        {"KRT with two DLX pins as torsion anchor, single torsion kind",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::Krt;
             s.Results.KrtKind = 2;
             s.Results.KrtTorsionKind = 1;
             // Mode 2 puts two DLX pins in place of the KRT torsion anchor. That entry has an
             // article line but no reinforcement line, and its heading leaves out the designation
             // "DLX-12".
             s.Input.TorsionAnchorMode = 2;
             s.Input.PinType = PinTypeCode::ClipOnPin;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: KRT", kNoteDe,
          "H|1. KRT-2-16-200 2x (Tragpunkt) - EBT-KT:", "D|Art.-Nr.: KA100", "D|Bewehrung: ( " + krtBars + " ) 2x",
          "H|2. KRT-2-16-200 1x (Tragpunkt) - EBT-KT:", "D|Art.-Nr.: KA100", "D|Bewehrung: " + krtBars,
          "H|3. DLX - 2 Verbundnadeln - P-DLX:", "D|Art.-Nr.: A-DLX",
          "H|Nadeltyp - Anstecknadeln - PIN-3-150 - P-PIN:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
        {"KRT not turned, torsion kind 1: one bar each",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::Krt;
             s.Results.KrtKind = 2;
             // Differs from KrtKind on purpose: slots 1 and 2 keep two bars of each size while
             // slot 3 has one, so reading the wrong kind fails here.
             s.Results.KrtTorsionKind = 1;
             s.View.ListWithEbt = 0;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: KRT", kNoteDe,
          "H|1. KRT-2-16-200 2x (Tragpunkt):", "D|Art.-Nr.: KA100", "D|Bewehrung: ( " + krtBars + " ) 2x",
          "H|2. KRT-2-16-200 1x (Tragpunkt):", "D|Art.-Nr.: KA100", "D|Bewehrung: " + krtBars,
          "H|3. KRT-1-16-180 1x:", "D|Art.-Nr.: KA200", "D|Bewehrung: " + krtBars1,
          "H|Nadeltyp - Verbundnadeln - PIN-3-150:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
        {"BQ with DLX torsion pins, English, sleeve 12.8",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::BqWy;
             s.Input.AnchorArrangement = ArrangementCode::Bq;
             s.Input.TorsionAnchorMode = 2;
             // Just above the limit, so the line with the 4Ø8 bars follows the BQ's own
             // reinforcement line.
             s.Results.SleeveAnchorDiameter = 12.8f;
             s.View.LanguageFlag = 2;
         },
         {"T|Sizing results based on supporting system: BQ", kNoteEn,
          "H|1st BQ-1,5-20-Ø16 (bearing point) - P-BQ:", "D|Art.-no.: A-BQ", "D|Reinforcement: 2x2Ø10 L=1200 mm",
          "D|Add. reinforcement: 4Ø8 L=700 mm per cut out area of reinforcement",
          "H|2nd DLX - 2 Connector Pins - P-DLX:", "D|Art.-no.: A-DLX",
          "H|Pin Type - Connection pin - PIN-3-150 - P-PIN:", "D|Art.-No.: - A-PIN x 17 pieces"}},
        {"BQ with a WY at slot 2: no bearing-point mark",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::BqWy;
             s.Input.AnchorArrangement = ArrangementCode::Bq;
             s.View.ListWithEbt = 0;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: BQ", kNoteDe, "H|1. BQ-1,5-20-Ø16 (Tragpunkt):",
          "D|Art.-Nr.: A-BQ", "D|Bewehrung: 2x2Ø10 L=1200 mm", "H|2. WY-d:", "D|Art.-Nr.: A-WY",
          "D|Bewehrung: 2x1Ø8 L=500 mm", "H|Nadeltyp - Verbundnadeln - PIN-3-150:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
        {"BQ-WY, sleeve 12.7 (no extra bars), added WY numbered 3",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::BqWy;
             s.Input.AnchorArrangement = ArrangementCode::BqWy;
             s.Input.FourthAnchorActive = 1;  // numbering follows the arrangement
             // The added WY is listed last but numbered 3 in this arrangement, after slot 4 has
             // been listed as 4. The expected list must keep that order.
             s.Input.AddedAnchorActive = 1;
             s.Input.AddedAnchorKind = 0;
             s.View.ListWithEbt = 0;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: BQ - WY", kNoteDe, "H|1. BQ-1,5-20-Ø16 (Tragpunkt):",
          "D|Art.-Nr.: A-BQ", "D|Bewehrung: 2x2Ø10 L=1200 mm", "H|2. WY-d (Tragpunkt):", "D|Art.-Nr.: A-WY",
          "D|Bewehrung: 2x1Ø8 L=500 mm", "H|4. WY3-d (Tragpunkt):", "D|Art.-Nr.: A-WY3", "D|Bewehrung: 2x2Ø12 L=900 mm",
          "H|3. WYZ-d (Zusatz-Anker):", "D|Art.-Nr.: A-WYZ", "D|Bewehrung: 2x3Ø6 L=400 mm",
          "H|Nadeltyp - Verbundnadeln - PIN-3-150:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
        {"BQ-WY with DLX torsion pins: slot 2 stays a WY with the DLX part name, sleeve 12.8",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::BqWy;
             s.Input.AnchorArrangement = ArrangementCode::BqWy;
             s.Input.TorsionAnchorMode = 2;
             s.Results.SleeveAnchorDiameter = 12.8f;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: BQ - WY", kNoteDe,
          "H|1. BQ-1,5-20-Ø16 (Tragpunkt) - P-BQ:", "D|Art.-Nr.: A-BQ", "D|Bewehrung: 2x2Ø10 L=1200 mm",
          "D|Zulagebewehrung: 4Ø8 L=700mm pro Mattenausschnittsbereich",
          "H|2. WY-d (Tragpunkt) - P-DLX:", "D|Art.-Nr.: A-WY", "D|Bewehrung: 2x1Ø8 L=500 mm",
          "H|Nadeltyp - Verbundnadeln - PIN-3-150 - P-PIN:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
        {"WY-WY turned with slot 4 and an added WY numbered 5, sleeve 12.8 ignored",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::BqWy;
             // Turning makes slot 3 a bearing point, so its heading has the mark "(Tragpunkt)";
             // the next case leaves the panel unturned and expects WY2 without it.
             s.Input.TurnPanel = 1;
             s.Input.FourthAnchorActive = 1;
             s.Input.AddedAnchorActive = 1;
             s.Input.AddedAnchorKind = 0;
             // WY-WY has no BQ entry, so the larger diameter must not bring in the additional
             // reinforcement line.
             s.Results.SleeveAnchorDiameter = 12.8f;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: WY - WY", kNoteDe,
          "H|1. WY1-d (Tragpunkt) - P-WY1:", "D|Art.-Nr.: A-WY1", "D|Bewehrung: 2x2Ø8 L=700 mm",
          "H|2. WY-d (Tragpunkt) - P-WY:", "D|Art.-Nr.: A-WY", "D|Bewehrung: 2x1Ø8 L=500 mm",
          "H|3. WY2-d (Tragpunkt) - P-WY2:", "D|Art.-Nr.: A-WY2", "D|Bewehrung: 2x1Ø10 L=800 mm",
          "H|4. WY3-d (Tragpunkt) - P-WY3:", "D|Art.-Nr.: A-WY3", "D|Bewehrung: 2x2Ø12 L=900 mm",
          "H|5. WYZ-d (Zusatz-Anker) - P-WYZ:", "D|Art.-Nr.: A-WYZ", "D|Bewehrung: 2x3Ø6 L=400 mm",
          "H|Nadeltyp - Verbundnadeln - PIN-3-150 - P-PIN:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
        {"WY-WY not turned: slot 3 without the mark",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::BqWy;
             s.View.ListWithEbt = 0;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: WY - WY", kNoteDe, "H|1. WY1-d (Tragpunkt):",
          "D|Art.-Nr.: A-WY1", "D|Bewehrung: 2x2Ø8 L=700 mm", "H|2. WY-d (Tragpunkt):", "D|Art.-Nr.: A-WY",
          "D|Bewehrung: 2x1Ø8 L=500 mm", "H|3. WY2-d:", "D|Art.-Nr.: A-WY2", "D|Bewehrung: 2x1Ø10 L=800 mm",
          "H|Nadeltyp - Verbundnadeln - PIN-3-150:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
        {"WY-WY with DLX torsion pins, English, added WY numbered 4",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::BqWy;
             s.Input.TorsionAnchorMode = 2;
             s.Input.AddedAnchorActive = 1;
             // Slot 4 is off, so the added WY follows the third entry directly as number 4. In the
             // turned case above slot 4 is on and the same anchor is number 5.
             s.Input.AddedAnchorKind = 0;
             s.View.LanguageFlag = 2;
             s.View.ListWithEbt = 0;
         },
         {"T|Sizing results based on supporting system: WY - WY", kNoteEn, "H|1st WY1-d (bearing point):",
          "D|Art.-no.: A-WY1", "D|Reinforcement: 2x2Ø8 L=700 mm", "H|2nd WY-d (bearing point):", "D|Art.-no.: A-WY",
          "D|Reinforcement: 2x1Ø8 L=500 mm", "H|3rd DLX - 2 Connector Pins:", "D|Art.-no.: A-DLX",
          "H|4th WYZ-d (add. anchor):", "D|Art.-no.: A-WYZ", "D|Reinforcement: 2x3Ø6 L=400 mm",
          "H|Pin Type - Connection pin - PIN-3-150:", "D|Art.-No.: - A-PIN x 17 pieces"}},
        {"DLX with slot 4, English, no active pin",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::Dlx;
             s.Input.FourthAnchorActive = 1;
             s.Input.PinType = PinTypeCode::ClipOnPin;
             // A count of zero does not drop the pin entry; the line is still expected, with "x 0
             // pieces".
             s.Results.ActivePinCount = 0;
             s.View.LanguageFlag = 2;
         },
         {"T|Sizing results based on supporting system: DLX", kNoteEn, "H|1st DLX - 2 Connector Pins - DLX-12 - P-DLX:",
          "D|Art.-no.: A-DLX", "H|2nd DLX - 2 Connector Pins - DLX-12 - P-DLX:", "D|Art.-no.: A-DLX",
          "H|3rd DLX - 2 Connector Pins - DLX-12 - P-DLX:", "D|Art.-no.: A-DLX",
          "H|4th DLX - 2 Connector Pins - DLX-12 - P-DLX:", "D|Art.-no.: A-DLX",
          "H|Pin Type - Clip-on pins - PIN-3-150 - P-PIN:", "D|Art.-No.: - A-PIN x 0 pieces"}},
        {"DLX in German without part names",
         [](S& s) {
             s.Input.AnchorSystem = AnchorSystemCode::Dlx;
             s.View.ListWithEbt = 0;
         },
         {"T|Ergebnisse der Bemessung nach Tragsystem: DLX", kNoteDe, "H|1. DLX - 2 Verbundnadeln - DLX-12:",
          "D|Art.-Nr.: A-DLX", "H|2. DLX - 2 Verbundnadeln - DLX-12:", "D|Art.-Nr.: A-DLX",
          "H|3. DLX - 2 Verbundnadeln - DLX-12:", "D|Art.-Nr.: A-DLX",
          "H|Nadeltyp - Verbundnadeln - PIN-3-150:", "D|Art.-Nr.: - A-PIN x 17 Stück"}},
    };
    for (const LegendCase& c : cases) {
        // A new state per case keeps the cases independent of their order in the table.
        DesignState s = LegendState();
        c.Set(s);
        // The pin count is a separate argument of the line builder. It is read after Set has run,
        // so a case that changes it, like the one with 0, takes effect.
        EXPECT_EQ(Texts(ResultLegendLines(s, s.Results.ActivePinCount)), c.Expected) << c.Name;
    }
}

namespace {

// Turns a writer fragment into something DxfEntities can read, which looks for entities after an
// "ENTITIES" record. The fragment starts with the name of its first entity and ends with a group
// code 0, so the code for that first name stands at the end of the header and "ENDSEC" completes
// the last pair. Adding or dropping a line at either join would shift code and value for all that
// follows.
std::vector<DxfItem> Entities(const DxfWriter& w)
{
    return DxfEntities("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n" + w.Bytes() + "ENDSEC\r\n");
}

}  // namespace

TEST(DxfResultLegend, StepsHeightsStylesAndRecordsOfTheLineKinds)
{
    // H = 10, start at -100: the title at the start, a detail line 12
    // lower, a heading 15 lower again.
    const std::vector<LegendLine> lines = {{LegendLineKind::Title, QStringLiteral("Title"), false},
                                           {LegendLineKind::Detail, QStringLiteral("Note"), true},
                                           {LegendLineKind::Heading, QStringLiteral("Heading"), false},
                                           {LegendLineKind::Detail, QStringLiteral("Detail"), false}};
    // The first handle is one above this start value, so the four entities carry 41 to 44.
    DxfWriter w = DxfWriter::Fragment(40);
    // The result is the height of the last line written, not that of the next free line: -100 - 12
    // - 15 - 12 = -139.
    EXPECT_DOUBLE_EQ(WriteResultLegend(w, lines, -100, 10), -139);
    const std::vector<DxfItem> items = Entities(w);
    // An assertion, because the loop below indexes expected[] by the item number and must not run
    // past its four rows.
    ASSERT_EQ(items.size(), 4u);
    // Heights follow from H = 10: 10 for the title, 7.5 for a heading, 6 for a detail. The values
    // are compared as written text, so the number format is checked too: "7.5" and "10", without
    // trailing zeros. The serif flag changes the style but neither height nor step.
    const struct {
        const char* Y;
        const char* Height;
        const char* Style;
    } expected[] = {
        {"-100", "10", "ROMAND"}, {"-112", "6", "MS Serif"}, {"-127", "7.5", "ROMAND"}, {"-139", "6", "ROMAND"}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DxfItem& e = items[i];
        EXPECT_EQ(e.Name, "TEXT");
        // Group 5 is the handle, 8 the layer, 62 the colour, 10, 20 and 30 the insertion point, 40
        // the text height, 50 the rotation and 7 the text style.
        EXPECT_EQ(e.Value(5).toInt(), 41 + int(i));
        EXPECT_EQ(e.Value(8), "0");
        EXPECT_EQ(e.Value(62), "1");
        EXPECT_EQ(e.Value(10), "0");
        EXPECT_EQ(e.Value(20), expected[i].Y) << i;
        EXPECT_EQ(e.Value(30), "0");
        EXPECT_EQ(e.Value(40), expected[i].Height) << i;
        EXPECT_EQ(e.Value(50), "0");
        EXPECT_EQ(e.Value(7), expected[i].Style) << i;
    }
}

// First checks the splitting of single byte strings, then a heading that needs several TEXT
// entities. The blank at which a text is split belongs to neither piece.
TEST(DxfResultLegend, LongLinesGoOnOverFurtherLinesAtABlank)
{
    // The lengths are chosen around the limit of 255 bytes. Two a's with a blank make 401, too
    // long for one piece. For the split at a blank, 200 + 1 + 10 = 211 bytes fit, and the 100 b's
    // go into the next piece.
    const QByteArray a(200, 'a');
    const QByteArray b(100, 'b');
    const QByteArray c(255, 'c');
    const struct {
        const char* Name;
        QByteArray Text;
        std::vector<QByteArray> Pieces;
    } cases[] = {
        {"empty", "", {""}},
        {"exactly the limit", c, {c}},
        {"split at the last blank within the limit", a + " " + b.left(10) + " " + b, {a + " " + b.left(10), b}},
        {"no blank: cut at the limit", c + "dd", {c, "dd"}},
        {"a blank right after the limit", c + " e", {c, "e"}},
        {"three pieces", a + " " + a + " " + a, {a, a, a}},
        // Written as the Windows-1252 bytes, an umlaut is one byte of the file.
        {"umlauts one byte each", QByteArray(255, '\xFC') + "d", {QByteArray(255, '\xFC'), "d"}},
    };
    for (const auto& k : cases) {
        const std::vector<QByteArray> pieces = SplitLegendText(k.Text);
        EXPECT_EQ(pieces, k.Pieces) << k.Name;
        // Ties the pieces to the constant as well as to the literal lengths above: as some pieces
        // have 255 bytes, a smaller constant fails here.
        for (const QByteArray& p : pieces)
            EXPECT_LE(p.size(), kMaxLegendLineBytes) << k.Name;
    }

    // A designation of 600 characters makes its heading five TEXTs, each
    // a heading's step below the last; the article line follows the last.
    DesignState s = LegendState();
    s.Input.AnchorSystem = AnchorSystemCode::Dlx;
    // 299 + 1 + 300 = 600 characters. The heading first breaks at the blank before the x's, then
    // the x's split into 255 and 44 and the y's into 255 and 45. The last piece still has room for
    // the part name.
    s.Results.DlxTexts[2] = QString(QString(299, u'x') + u' ' + QString(300, u'y'));
    DxfWriter w = DxfWriter::Fragment(0);
    WriteResultLegend(w, ResultLegendLines(s, s.Results.ActivePinCount), 0, 10);
    const std::vector<DxfItem> items = Entities(w);
    // Title and note come first, so the six items compared below are 2 to 7 and at least eight
    // must exist.
    ASSERT_GE(items.size(), 8u);
    const QByteArray pieces[] = {
        "1. DLX - 2 Verbundnadeln -",      QByteArray(255, 'x'), QByteArray(44, 'x'), QByteArray(255, 'y'),
        QByteArray(45, 'y') + " - P-DLX:", "Art.-Nr.: A-DLX"};
    // The title is at 0 and the note at -12. The heading's first piece is 15 lower at -27, its
    // further pieces follow in steps of 15 down to -87, and the article line is a detail step of
    // 12 lower at -99.
    const double y[] = {-27, -42, -57, -72, -87, -99};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(items[i + 2].Value(1), pieces[i]) << i;
        EXPECT_EQ(items[i + 2].Number(20), y[i]) << i;
    }
}

TEST(DxfResultLegend, TextsAreWindows1252Bytes)
{
    // German: the diameter sign is byte 216, the umlauts single bytes too;
    // no UTF-8 lead byte and no escape anywhere.
    DesignState s = LegendState();
    s.Input.AnchorSystem = AnchorSystemCode::BqWy;
    s.Input.AnchorArrangement = ArrangementCode::BqWy;
    s.Input.PinType = PinTypeCode::ConnectorStirrup;
    // Well above the limit for the additional reinforcement, so that line is written and its
    // diameter sign can be checked too.
    s.Results.SleeveAnchorDiameter = 15;
    DxfWriter w = DxfWriter::Fragment(0);
    WriteResultLegend(w, ResultLegendLines(s, s.Results.ActivePinCount), 0, 10);
    const QByteArray& bytes = w.Bytes();
    // Some literals are broken after the escape because a hex escape takes in all hex digits that
    // follow: "\xD8" directly before "10", or "\xFC" before "c", would be read as one larger
    // number. Where "r" or "g" follows, no break is needed.
    for (const QByteArray& piece : {QByteArray("\r\n1\r\nBewehrung: 2x2\xD8"
                                               "10 L=1200 mm\r\n"),
                                    QByteArray("\r\n1\r\n1. BQ-1,5-20-\xD8"
                                               "16 (Tragpunkt) - P-BQ:\r\n"),
                                    QByteArray("Zulagebewehrung: 4\xD8"
                                               "8 L=700mm"),
                                    QByteArray("f\xFCr Vorsatz"), QByteArray("Verbundb\xFCgel"),
                                    QByteArray("x 17 St\xFC"
                                               "ck\r\n")})
        EXPECT_TRUE(bytes.contains(piece)) << piece.toStdString();
    // In UTF-8 both "Ø" and "ü" start with the byte C3, so a text that was not converted is caught
    // here. The German texts have no character that is C3 or C2 in Windows-1252.
    EXPECT_FALSE(bytes.contains('\xC3'));
    EXPECT_FALSE(bytes.contains('\xC2'));
    EXPECT_FALSE(bytes.contains("\\U+"));
}

// Each carriage return and each line feed becomes one blank, so "\r\n" gives two and the single
// "\n" one. Left as they are, the lines "0" and "LINE" would be read as the start of a second
// entity, and the item count would be 2. The style is not set on the text, so "ROMAND" is also
// checked as the default.
TEST(DxfWriter, ALineBreakInATextStaysInsideItsRecord)
{
    DxfWriter w = DxfWriter::Fragment(0);
    DxfText t;
    t.Text = "KRT\r\n0\r\nLINE\nx";
    w.Text(t);
    const std::vector<DxfItem> items = Entities(w);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Value(1), "KRT  0  LINE x");
    EXPECT_EQ(items[0].Value(7), "ROMAND");
}
