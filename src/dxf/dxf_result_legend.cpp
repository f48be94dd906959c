/*
 * Builds the list of sizing results that stands below the drawing and writes it as text, line by
 * line downward. ResultLegendLines lets a LegendMaker turn the design's results into lines that
 * carry a kind but no position. WriteResultLegend then encodes each line, splits it where it is
 * too long and derives its place and height from the kind and the base height. It returns the last
 * baseline, from which the caller goes on with the symbol key.
 */
#include "dxf/dxf_result_legend.h"

#include "base/number_format.h"
#include "base/text_codec.h"
#include "dxf/dxf_writer.h"
#include "model/design_state.h"

namespace {

// Entries of the article, embedded-part and bar tables of the results.
constexpr std::size_t kPinArticle = 0, kSleeveArticle = 1, kWyArticle = 2, kWy1Article = 3, kWy2Article = 4,
                      kWy3Article = 5, kAddedArticle = 6, kSleeveDesignation = 13, kPinDesignation = 14;
constexpr std::size_t kPinPart = 0, kSleevePart = 1, kWyPart = 2, kWy1Part = 3, kWy2Part = 4, kWy3Part = 5,
                      kAddedPart = 6;
// The bar table has no entry for the pins, so each index is one below the article and part index
// of the same anchor: WY is 2 there and 1 here.
enum RebarAnchor : std::size_t {
    kSleeveBars = 0,
    kWyBars = 1,
    kWy1Bars = 2,
    kWy2Bars = 3,
    kWy3Bars = 4,
    kAddedBars = 5
};
// DlxTexts: article, embedded-part name, designation.
constexpr std::size_t kDlxArticle = 0, kDlxPart = 1, kDlxDesignation = 2;

// Sleeve anchors thicker than this (cm) need extra bars at the cut-out of
// the reinforcement mesh.
constexpr float kSleeveExtraBarsDiameter = 12.7f;

const QChar kDiameterSign(0x00D8);  // byte 216 in Windows-1252

// Collects the lines of one legend in lines_. It holds references into the design state, which has
// to outlive it, and Lines() hands the collected list away, so one object serves one call.
class LegendMaker {
public:
    // A KRT type outside 1 to kKrtTypeCount becomes 0, which stands for no type. The KRT helpers
    // test for 0 before they index a table and then give 0 or an empty text.
    LegendMaker(const DesignState& state, int activePins)
        : s_(state), r_(state.Results), in_(state.Input), activePins_(activePins),
          german_(state.View.LanguageFlag == 1),
          type_(r_.KrtType >= 1 && r_.KrtType <= kKrtTypeCount ? std::size_t(r_.KrtType) : 0)
    {}

    // The blocks follow the numbers of the anchor slots, then come the anchor added by hand and
    // the pins. Slot 3 exists only in the arrangement WY-WY, slot 4 only when the fourth anchor is
    // active.
    std::vector<LegendLine> Lines()
    {
        const AnchorSystemCode system = in_.AnchorSystem;
        Add(LegendLineKind::Title,
            Pick("Ergebnisse der Bemessung nach Tragsystem: ", "Sizing results based on supporting system: ") +
                SystemName());
        // Pushed directly because Add leaves the serif flag off; this is the one legend line
        // written in MS Serif.
        lines_.push_back({LegendLineKind::Detail,
                          Pick("Die Mindestbewehrung für Vorsatz- und Tragschicht entnehmen Sie bitte unserer "
                               "Einbauanleitung!",
                               "Please reference the minimum reinforcement for the facing layer and load bearing "
                               "layer acc. our installation instructions!"),
                          true});
        if (system == AnchorSystemCode::Dlx) {
            // WY-WY with an active fourth anchor gives the blocks 1, 2, 3 and 4; another
            // arrangement without it gives 1 and 2.
            const int last = in_.AnchorArrangement == ArrangementCode::WyWy ? 3 : 2;
            for (int n = 1; n <= last; ++n)
                DlxBlock(n);
            if (in_.FourthAnchorActive == 1)
                DlxBlock(4);
        } else {
            // Every system other than DLX and KRT takes the sleeve and flat anchor blocks.
            const bool krt = system == AnchorSystemCode::Krt;
            krt ? KrtBlock1() : SleeveFlatBlock1();
            krt ? KrtBlock2() : SleeveFlatBlock2();
            if (in_.AnchorArrangement == ArrangementCode::WyWy)
                krt ? KrtBlock3() : SleeveFlatBlock3();
            if (in_.FourthAnchorActive == 1)
                krt ? KrtBlock4() : SleeveFlatBlock4();
        }
        if (in_.AddedAnchorActive == 1)
            AddedBlock();
        PinBlock();
        return std::move(lines_);
    }

private:
    QString Pick(const char* german, const char* english) const
    {
        // The German literals hold umlauts and are decoded as UTF-8; the conversion to
        // Windows-1252 follows when the legend is written.
        return QString::fromUtf8(german_ ? german : english);
    }
    void Add(LegendLineKind kind, const QString& text) { lines_.push_back({kind, text, false}); }
    void Heading(const QString& text) { Add(LegendLineKind::Heading, text); }
    void Article(const QString& article) { Add(LegendLineKind::Detail, Pick("Art.-Nr.: ", "Art.-no.: ") + article); }
    void Reinforcement(const QString& bars)
    {
        Add(LegendLineKind::Detail, Pick("Bewehrung: ", "Reinforcement: ") + bars);
    }

    QString SystemName() const
    {
        switch (in_.AnchorSystem) {
        case AnchorSystemCode::Krt: return QStringLiteral("KRT");
        case AnchorSystemCode::BqWy:
            switch (in_.AnchorArrangement) {
            case ArrangementCode::Bq: return QStringLiteral("BQ");
            case ArrangementCode::BqWy: return QStringLiteral("BQ - WY");
            case ArrangementCode::WyWy: return QStringLiteral("WY - WY");
            }
            return QString();
        case AnchorSystemCode::Dlx: return QStringLiteral("DLX");
        }
        // A code that no case names gives an empty name, and the title then ends after its colon.
        return QString();
    }

    QString Ordinal(int n) const
    {
        // The index is n itself, with an empty entry for 0. The table ends at 5, the highest
        // number AddedBlock asks for, so a further slot needs a further entry; the German form
        // works for any number.
        static const char* const english[] = {"", "1st ", "2nd ", "3rd ", "4th ", "5th "};
        return german_ ? QStringLiteral("%1. ").arg(n) : QString::fromLatin1(english[n]);
    }
    QString BearingMark() const { return Pick(" (Tragpunkt)", " (bearing point)"); }
    // The heading's end: the embedded-part name when the lists carry them.
    QString PartSuffix(const QString& part) const
    {
        return s_.View.ListWithEbt == 1 ? QStringLiteral(" - ") + part + QLatin1Char(':') : QStringLiteral(":");
    }
    QString DlxPins(int n) const { return Ordinal(n) + Pick("DLX - 2 Verbundnadeln", "DLX - 2 Connector Pins"); }
    bool SleeveArrangement() const
    {
        return in_.AnchorArrangement == ArrangementCode::Bq || in_.AnchorArrangement == ArrangementCode::BqWy;
    }
    // Mode 2 puts two DLX pins in the place of an anchor: in slot 2 for the arrangement BQ with
    // sleeve anchors, in slot 3 for WY-WY.
    bool TorsionPins() const { return in_.TorsionAnchorMode == 2; }
    // In a turned panel the anchor of slot 3 is a bearing point too, unless DLX pins take the
    // slot, which both third blocks test first.
    bool Turned() const { return in_.TurnPanel == 1; }

    static QString Whole(double value) { return FormatFixedFile(value, 5, 0).trimmed(); }
    // Lengths are held in cm and shown as whole millimetres: 70 becomes "700".
    static QString Mm(float cm) { return Whole(double(cm) * 10); }

    // ---- KRT ----------------------------------------------------------------

    int KrtCount(std::size_t picture) const { return type_ == 0 ? 0 : r_.KrtCountInImage[picture][type_]; }
    // Kind 1 shows 1x without looking at the table; any other kind shows the stored count, which
    // reads 0x when there is no type.
    QString KrtCountSuffix(std::size_t picture) const
    {
        return r_.KrtKind == 1 ? QStringLiteral(" 1x") : QStringLiteral(" %1x").arg(KrtCount(picture));
    }
    QString KrtBearingName() const { return type_ == 0 ? QString() : r_.KrtTexts.Bearing[type_].left(12); }
    QString KrtTorsionName() const { return type_ == 0 ? QString() : r_.KrtTexts.Torsion[type_].left(12); }
    QString KrtBarCount() const { return r_.KrtKind == 2 ? QStringLiteral("2") : QStringLiteral("1"); }
    // The R and S bars of the KRT type in use, n of each; a point with two
    // anchors in brackets, "2x".
    QString KrtBars(const QString& n, bool pair) const
    {
        // With n = 1, an R bar of 10 and 60 cm and an S bar of 8 and 50 cm, the text is "1Ø10
        // L=600mm + 1Ø8 L=500mm". As a pair it becomes "( 1Ø10 L=600mm + 1Ø8 L=500mm ) 2x".
        const KrtTypeValues& t = s_.Derived.KrtTypes;
        const int rds = type_ == 0 ? 0 : t.Rds[type_];
        const int sds = type_ == 0 ? 0 : t.Sds[type_];
        const float rlg = type_ == 0 ? 0 : t.Rlg[type_];
        const float slg = type_ == 0 ? 0 : t.Slg[type_];
        const QString bars = n + kDiameterSign + QString::number(rds) + QStringLiteral(" L=") + Mm(rlg) +
                             QStringLiteral("mm + ") + n + kDiameterSign + QString::number(sds) +
                             QStringLiteral(" L=") + Mm(slg) + QStringLiteral("mm");
        return pair ? QStringLiteral("( ") + bars + QStringLiteral(" ) 2x") : bars;
    }
    // `n` is only the number in the heading, while `picture` selects the column of anchor counts.
    // The slots 1, 2, 3 and 4 use the pictures 2, 3, 4 and 6, so the two must not be derived from
    // each other.
    void KrtBearingBlock(int n, std::size_t picture, bool bars = true)
    {
        Heading(Ordinal(n) + KrtBearingName() + KrtCountSuffix(picture) + BearingMark() +
                PartSuffix(r_.KrtTexts.BearingPartName));
        Article(r_.KrtTexts.BearingArticle);
        if (bars)
            Reinforcement(KrtBars(KrtBarCount(), KrtCount(picture) == 2));
    }
    void KrtBlock1() { KrtBearingBlock(1, 2); }
    // Slot 2 has no bars where the DLX pins of a single sleeve anchor take
    // its place (a KRT position keeps the arrangement WY-WY, though).
    void KrtBlock2() { KrtBearingBlock(2, 3, !(in_.AnchorArrangement == ArrangementCode::Bq && TorsionPins())); }
    void KrtBlock3()
    {
        // The order of the tests matters: DLX pins win over a turned panel, and only when neither
        // applies is the slot a torsion anchor. That one takes its bar count from KrtTorsionKind
        // instead of KrtKind.
        if (TorsionPins()) {
            Heading(DlxPins(3) + PartSuffix(r_.DlxTexts[kDlxPart]));
            Article(r_.DlxTexts[kDlxArticle]);
        } else if (Turned()) {
            KrtBearingBlock(3, 4);
        } else {
            Heading(Ordinal(3) + KrtTorsionName() + QStringLiteral(" 1x") + PartSuffix(r_.KrtTexts.TorsionPartName));
            Article(r_.KrtTexts.TorsionArticle);
            Reinforcement(KrtBars(r_.KrtTorsionKind == 2 ? QStringLiteral("2") : QStringLiteral("1"), false));
        }
    }
    void KrtBlock4() { KrtBearingBlock(4, 6); }

    // ---- BQ-WY --------------------------------------------------------------

    // "2x", count, diameter and length of an anchor's additional bars.
    QString WyBars(std::size_t anchor) const
    {
        // Column 1 holds the count and column 0 the diameter, the reverse of the printed order: a
        // diameter of 10, a count of 3 and a length of 70 cm give "2x3Ø10 L=700 mm".
        return QStringLiteral("2x") + Whole(r_.RebarDiameterAndCount[anchor][1]) + kDiameterSign +
               QString::number(r_.RebarDiameterAndCount[anchor][0]) + QStringLiteral(" L=") +
               Mm(r_.RebarLength[anchor]) + QStringLiteral(" mm");
    }
    void SleeveFlatBlock1()
    {
        if (SleeveArrangement()) {
            Heading(Ordinal(1) + r_.ArticleNumbers[kSleeveDesignation] + BearingMark() +
                    PartSuffix(r_.PartNumbers[kSleevePart]));
            Article(r_.ArticleNumbers[kSleeveArticle]);
            Reinforcement(WyBars(kSleeveBars));
            // A diameter equal to the limit does not get the extra line.
            if (r_.SleeveAnchorDiameter > kSleeveExtraBarsDiameter)
                Add(LegendLineKind::Detail,
                    Pick("Zulagebewehrung: ", "Add. reinforcement: ") + QStringLiteral("4") + kDiameterSign +
                        QStringLiteral("8") +
                        Pick(" L=700mm pro Mattenausschnittsbereich", " L=700 mm per cut out area of reinforcement"));
        } else {
            // Designations are indexed by slot number, but articles, parts and bars are not: slot
            // 1 uses the WY1 entries, slot 2 the WY ones, slot 3 WY2 and slot 4 WY3.
            Heading(Ordinal(1) + r_.FlatAnchorDesignation[1] + BearingMark() + PartSuffix(r_.PartNumbers[kWy1Part]));
            Article(r_.ArticleNumbers[kWy1Article]);
            Reinforcement(WyBars(kWy1Bars));
        }
    }
    void SleeveFlatBlock2()
    {
        const bool bq = in_.AnchorArrangement == ArrangementCode::Bq;
        QString heading;
        if (bq && TorsionPins())
            heading = DlxPins(2);
        else if (bq)
            heading = Ordinal(2) + r_.FlatAnchorDesignation[2];
        else
            heading = Ordinal(2) + r_.FlatAnchorDesignation[2] + BearingMark();
        const bool dlxPart = TorsionPins() && in_.AnchorArrangement != ArrangementCode::WyWy;
        Heading(heading + PartSuffix(dlxPart ? r_.DlxTexts[kDlxPart] : r_.PartNumbers[kWyPart]));
        // The pins get an article but no reinforcement line, hence the early return.
        if (bq && TorsionPins()) {
            Article(r_.DlxTexts[kDlxArticle]);
            return;
        }
        Article(r_.ArticleNumbers[kWyArticle]);
        Reinforcement(WyBars(kWyBars));
    }
    void SleeveFlatBlock3()
    {
        if (TorsionPins()) {
            Heading(DlxPins(3) + PartSuffix(r_.DlxTexts[kDlxPart]));
            Article(r_.DlxTexts[kDlxArticle]);
            return;
        }
        Heading(Ordinal(3) + r_.FlatAnchorDesignation[3] + (Turned() ? BearingMark() : QString()) +
                PartSuffix(r_.PartNumbers[kWy2Part]));
        Article(r_.ArticleNumbers[kWy2Article]);
        Reinforcement(WyBars(kWy2Bars));
    }
    void SleeveFlatBlock4()
    {
        Heading(Ordinal(4) + r_.FlatAnchorDesignation[4] + BearingMark() + PartSuffix(r_.PartNumbers[kWy3Part]));
        Article(r_.ArticleNumbers[kWy3Article]);
        Reinforcement(WyBars(kWy3Bars));
    }

    // ---- DLX ----------------------------------------------------------------

    void DlxBlock(int n)
    {
        Heading(DlxPins(n) + QStringLiteral(" - ") + r_.DlxTexts[kDlxDesignation] + PartSuffix(r_.DlxTexts[kDlxPart]));
        Article(r_.DlxTexts[kDlxArticle]);
    }

    // ---- the anchor added by hand and the pins -----------------------------

    void AddedBlock()
    {
        // The added anchor continues the numbering: sleeve arrangements fill slots 1 and 2, so it
        // is the 3rd there. WY-WY fills three slots, which makes it the 4th, or the 5th when the
        // fourth anchor is active.
        int n = 4;
        if (SleeveArrangement())
            n = 3;
        else if (in_.FourthAnchorActive == 1)
            n = 5;
        const QString added = Pick(" (Zusatz-Anker)", " (add. anchor)");
        switch (in_.AddedAnchorKind) {
        case 0:
            Heading(Ordinal(n) + r_.FlatAnchorDesignation[5] + added + PartSuffix(r_.PartNumbers[kAddedPart]));
            Article(r_.ArticleNumbers[kAddedArticle]);
            Reinforcement(WyBars(kAddedBars));
            break;
        case 1:
        case 2: {
            // The kind is both the index into the added anchor's KRT texts and its number of bars,
            // so kind 2 prints "2Ø" before each diameter. Diameters and lengths come from the KRT
            // type in use, as for the other anchors.
            const auto k = std::size_t(in_.AddedAnchorKind);
            Heading(Ordinal(n) + r_.KrtTexts.AddedDesignation[k] + QStringLiteral(" 1x") + added +
                    PartSuffix(r_.KrtTexts.AddedPartName[k]));
            Article(r_.KrtTexts.AddedArticle[k]);
            Reinforcement(KrtBars(QString::number(k), false));
            break;
        }
        default: break;  // no other kind can be added
        }
    }

    void PinBlock()
    {
        // Stays empty for a pin type that no case names; the heading then begins with the
        // designation.
        QString heading;
        switch (in_.PinType) {
        case PinTypeCode::ConnectorPin:
            heading = Pick("Nadeltyp - Verbundnadeln - ", "Pin Type - Connection pin - ");
            break;
        case PinTypeCode::ClipOnPin: heading = Pick("Nadeltyp - Anstecknadeln - ", "Pin Type - Clip-on pins - "); break;
        case PinTypeCode::ConnectorStirrup:
            heading = Pick("Nadeltyp - Verbundbügel - ", "Pin Type - connection stirrup - ");
            break;
        }
        Heading(heading + r_.ArticleNumbers[kPinDesignation] + PartSuffix(r_.PartNumbers[kPinPart]));
        Add(LegendLineKind::Detail,
            (german_ ? QStringLiteral("Art.-Nr.: - %1 x %2 Stück") : QStringLiteral("Art.-No.: - %1 x %2 pieces"))
                .arg(r_.ArticleNumbers[kPinArticle], QString::number(activePins_)));
    }

    // The order of these members matters: they are initialised as declared, and type_ reads r_,
    // which in turn comes from the state.
    const DesignState& s_;
    const DesignResults& r_;
    const PositionInput& in_;
    int activePins_ = 0;
    bool german_;
    std::size_t type_;
    std::vector<LegendLine> lines_;
};

struct KindLayout {
    double Step;    // x H before the line
    double Height;  // x H
};

// Both factors multiply the base height. With a base of 10, a title is 10 high and stays at the
// cursor, a detail is 6 high and 12 lower, and a heading is 7.5 high and 15 lower.
KindLayout LayoutOf(LegendLineKind kind)
{
    switch (kind) {
    case LegendLineKind::Title: return {0, 1};
    case LegendLineKind::Detail: return {1.2, 0.6};
    case LegendLineKind::Heading: return {1.5, 0.75};
    }
    return {1.2, 0.6};
}

}  // namespace

std::vector<LegendLine> ResultLegendLines(const DesignState& state, int activePins)
{
    return LegendMaker(state, activePins).Lines();
}

// Breaks a text into pieces of at most kMaxLegendLineBytes, at a blank where there is one. It
// expects encoded text: Windows-1252 uses one byte per character, so a hard cut cannot split a
// character.
std::vector<QByteArray> SplitLegendText(const QByteArray& text)
{
    std::vector<QByteArray> pieces;
    qsizetype from = 0;
    while (text.size() - from > kMaxLegendLineBytes) {
        // The search runs backward and includes the byte just after a full piece, so a word that
        // ends exactly at the limit stays whole. If the limit were 5, "abc defgh" would break at
        // position 3 into "abc" and "defgh".
        const qsizetype blank = text.lastIndexOf(' ', from + kMaxLegendLineBytes);
        // A blank at `from` itself would give an empty piece, and a result of -1 means that there
        // is none; both cases take the hard cut, so every round moves forward.
        if (blank > from) {
            pieces.push_back(text.mid(from, blank - from));
            // The blank at the break belongs to neither piece.
            from = blank + 1;
        } else {
            pieces.push_back(text.mid(from, kMaxLegendLineBytes));
            from += kMaxLegendLineBytes;
        }
    }
    // Runs for an empty text too, so the result has at least one piece and the line still takes
    // its step in the legend.
    pieces.push_back(text.mid(from));
    return pieces;
}

double WriteResultLegend(DxfWriter& writer, const std::vector<LegendLine>& lines, double y, double baseHeight)
{
    // The cursor and the base height are single precision, as the chains
    // leave them.
    float cursor = float(y);
    const float h = float(baseHeight);
    for (const LegendLine& line : lines) {
        const KindLayout layout = LayoutOf(line.Kind);
        const std::vector<QByteArray> pieces = SplitLegendText(EncodeCp1252(line.Text));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // A title has a step of 0 because it stands at the starting height, so its
            // continuation pieces need a step of their own or they would be written over the
            // first.
            const double step = i > 0 && line.Kind == LegendLineKind::Title ? 1.2 : layout.Step;
            // The cursor moves before the text is written. With y = -100 and a base height of 10,
            // the title stands at -100, the detail after it at -112, the first heading at -127 and
            // its article at -139, provided no line is split.
            cursor = float(cursor - step * h);
            DxfText text;
            text.At = {0, cursor};
            text.Height = layout.Height * h;
            text.Text = pieces[i];
            text.Rotation = 0;
            text.Style = line.Serif ? "MS Serif" : "ROMAND";
            text.Colour = dxf_colour::Red;
            writer.Text(text);
        }
    }
    // The baseline of the last piece written, not the space below it; without lines it is the
    // starting height in single precision.
    return cursor;
}
