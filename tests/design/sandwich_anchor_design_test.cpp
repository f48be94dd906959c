#include "base/recording_prompts.h"
#include "design/sandwich_anchor_design.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

TEST(SandwichAnchorDesign, Designations)
{
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {KrtDesignation(1, 1, 16), "KRT-1-05-160"},
        {KrtDesignation(4, 2, 52), "KRT-2-10-520"},
        {KrtBearingDesignation(1, 2, 20, 2), "KRT-2-05-200  2x"},
        {KrtBearingDesignation(3, 1, 18, 1), "KRT-1-08-180  1x"},
        {KrtUnusableDesignation(1), "KRT-x-05-xxx"},
        {KrtUnusableDesignation(2), "KRT-x-07-xxx"},
        {KrtUnusableDesignation(3), "KRT-x-08-xxx"},
        {KrtUnusableDesignation(4), "KRT-x-10-xxx"},
        {KrtDesignation(5, 1, 16), ""},
        {KrtUnusableDesignation(0), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
    // The decoder reads the kind at character 5 and the height at 10 to 12.
    const QString text = KrtBearingDesignation(2, 2, 32, 1);
    EXPECT_EQ(text[4], u'2');
    EXPECT_EQ(text.mid(6, 2), "07");
    EXPECT_EQ(text.mid(9, 3), "320");
}

TEST(SandwichAnchorDesign, CandidateRanges)
{
    struct Case {
        int type;
        float height;
        int insulationClass, column, maxInsulation;
        bool inRange;
    };
    const Case cases[] = {
        {1, 22, 15, 15, 40, true},  {1, 22, 16, 16, 40, false},  // class 16 excludes type 1
        {1, 28, 10, 10, 40, false}, {2, 28, 10, 10, 40, true},   // 28 cm only from type 2 on
        {2, 32, 10, 10, 40, true},  {2, 34, 10, 10, 40, false},  //
        {2, 32, 20, 20, 40, true},  {2, 32, 20, 21, 40, false},  // spacing step past class 20: no table values
        {3, 16, 10, 10, 40, false}, {3, 18, 6, 6, 40, true},     //
        {4, 52, 40, 40, 40, true},  {4, 52, 40, 41, 40, false},  //
        {4, 52, 40, 41, 45, false},                              // the tables end at column 40
        {0, 22, 10, 10, 40, false}, {5, 22, 10, 10, 40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KrtCandidateInRange(c.type, c.height, c.insulationClass, c.column, c.maxInsulation), c.inRange)
            << "type " << c.type << " h " << c.height << " class " << c.insulationClass << " column " << c.column;
}

TEST(SandwichAnchorDesign, CandidateSizing)
{
    struct Case {
        const char* what;
        int type;
        float load, torsionLoad;
        KrtTypeResistances r;
        KrtCandidateSizing expected;
    };
    const Case cases[] = {
        // 6 / 8 = 0.75: one kind-1 anchor; torsion 3 / 4 = 0.75.
        {"kind 1", 2, 6, 3, {8, 10, 0, 4, 0}, {1, 0, 0.75f, 0, 1, 0}},
        // 8.5 / 9 needs one kind-1 anchor, but 8.5 > V_Rd,c = 8.2 of type 1:
        // kind 2 with 8.5 / 5 = 1.7 -> 2 per point, 8.5 / (2 x 5) = 0.85.
        // Torsion 3 / 2 > 1, then 3 / 3 = 1 with kind 2.
        {"type 1 above V_Rd,c", 1, 8.5f, 3, {9, 5, 8.2f, 2, 3}, {0, 2, 0, 0.85f, 0, 1}},
        {"type 1 within V_Rd,c", 1, 8, 0, {9, 5, 8.2f, 0, 0}, {1, 0, 8.0f / 9, 0, 0, 0}},
        {"type 1 without V_Rd,c", 1, 8, 0, {9, 5, 0, 0, 0}, {0, 2, 0, 0.8f, 0, 0}},
        // 10 / 5 = 2 exactly: two per point at full use.
        {"no kind-1 resistance", 3, 10, 0, {0, 5, 0, 0, 0}, {0, 2, 0, 1, 0, 0}},
        // 16 / 5 = 3.2 -> 4 per point: more than two.
        {"three or more per point", 3, 16, 0, {0, 5, 0, 0, 0}, {}},
        {"no load", 2, 0, 0, {8, 10, 0, 0, 3}, {0, 0, 0, 0, 0, 1}},
        {"no resistances", 2, 6, 3, {0, 0, 0, 0, 0}, {}},
        {"negative resistances", 2, 6, 3, {-2, -1, 0, -4, -3}, {}},
    };
    for (const Case& c : cases) {
        const KrtCandidateSizing s = SizeKrtCandidate(c.type, c.load, c.torsionLoad, c.r);
        EXPECT_EQ(s.Kind1Count, c.expected.Kind1Count) << c.what;
        EXPECT_EQ(s.Kind2Count, c.expected.Kind2Count) << c.what;
        EXPECT_FLOAT_EQ(s.Kind1Utilisation, c.expected.Kind1Utilisation) << c.what;
        EXPECT_FLOAT_EQ(s.Kind2Utilisation, c.expected.Kind2Utilisation) << c.what;
        EXPECT_EQ(s.TorsionKind1Fit, c.expected.TorsionKind1Fit) << c.what;
        EXPECT_EQ(s.TorsionKind2Fit, c.expected.TorsionKind2Fit) << c.what;
    }
}

TEST(SandwichAnchorDesign, DoublePoint)
{
    struct Case {
        float load, single, twice;
        bool doublePoint;
    };
    const Case cases[] = {
        {6, 4, 8, true},    // 2 anchors with one per point, 1 with two
        {6, 7, 14, false},  // 1 and 1
        {8, 4, 4, false},   // 2 and 2 (whole ratios)
        {6, 0, 8, true},    // one anchor per point carries nothing
        {6, 0, 0, false},  {0, 4, 8, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckKrtDoublePoint(c.load, c.single, c.twice), c.doublePoint)
            << c.load << " " << c.single << " " << c.twice;
}

TEST(SandwichAnchorDesign, CountsPerSlot)
{
    DesignState s;
    KrtBearingShearValues& shear = s.Results.KrtBearingShear;
    shear.Kind2 = {0, 4, 7, 0, 8};
    shear.Kind2Single = {0, 4, 5, 0, 8};
    shear.Kind2Double = {0, 8, 14, 0, 16};
    s.Results.AnchorLoadShare = {0, 0, 6, 3, 9, 0, 5};
    for (int picture : {2, 3, 4, 6})
        s.Results.KrtCountInImage[size_t(picture)].fill(9);

    struct Case {
        int turnPanel, fourthAnchor;
        // [picture 2, 3, 4, 6][type 1..4]
        std::array<std::array<int, 4>, 4> counts;
    };
    const Case cases[] = {
        // Slot 1 (6 kN): type 1 6/4 -> 2; type 2 6/7 -> 1, but 6/5 -> 2
        // with one per point against 6/14 -> 1 with two: a double point.
        // Slot 2 (3 kN): one each. Type 3 has no kind-2 resistance.
        {0, 0, {{{2, 2, 0, 1}, {1, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        // The fourth anchor counts without a turned panel: 5/4 -> 2, 5/7 -> 1.
        {0, 1, {{{2, 2, 0, 1}, {1, 1, 0, 1}, {0, 0, 0, 0}, {2, 1, 0, 1}}}},
        // Slot 3 (9 kN): 9/4 -> 3, at most 2; 9/7 -> 2; 9/8 -> 2.
        {1, 0, {{{2, 2, 0, 1}, {1, 1, 0, 1}, {2, 2, 0, 2}, {0, 0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        s.Input.TurnPanel = c.turnPanel;
        s.Input.FourthAnchorActive = c.fourthAnchor;
        CountKrtAnchorsPerSlot(s.Input, s.Results);
        const int pictures[] = {2, 3, 4, 6};
        for (size_t p = 0; p < 4; ++p)
            for (size_t t = 1; t <= 4; ++t)
                EXPECT_EQ(s.Results.KrtCountInImage[size_t(pictures[p])][t], c.counts[p][t - 1])
                    << "turned " << c.turnPanel << " fourth " << c.fourthAnchor << " picture " << pictures[p]
                    << " type " << t;
    }
}

// ---- The design -------------------------------------------------------------

// The steps of the run as the tests want them: the pin check keeps the
// resistances the test set, the recheck does what the test says.
class FakeSteps : public KrtDesignSteps {
public:
    std::function<void(DesignState&)> recheck = [](DesignState&) {};
    std::function<bool(int type)> fits = [](int) { return true; };
    int rechecks = 0;
    int pinChecks = 0;

    void RecheckLayout(DesignState& s) override
    {
        ++rechecks;
        recheck(s);
    }
    void CheckPinGrid(DesignState&) override { ++pinChecks; }
    bool SandwichAnchorFits(DesignState&, int type) override { return fits(type); }
};

struct TypeShear {
    float kind1 = 0;
    float kind2 = 0;
    float torsion1 = 0;
    float torsion2 = 0;
};
using Shears = std::array<TypeShear, 4>;  // types 1..4

void SetShear(DesignState& s, const Shears& shears)
{
    DesignResults& r = s.Results;
    for (size_t t = 1; t <= 4; ++t) {
        const TypeShear& v = shears[t - 1];
        r.KrtBearingShear.Kind1[t] = v.kind1;
        r.KrtBearingShear.Kind2[t] = v.kind2;
        r.KrtBearingShear.Kind2Single[t] = v.kind2;
        r.KrtBearingShear.Kind2Double[t] = 2 * v.kind2;
        r.KrtTorsionShear.Kind1[t] = v.torsion1;
        r.KrtTorsionShear.Kind2[t] = v.torsion2;
    }
}

// Insulation class and spacing column 10: every type needs 10 cm plus its
// embedments (4.9 .. 5.4 and 5.5 cm), 20.4 .. 20.9 cm, so 22 cm (index 4).
// Slot 1 carries 5 kN, slot 2 6 kN (the largest load), the torsion anchor
// 3 kN.
struct Design {
    std::unique_ptr<DesignState> state = StartedState();
    RecordingPrompts prompts;
    FakeSteps steps;

    explicit Design(const Shears& shears, int insulationClass = 10, int column = 10)
    {
        DesignState& s = *state;
        s.Input.AnchorSystem = AnchorSystemCode::Krt;
        s.Input.VsThickness = 8;
        s.Input.TsThickness = 16;
        s.Input.TurnPanel = 0;
        DesignResults& r = s.Results;
        r.DesignClasses[0] = insulationClass;
        r.KrtCapacityIndex.Anchor = {0, column, column, column, column};
        r.KrtHeights.Chosen = {};
        r.FlatAnchorShare = {6, 5, 0};
        r.SleeveAnchorShare = 0;
        r.FlatAnchor3Share = 0;
        r.KrtTorsionShare = 3;
        r.DesignPass = 2;
        r.KrtType = 1;
        SetShear(s, shears);
    }

    DesignResults& Results() { return state->Results; }
    void Run() { DesignSandwichAnchors(*state, ShippedTables(), ShippedContext().Messages, prompts, steps); }
};

// Type 1: one kind-1 anchor (6 / 8), kind-1 torsion (3 / 4). Type 2: kind 1
// needs 6 / 5 -> 2, so two kind-2 anchors (6 / 4 -> 2, 6 / 8 = 0.75);
// torsion 3 / 2 > 1, 3 / 3 = 1 of kind 2. Type 3: no kind-1 resistance;
// one kind-2 anchor (6 / 10), no torsion anchor. Type 4: 6 / 1.5 = 4 per
// point, unusable.
const Shears kFourTypes = {{{8, 7, 4, 6}, {5, 4, 2, 3}, {0, 10, 0, 0}, {0, 1.5f, 0, 0}}};

TEST(SandwichAnchorDesign, CandidatesOfTheFourTypes)
{
    Design d(kFourTypes);
    d.Run();
    const DesignResults& r = d.Results();
    EXPECT_EQ(r.KrtError, 0);
    EXPECT_EQ(r.AnchorLoadShare[2], 5);
    EXPECT_EQ(r.AnchorLoadShare[3], 6);
    EXPECT_EQ(r.KrtHeights.Computed, (std::array<float, 5>{0, 22, 22, 22, 22}));
    EXPECT_EQ(r.KrtStockColumn, (std::array<int, 5>{0, 4, 4, 4, 4}));
    EXPECT_EQ(r.KrtKind1Count, (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(r.KrtKind2Count, (std::array<int, 5>{0, 0, 2, 1, 0}));
    EXPECT_EQ(r.KrtTorsionKind1Fit, (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(r.KrtTorsionKind2Fit, (std::array<int, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(r.KrtCandidateValid, (std::array<int, 5>{0, 1, 1, 1, 0}));
    const QString bearing[] = {"KRT-1-05-220  1x", "KRT-2-07-220  2x", "KRT-2-08-220  1x", "KRT-x-10-xxx"};
    const QString torsion[] = {"KRT-1-05-220", "KRT-2-07-220", "", ""};
    for (size_t t = 1; t <= 4; ++t) {
        EXPECT_EQ(r.KrtTexts.Bearing[t], bearing[t - 1]);
        EXPECT_EQ(r.KrtTexts.Torsion[t], torsion[t - 1]);
        const KrtChoice& choice = d.state->View.KrtChoices[t];
        EXPECT_EQ(choice.Caption, bearing[t - 1]);
        EXPECT_EQ(choice.Enabled, t <= 3 ? 1 : 0);
        EXPECT_EQ(choice.LengthEnabled, t <= 3 ? 1 : 0);
    }
    // Slots 1 and 2 per type: 5/7, 6/7 -> 1; 5/4, 6/4 -> 2; 5/10, 6/10 -> 1;
    // 5/1.5, 6/1.5 -> at most 2.
    EXPECT_EQ(r.KrtCountInImage[2], (std::array<int, 5>{0, 1, 2, 1, 2}));
    EXPECT_EQ(r.KrtCountInImage[3], (std::array<int, 5>{0, 1, 2, 1, 2}));
    EXPECT_EQ(d.steps.pinChecks, 1);
    EXPECT_EQ(d.steps.rechecks, 0);
    EXPECT_EQ(d.prompts.MessageCount(), 0);
}

TEST(SandwichAnchorDesign, ChoiceAndInteraction)
{
    // The first choice (type 1, kind 1) gives way to the first type whose
    // kind-2 anchors stand alone at every slot: type 3. The kind of the
    // interaction is that of this run's designation, whatever KrtKind
    // held before.
    struct Case {
        const char* what;
        int designPass, type, checked;
        int expectedType, expectedPass, expectedKind;
        float slot1, slot2;
    };
    const Case cases[] = {
        // Type 3, one anchor per point: 5 / (1 x 8) and 6 / (1 x 12).
        {"first run", 1, 1, 0, 3, 1, 2, 0.625f, 0.5f},
        // The choice of the user stays: type 2, two per point:
        // 5 / (2 x 8), 6 / (2 x 10).
        {"later run", 2, 2, 2, 2, 2, 2, 0.3125f, 0.3f},
        // Two kind-2 anchors of type 4 (2 x 1.5 < 6) cannot keep the load:
        // the run chooses as a first run does.
        {"type too weak", 2, 4, 4, 3, 1, 2, 0.625f, 0.5f},
        // Type 1, one kind-1 anchor: 5 / (1 x 8), 6 / (1 x 12).
        {"kind 1 chosen", 2, 1, 1, 1, 2, 1, 0.625f, 0.5f},
    };
    for (const Case& c : cases) {
        Design d(kFourTypes);
        DesignResults& r = d.Results();
        r.DesignPass = c.designPass;
        r.KrtType = c.type;
        r.KrtKind = c.expectedKind == 1 ? 2 : 1;  // left by an earlier run
        if (c.checked != 0)
            d.state->View.KrtChoices[size_t(c.checked)].Checked = 1;
        // The reduced values of the other kind would give ratios of 5 and 6.
        for (size_t kind = 1; kind <= 2; ++kind)
            for (size_t t = 1; t <= 4; ++t)
                r.KrtBearingShear.Reduced[kind][t][1] = r.KrtBearingShear.Reduced[kind][t][2] = {1, 1, 1, 1};
        const size_t kind = size_t(c.expectedKind);
        const size_t type = size_t(c.expectedType);
        r.KrtBearingShear.Reduced[kind][type][1] = {9, 8, 10, 10};
        r.KrtBearingShear.Reduced[kind][type][2] =
            c.expectedType == 2 ? std::array<float, 4>{10, 10, 11, 12} : std::array<float, 4>{12, 12, 12, 12};
        if (c.expectedType == 2)
            r.KrtBearingShear.Reduced[kind][type][1] = {8, 9, 9, 9};
        r.KrtInteraction[3] = 7;  // a slot not in use keeps its value

        d.Run();
        EXPECT_EQ(r.KrtError, 0) << c.what;
        EXPECT_EQ(r.KrtType, c.expectedType) << c.what;
        EXPECT_EQ(CheckedKrtChoice(*d.state), c.expectedType) << c.what;
        EXPECT_EQ(r.DesignPass, c.expectedPass) << c.what;
        EXPECT_EQ(r.KrtKind, c.expectedKind) << c.what;
        EXPECT_FLOAT_EQ(r.KrtInteraction[1], c.slot1) << c.what;
        EXPECT_FLOAT_EQ(r.KrtInteraction[2], c.slot2) << c.what;
        EXPECT_EQ(r.KrtInteraction[3], 7) << c.what;
    }
}

TEST(SandwichAnchorDesign, AutomaticChoicePrefersTheNextType)
{
    struct Case {
        const char* what;
        Shears shears;
        float sleeveLoad;
        int expectedType;
    };
    const Case cases[] = {
        // Types 1 and 2 both carry 6 kN with one kind-1 anchor: the next
        // type of kind 1 is taken.
        {"next of kind 1", {{{8, 0, 4, 0}, {8, 0, 4, 0}, {}, {}}}, 0, 2},
        {"only one of kind 1", {{{8, 0, 4, 0}, {}, {}, {}}}, 0, 1},
        // Largest load 8 kN (the sleeve anchor share), slots 5 and 6 kN.
        // Type 1 needs two kind-2 anchors per point (8 / 6 -> 2), though
        // each slot alone needs one: it stays the first choice. Type 2
        // carries it with one (8 / 9): it is taken instead.
        {"one per point", {{{0, 6, 0, 3}, {0, 9, 0, 3}, {}, {}}}, 8, 2},
        {"two per point only", {{{0, 6, 0, 3}, {}, {}, {}}}, 8, 1},
    };
    for (const Case& c : cases) {
        Design d(c.shears);
        d.Results().DesignPass = 1;
        d.Results().SleeveAnchorShare = c.sleeveLoad;
        d.Run();
        EXPECT_EQ(d.Results().KrtError, 0) << c.what;
        EXPECT_EQ(d.Results().KrtType, c.expectedType) << c.what;
        EXPECT_EQ(CheckedKrtChoice(*d.state), c.expectedType) << c.what;
    }
}

TEST(SandwichAnchorDesign, RetryThroughTheLayoutRecheck)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        Shears shears;
        Shears afterRecheck;
        int insulationClass, column;
        float largestLoad;
        int rechecks, error;
    };
    const Shears none{};
    const Shears type2 = {{{}, {0, 4, 0, 3}, {}, {}}};
    const Case cases[] = {
        {"carried after the recheck", AnchorSystemCode::Krt, none, type2, 10, 10, 6, 1, 0},
        {"not carried at all", AnchorSystemCode::Krt, none, none, 10, 10, 6, 1, 1},
        {"no recheck outside the KRT system", AnchorSystemCode::BqWy, none, type2, 10, 10, 6, 0, 1},
        // A largest load of 0 gives no anchor to size.
        {"no load", AnchorSystemCode::Krt, type2, type2, 10, 10, 0, 1, 1},
        // Type 2 at class 20 whose spacing lifts it to column 21: the
        // tables end at class 20 for it, whatever the resistances say.
        {"lifted past the range", AnchorSystemCode::Krt, type2, type2, 20, 21, 6, 1, 1},
        {"at the end of the range", AnchorSystemCode::Krt, type2, type2, 20, 20, 6, 0, 0},
    };
    for (const Case& c : cases) {
        Design d(c.shears, c.insulationClass, c.column);
        DesignResults& r = d.Results();
        d.state->Input.AnchorSystem = c.system;
        r.FlatAnchorShare = {c.largestLoad, c.largestLoad, 0};
        r.KrtType = 2;
        d.state->View.KrtChoices[2].Checked = 1;
        r.KrtTexts.Bearing[2] = "KRT-2-07-200  2x";  // of an earlier run
        r.KrtInteraction = {0, 7, 7, 7, 7};
        const Shears after = c.afterRecheck;
        // The recheck moves the pair: the loads change with it.
        d.steps.recheck = [after](DesignState& s) {
            SetShear(s, after);
            s.Results.FlatAnchorShare[0] *= 0.5f;
        };
        d.Run();
        // The counts and ratios work with the loads of the places the
        // anchors now have.
        EXPECT_FLOAT_EQ(r.AnchorLoadShare[3], r.FlatAnchorShare[0]) << c.what;
        EXPECT_EQ(d.steps.rechecks, c.rechecks) << c.what;
        EXPECT_EQ(r.KrtError, c.error) << c.what;
        EXPECT_EQ(d.prompts.MessageCount(), 0) << c.what;
        if (c.error == 1) {
            for (size_t t = 0; t <= 4; ++t) {
                EXPECT_TRUE(r.KrtTexts.Bearing[t].isEmpty()) << c.what;
                EXPECT_TRUE(r.KrtTexts.Torsion[t].isEmpty()) << c.what;
                EXPECT_EQ(r.KrtKind2Count[t], 0) << c.what;
            }
            EXPECT_EQ(d.steps.pinChecks, 0) << c.what;
            EXPECT_EQ(r.KrtInteraction, (std::array<float, 5>{0, 0, 0, 7, 7})) << c.what;
        } else {
            EXPECT_EQ(r.KrtTexts.Bearing[2].left(12), c.column == 10 ? "KRT-2-07-220" : "KRT-2-07-320") << c.what;
            EXPECT_EQ(r.KrtCandidateValid, (std::array<int, 5>{0, 0, 1, 0, 0})) << c.what;
        }
    }
}

TEST(SandwichAnchorDesign, StockedHeights)
{
    // Type 1 alone carries the load (6 / 8). A stock recalculation looks
    // for the first stocked kind-1 height from the computed one upward:
    // with 8 cm facing and 16 cm load-bearing layer up to 26 cm (columns
    // 4..6) at column 10, up to 24 cm (columns 1..5) at column 5.
    struct Case {
        const char* what;
        int column;
        std::vector<int> stocked;
        bool fits;
        int valid, stockColumn;
        float height;
        QString bearing, torsion;
    };
    const Case cases[] = {
        // 5 + 4.9 + 5.5 = 15.4 -> 16 cm, the first column, in stock.
        {"first column in stock", 5, {1}, true, 1, 1, 16, "KRT-1-05-160  1x", "KRT-1-05-160"},
        {"next column in stock", 10, {5}, true, 1, 5, 24, "KRT-1-05-240  1x", "KRT-1-05-240"},
        {"stocked height does not fit", 10, {5}, false, 3, 4, 22, "KRT-1-05-220  1x", "KRT-1-05-220"},
        {"nothing in stock", 10, {}, true, 2, 4, 22, "KRT-1-05-220  1x", "KRT-1-05-220"},
        {"in stock above the range only", 10, {7}, true, 2, 4, 22, "KRT-1-05-220  1x", "KRT-1-05-220"},
    };
    for (const Case& c : cases) {
        Design d({{{8, 0, 4, 0}, {}, {}, {}}}, c.column, c.column);
        CatalogueState& stock = d.state->View;
        stock.StockRecalcPending = 1;
        stock.KrtStock1[1].fill(0);
        for (int column : c.stocked)
            stock.KrtStock1[1][size_t(column)] = 1;
        d.state->View.KrtChoices[1].Checked = 1;
        d.steps.fits = [&c](int) { return c.fits; };
        d.Run();
        const DesignResults& r = d.Results();
        EXPECT_EQ(r.KrtCandidateValid[1], c.valid) << c.what;
        EXPECT_EQ(r.KrtStockColumn[1], c.stockColumn) << c.what;
        EXPECT_EQ(r.KrtHeights.Computed[1], c.height) << c.what;
        EXPECT_EQ(r.KrtTexts.Bearing[1], c.bearing) << c.what;
        EXPECT_EQ(r.KrtTexts.Torsion[1], c.torsion) << c.what;
        if (c.valid == 1) {
            EXPECT_EQ(r.KrtError, 0) << c.what;
            EXPECT_EQ(r.KrtHeight, c.height) << c.what;
            EXPECT_EQ(CheckedKrtChoice(*d.state), 1) << c.what;
        } else {
            // The choice passes on through types 2 and 3 to type 4, none of
            // which can be used: its designation does not decode.
            EXPECT_EQ(CheckedKrtChoice(*d.state), 4) << c.what;
            EXPECT_EQ(r.KrtError, 1) << c.what;
            EXPECT_EQ(d.prompts.MessageCount(), 1) << c.what;
        }
    }
}

TEST(SandwichAnchorDesign, NoUsableChoiceLeftToTheDialog)
{
    // On a first run with a stock recalculation, type 1 has no stocked
    // height and no other type carries the load: no type is set, the
    // dialog gets type 2 when type 4 needs less than 18 cm, else type 4.
    struct Case {
        int column, checked;
    };
    const Case cases[] = {
        {10, 4},  // type 4: 10 + 5.4 + 5.5 -> 22 cm, column 4
        {5, 2},   // 5 + 10.9 -> 16 cm, column 1
    };
    for (const Case& c : cases) {
        Design d({{{8, 0, 4, 0}, {}, {}, {}}}, c.column, c.column);
        d.Results().DesignPass = 1;
        d.state->View.StockRecalcPending = 1;
        d.state->View.KrtStock1[1].fill(0);
        d.Run();
        EXPECT_EQ(d.Results().KrtCandidateValid[1], 2) << c.column;
        EXPECT_EQ(CheckedKrtChoice(*d.state), c.checked) << c.column;
        EXPECT_EQ(d.Results().KrtType, c.checked) << c.column;
        EXPECT_EQ(d.Results().KrtError, 1) << c.column;
    }
}

}  // namespace
