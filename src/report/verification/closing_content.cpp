#include "report/verification/closing_content.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"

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
constexpr std::size_t kSleeveDesignation = 13;

QString Whole(double value)
{
    return FormatReportNumber(value, 7, 0).trimmed();
}

class Rows {
public:
    explicit Rows(bool german) : german_(german) {}

    QString Pick(const char* german, const char* english) const
    {
        return QString::fromUtf8(german_ ? german : english);
    }
    bool German() const { return german_; }

    // A new row `step` below the last one.
    Rows& Row(int step)
    {
        rows_.push_back(ClosingRow{step, {}});
        return *this;
    }
    Rows& Text(int left, const QString& text, int size = 9, int dy = 0)
    {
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
        rows_.back().Cells.push_back(ClosingCell{left, QString(QChar(0x2265)), 0, 9, false, kGreaterEqual});
        return *this;
    }
    // A note line: the bullet, then the text with its leading blank.
    Rows& Bullet(int step, const char* german, const char* english)
    {
        return Row(step).Text(kLeft, kBullet + Pick(german, english));
    }
    Rows& Continued(int step, const char* german, const char* english)
    {
        return Row(step).Text(kIndent, Pick(german, english));
    }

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
    if (layout.TurnPanel == 1)
        return rows.Pick("Traganker ", "Bearing anchor ") +
               (layout.FourthAnchorActive == 1 ? QStringLiteral("(3, 4):") : QStringLiteral("(3):"));
    return rows.Pick("Torsionsanker ", "Torsion anchor ") + QStringLiteral("(3):");
}

void KrtBlock(Rows& rows, const ClosingPageInput& in)
{
    const ReinforcementPictureInput& l = in.Layout;
    const bool pins = l.TorsionAnchorMode == 2;
    const bool turned = l.TurnPanel == 1;
    const auto count = [](int kind) { return kind == 2 ? 2 : 1; };
    const int rightKind = turned ? in.KrtKind : in.KrtTorsionKind;
    const QString a4 = QStringLiteral("-A4");
    const QString facing = rows.Pick("Vorsatzschicht", "facing layer") + QStringLiteral(" ( r ):");
    const QString bearing = rows.Pick("Tragschicht", "load-bearing layer") + QStringLiteral(" ( s ):");
    const QString none;

    rows.Row(kGroupStep).Text(kLeft, rows.Pick("Traganker (1, 2):", "Bearing anchor (1, 2):")).Text(kRight,
                                                                                                 RightLabel(rows, l));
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

void WyWyBlock(Rows& rows, const ClosingPageInput& in)
{
    const ReinforcementPictureInput& l = in.Layout;
    const bool both = l.TurnPanel == 1 && l.FourthAnchorActive == 1;
    const bool pins = l.TorsionAnchorMode == 2;
    const QString layers = rows.Pick("Vorsatzschicht / Tragschicht:", "facing- / load-bearing layer:");
    const QString none;
    const auto& d = in.FlatAnchorDesignation;

    rows.Row(kGroupStep)
        .Text(kLeft, rows.Pick("Traganker (1): ", "Bearing anchor (1): "))
        .Text(kRight, l.TurnPanel == 1 ? rows.Pick("Traganker (3): ", "Bearing anchor (3): ")
                                       : rows.Pick("Torsionsanker (3): ", "Torsion anchor (3): "));
    rows.Row(kLineStep).Text(kLeft, d[1]).Text(kRight, pins ? QStringLiteral("2x ") + in.DlxDesignation : d[3]);
    rows.Row(kLineStep).Text(kLeft, layers).Text(kRight, both ? layers : none);
    rows.Row(kLineStep)
        .Text(kLeft, BarLine(in.Wy1Bars))
        .Text(kRight, both ? BarLine(in.Wy2Bars) : (pins ? none : rows.Pick("Vorsatzschicht:", "facing layer:")));
    rows.Row(kLineStep)
        .Text(kLeft, rows.Pick("Traganker (2): ", "Bearing anchor (2): "))
        .Text(kRight, both ? rows.Pick("Traganker (4): ", "Bearing anchor (4): ") : (pins ? none : BarLine(in.Wy2Bars)));
    rows.Row(kLineStep).Text(kLeft, d[2]).Text(kRight, both ? d[4] : none);
    rows.Row(kLineStep)
        .Text(kLeft, layers)
        .Text(kRight, both ? layers : (pins ? none : rows.Pick("Tragschicht:", "load-bearing layer:")));
    rows.Row(kLineStep)
        .Text(kLeft, BarLine(in.WyBars))
        .Text(kRight, both ? BarLine(in.Wy3Bars) : (pins ? none : BarLine(in.Wy2Bars)));
}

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
    const auto sleeve = [&](const QString& text) { return left ? text : none; };
    const QString facing = rows.Pick("Vorsatzschicht:", "facing layer:");
    const QString bearing = rows.Pick("Tragschicht:", "load-bearing layer:");

    rows.Row(kGroupStep)
        .Text(kLeft, sleeve(rows.Pick("Traganker (1):", "Bearing anchor (1):")))
        .Text(kRight, right ? (bq ? rows.Pick("Torsionsanker (2):", "Torsion anchor (2):")
                                  : rows.Pick("Traganker (2): ", "Bearing anchor (2): "))
                            : none);
    rows.Row(kLineStep)
        .Text(kLeft, sleeve(in.SleeveDesignation))
        .Text(kRight, right ? (bq && pins ? QStringLiteral("2x ") + in.DlxDesignation : in.FlatAnchorDesignation[2])
                            : none);
    rows.Row(kGroupStep).Text(kLeft, sleeve(facing)).Text(kRight, flat(facing));
    rows.Row(kLineStep).Text(kLeft, sleeve(BarLine(in.SleeveBars))).Text(kRight, flat(BarLine(in.WyBars)));
    rows.Row(kGroupStep).Text(kLeft, sleeve(bearing)).Text(kRight, flat(bearing));
    rows.Row(kLineStep).Text(kLeft, sleeve(BarLine(in.SleeveBars))).Text(kRight, flat(BarLine(in.WyBars)));
}

void DlxBlock(Rows& rows, const ClosingPageInput& in)
{
    const QString pins = QStringLiteral("2x ") + in.DlxDesignation;
    rows.Row(kGroupStep)
        .Text(kLeft, rows.Pick("Traganker (1, 2):", "Bearing anchor (1, 2):"))
        .Text(kRight, RightLabel(rows, in.Layout));
    rows.Row(kLineStep).Text(kLeft, pins).Text(kRight, pins);
    // Room for the sketch beside the short block.
    rows.Row(6 * 9 + 6 * 10);
}

}  // namespace

QString KrtBarLine(int count, int diameter, float lengthCm)
{
    return Whole(count) + QStringLiteral(" x Ø ") + QString::number(diameter) + QStringLiteral(" x ") +
           Whole(double(lengthCm) * 10) + QStringLiteral(" mm");
}

QString AnchorBarLine(int count, int diameter, float lengthCm)
{
    return Whole(count) + QStringLiteral(" Ø") + Whole(diameter) + QStringLiteral(" L = ") +
           Whole(double(lengthCm) * 10) + QStringLiteral(" mm");
}

QString TerrainCategoryText(int category, bool german)
{
    // The texts of the standard-settings dialog's terrain list.
    static const char* const kGerman[3] = {"Binnenland (Mischprofil der GK II + III)",
                                           "Küstennah  (Mischprofil der GK I + II)",
                                           "Nordseeinseln ( Kategorie I)"};
    static const char* const kEnglish[3] = {"Inner land (mixed profile of TC II + III)",
                                            "Coastal waters (mixed profile of TC I + II)",
                                            "Islands of North Sea (category I)"};
    if (category < 1 || category > 3)
        return QStringLiteral("—");
    return QString::fromUtf8((german ? kGerman : kEnglish)[category - 1]);
}

QString StandardAltitudeText(bool german)
{
    return german ? QStringLiteral("0 - 800 m ü.NN") : QStringLiteral("0 - 800 m a.s.l.");
}

ClosingPageInput ClosingPageInputFrom(const DesignState& state, const DesignContext& context,
                                      const PageHeadTexts& head)
{
    const DesignResults& r = state.Results;
    const PositionInput& input = state.Input;
    ClosingPageInput in;
    in.German = state.View.LanguageFlag == 1;
    in.Layout = ReinforcementPictureInputFrom(state);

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
    for (std::size_t g = 1; g <= 4; ++g)
        in.FlatAnchorDesignation[g] = r.FlatAnchorDesignation[g];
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

std::vector<ClosingRow> ReinforcementRows(const ClosingPageInput& in)
{
    Rows rows(in.German);
    const bool german = in.German;
    const QString perDirection = QStringLiteral("1,88 cm²/m ");

    rows.Row(0).Bold(kLeft, rows.Pick("Mindestbewehrung:", "Minimum reinforcement:"));
    const int w = german ? 92 : 76;
    rows.Row(kLineStep)
        .Text(kLeft, rows.Pick("Vorsatzschichtdicke < 100 mm:", "Facing layer < 100 mm:"))
        .Text(303, rows.Pick("einlagig, mittig, a", "single layer, a"))
        .Text(303 + w, QStringLiteral("s"), 7, 4)
        .GreaterEqual(303 + w + 7)
        .Text(303 + w + 17, perDirection + rows.Pick("je Richtung", "per direction"));
    const int v = german ? 171 : 145;
    const int u = german ? 155 : 173;
    rows.Row(kLineStep)
        .Text(kLeft, rows.Pick("Vorsatz- bzw. Tragschichtdicke", "Facing resp. bearing layer"))
        .GreaterEqual(kLeft + v)
        .Text(kLeft + v + 10, QStringLiteral("100 mm:"))
        .Text(303, rows.Pick("zweilagig, oberflächennah, a", "double layer, close-to-surface, a"))
        .Text(303 + u, QStringLiteral("s"), 7, 4)
        .GreaterEqual(303 + u + 7)
        .Text(303 + u + 17, perDirection + rows.Pick("je Richtung und Lage", "per direction and layer"));

    const ReinforcementPictureInput& l = in.Layout;
    if (!ChooseReinforcementPictures(l).Any())
        return rows.Take();
    const bool sleeveArrangement = l.AnchorSystem == 2 && l.AnchorArrangement != 3;
    if (!(sleeveArrangement && l.SlotHidden[1] != 0 && l.SlotHidden[2] != 0)) {
        rows.Row(kLineStep).Bold(kLeft, rows.Pick("Zulagebewehrung:", "Additional reinforcement:"));
        rows.Row(kLineStep).Text(kLeft, rows.Pick("Zulagebewehrung B 500 A/B, alle Mengenangaben bezogen pro Anker.",
                                                  "Additional reinforcement B 500 A/B, all quantities given refer to 1 anchor."));
    }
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

std::vector<ClosingRow> ClosingNoteRows(const ClosingPageInput& in)
{
    Rows rows(in.German);
    const bool german = in.German;

    rows.Row(9 + 3 * 10).Bold(kLeft, rows.Pick("Anmerkungen bzw. Berechnungshinweise:",
                                                "Supplementary notes and calculation details:"));
    rows.Bullet(9 + 2 * 10,
                " Die Einbau- und Verwendungsanleitungen sowie die allgemeinen bauaufsichtlichen Zulassungen sind zu "
                "beachten!",
                " The NORVICK Installation Instructions and the National Technical Approvals have to be followed!");
    rows.Bullet(kLineStep, " Alle für die Bauausführung relevanten Maße und Stückzahlen sind verantwortlich zu prüfen.",
                " All relevant dimensions and quantities for the construction have to be verified responsibly.");
    if (in.FormworkSurface == 2)
        rows.Bullet(kLineStep, " Konfigurierte Schalungsoberfläche: Strukturschalung.",
                    " Configured mould surface: highly structured.");
    rows.Bullet(kLineStep, " Die Windlasten sind eigenverantwortlich zu prüfen!",
                " The wind actions have to be checked on your own responsibility!");
    rows.Bullet(kLineStep, " Annahmen:", " Assumptions");

    QString pressure = QStringLiteral("q(z) = ") + FormatReportNumber(double(in.VelocityPressure), 5, 2) +
                       QStringLiteral(" kN/m²");
    if (in.WindLoadMode != 1)
        pressure += rows.Pick(" in Abhängigkeit von:", " according to:");
    rows.Row(kLineStep).Text(kIndent, rows.Pick(" Geschwindigkeitsdruck", " Wind load")).Text(kValueLeft, pressure);
    if (in.WindLoadMode == 0) {
        rows.Row(kLineStep)
            .Text(kIndent, rows.Pick(" Windlastzone:", " Wind load zone:"))
            .Text(kValueLeft, QString::number(in.WindZone));
        rows.Row(kLineStep)
            .Text(kIndent, rows.Pick(" Geländekategorie GK: ", " Terrain category TC: "))
            .Text(kValueLeft, TerrainCategoryText(in.TerrainCategory, german));
        rows.Row(kLineStep)
            .Text(kIndent, rows.Pick(" Bauwerksstandort: ", " Building site: "))
            .Text(kValueLeft, in.AltitudeMode != 0 ? FormatReportNumber(double(in.SiteAltitude), 7, 0) +
                                                         rows.Pick(" m ü. NN", " m a.s.l.")
                                                   : StandardAltitudeText(german));
        rows.Row(kLineStep)
            .Text(kIndent, rows.Pick(" Bauwerkshöhe: ", " Building height up to: "))
            .Text(kValueLeft, FormatReportNumber(double(in.BuildingHeight), 6, 2) + QStringLiteral(" m"));
    }

    rows.Bullet(kLineStep,
                " Die Einbindetiefen aller Einbauteile und die erforderlichen Betondeckungen der Zulageeisen und "
                "Mattenbewehrungen",
                " The embedment depth of all anchors and pins as well as the required concrete cover for the "
                "additional reinforcement");
    rows.Continued(kLineStep, "sind zu prüfen!", "resp. the mesh reinforcement have to be checked!");
    if (in.Layout.TurnPanel == 1)
        rows.Bullet(kLineStep,
                    " Platte drehen: JA >> Element kann im gedrehten Zustand transportiert bzw. montiert werden!",
                    " Rotate panel: YES >> Element can be transported and installed in a rotated state!");
    else
        rows.Bullet(kLineStep,
                    " Platte drehen: NEIN >> Element darf n i c h t im gedrehten Zustand transportiert bzw. montiert "
                    "werden!",
                    " Rotate panel: NO >> Element must n o t be transported or installed in a rotated state!");
    rows.Bullet(kLineStep, " Ist die Länge der Vorsatzschicht > 6,0 m nimmt die Gefahr von Rissbildungen zu.",
                " If the length of the facing layer is > 6.0 m the risk of cracking is increasing.");
    rows.Continued(kLineStep, "Es sind geeignete Maßnahmen zu ergreifen, die entgegen der Gefahr einer Rissbildung wirken.",
                   "Please take adequate measures against this risk of cracking.");
    rows.Continued(kLineStep,
                   "Beachten Sie hierzu die Einbau- und Verwendungsanleitungen oder wenden Sie sich an die technische "
                   "Abteilung der",
                   "Please refer to the Installation Instructions or feel free to contact the technical department of "
                   "NORVICK.");
    if (german)
        rows.Row(kLineStep).Text(kIndent, in.MakerCompany + QStringLiteral("."));
    if (in.ProjectionsDrawn == 1) {
        rows.Bullet(kLineStep,
                    " Es wurde keine gleichzeitige Belastung durch Winddruck und Windsog auf die Überstände "
                    "berücksichtigt!",
                    " No simultaneous load of wind pressure and wind suction was considered for the projections!");
        rows.Bullet(kLineStep, " Die Ausbildung der Überstände in konstruktiver und statischer Hinsicht ist zu prüfen!",
                    " The design of the projections has to be verified in relation to structural and static aspects!");
    }
    if (in.HjAnchors == 1) {
        rows.Bullet(kLineStep,
                    " Bei der Planung von HJ-Ankern wird das Eigengewicht von Türen und Fenstern für die Verankerung "
                    "der Vorsatzschicht",
                    " If HJ Anchors are used the dead weight of doors and windows are not considered for the anchorage "
                    "of the facing layer.");
        if (german)
            rows.Continued(kLineStep, "nicht berücksichtigt.", "");
    }

    // The regulations.
    rows.Row(9 + 2 * 10).Bold(kLeft, rows.Pick("Zugrundeliegende Vorschriften:",
                                                 "Calculation is based on following regulations:"));
    const int first = 2 * 10 + 9;
    if (german) {
        rows.Bullet(first, " Allgemeine bauaufsichtliche Zulassungen vom Deutschen Institut für Bautechnik ( DIBt )", "");
        rows.Row(kLineStep).Text(kIndent, QStringLiteral("Nr.: ") + in.ApprovalKrt +
                                              QStringLiteral(" NORVICK Sandwichankersystem KRT"));
        rows.Row(kLineStep).Text(kIndent, QStringLiteral("Nr.: ") + in.ApprovalBqWy +
                                              QStringLiteral(" NORVICK Sandwichankersystem BQ und WY"));
    } else {
        rows.Row(first).Text(kLeft, kBullet + QStringLiteral(" National Technical Approvals No. ") + in.ApprovalKrt +
                                        QStringLiteral(" and ") + in.ApprovalBqWy + QStringLiteral(" of"));
        rows.Continued(kLineStep, "", "Deutsches Institut für Bautechnik (DIBt), Berlin");
    }
    rows.Bullet(kLineStep, " Tragsicherheitsnachweis für dreischichtige Außenwandplatten (Sandwichplatten) aus Stahlbeton,",
                " Ultimate limit state analysis for concrete sandwich panels with 3 layers, ");
    rows.Row(kLineStep).Text(kIndent, in.CitedAuthor + QStringLiteral(" \"Die Bautechnik\"") +
                                          rows.Pick(" Heft 5/1973 Seite 163 - 171", " 5/1973, page 163-171"));
    rows.Bullet(kLineStep, " DIN EN 1990:2010-12 - Eurocode: Grundlagen der Tragwerksplanung",
                " EN 1990:2010-12 - Eurocode: Basis of structural design");
    rows.Bullet(kLineStep, " DIN EN 1990/NA:2010-12 - Nationaler Anhang Eurocode: Grundlagen der Tragwerksplanung",
                " EN 1990/NA:2010-12 - National Annex Eurocode: Basis of structural design");
    rows.Bullet(kLineStep,
                " DIN EN 1991-1-4:2010-12 - Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-4: Allgemeine Einwirkungen "
                "- Windlasten",
                " EN 1991-1-4:2010-12 - Eurocode 1: Actions on structures Part 1-4: General actions - Wind actions");
    rows.Row(kLineStep).Text(kLeft, kBullet + QStringLiteral(" ") + in.ConcreteStandardText);
    rows.Row(kLineStep).Text(kLeft, kBullet + QStringLiteral(" ") + in.LightweightAggregateStandardText);
    rows.Bullet(kLineStep,
                " DIN EN 1991-1-4/NA:2010-12 - Nationaler Anhang Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-4:",
                " EN 1991-1-4/NA:2010-12 - National Annex Eurocode 1: Actions on structures Part 1-4: General actions - "
                "Wind actions");
    if (german)
        rows.Continued(kLineStep, "Allgemeine Einwirkungen - Windlasten", "");
    rows.Bullet(kLineStep,
                " DIN 18516-1:2010-06 - Außenwandbekleidungen, hinterlüftet - Teil 1: Anforderungen, Prüfgrundsätze",
                " DIN 18516-1:2010-06 - Cladding for external walls, ventilated at rear - Part 1: Requirements, "
                "principles of testing");
    return rows.Take();
}
