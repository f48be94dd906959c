#include "base/recording_prompts.h"
#include "design/bearing_system.h"
#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

TEST(BearingSystem, ArrangementFromThePanelSize)
{
    using A = ArrangementCode;
    struct Case {
        float length, height, insulation;
        ConcreteKind concrete;
        A arrangement;
    };
    const Case cases[] = {
        {500, 400, 10, ConcreteKind::Normal, A::Bq},        {501, 400, 10, ConcreteKind::Normal, A::BqWy},
        {501, 401, 10, ConcreteKind::Normal, A::WyWy},      {650, 300, 10, ConcreteKind::Normal, A::WyWy},
        {90, 20, 10, ConcreteKind::Normal, A::Bq},      // 4.5 : 1, but 100 cm and shorter wins
        {450, 100, 10, ConcreteKind::Normal, A::WyWy},  // longer than 4 x its height
        {400, 0, 10, ConcreteKind::Normal, A::WyWy},    // no height: as a long panel, no division
        {300, 300, 16, ConcreteKind::Normal, A::WyWy},  // above 15 cm of insulation
        {300, 300, 10, ConcreteKind::Lightweight, A::WyWy},
    };
    for (const Case& c : cases) {
        DesignState s;
        s.Input.AnchorSystem = AnchorSystemCode::BqWy;
        s.Input.WyWyInsulationLimit = 15;
        s.Input.InsulationThickness = c.insulation;
        s.Input.LightweightConcrete = c.concrete;
        s.Derived.TotalLength = c.length;
        s.Derived.TotalHeight = c.height;
        ChooseBearingSystem(s);
        EXPECT_EQ(s.Input.AnchorArrangement, c.arrangement) << c.length << " x " << c.height;
        EXPECT_EQ(s.Input.AnchorSystem, AnchorSystemCode::BqWy);
    }
    // The sandwich anchors always use the flat-anchor groups; in lightweight
    // concrete they give way to the sleeve/flat anchor system.
    DesignState s;
    s.Input.AnchorSystem = AnchorSystemCode::Krt;
    s.Input.AnchorArrangement = A::Bq;
    ChooseBearingSystem(s);
    EXPECT_EQ(s.Input.AnchorArrangement, A::WyWy);
    s.Input.LightweightConcrete = ConcreteKind::Lightweight;
    ChooseBearingSystem(s);
    EXPECT_EQ(s.Input.AnchorSystem, AnchorSystemCode::BqWy);
}

TEST(BearingSystem, ThicknessClasses)
{
    struct Case {
        AnchorSystemCode system;
        float facing, insulation, sheet;
        std::array<int, 3> classes;
    };
    const Case cases[] = {
        {AnchorSystemCode::BqWy, 9.5f, 12, 1.5f, {12, 3, 1}},  // 9.51 - 6 -> 3
        {AnchorSystemCode::BqWy, 10, 11.995f, 2, {12, 4, 2}},  // 10 cm and more: 4; 11.995 + 0.01
        {AnchorSystemCode::BqWy, 6, 8, 3, {8, 1, 3}},          // below 7 counts as 7
        {AnchorSystemCode::Krt, 14, 20, 0, {20, 6, 0}},        // above 12 counts as 12
        {AnchorSystemCode::Dlx, 8, 3, 0, {3, 2, 0}},
    };
    for (const Case& c : cases) {
        DesignState s;
        s.Input.AnchorSystem = c.system;
        s.Input.VsThickness = c.facing;
        s.Input.InsulationThickness = c.insulation;
        s.Results.FlatAnchorThickness = c.sheet;
        s.Input.AllowBearingChange = 0;
        ComputeThicknessClasses(s);
        EXPECT_EQ(s.Results.DesignClasses, c.classes) << c.facing << " " << c.insulation;
        EXPECT_EQ(s.Results.SleeveAnchorLoadLimit, 200);
    }
}

// Sizings that succeed as the test says, counting what the search did.
class FakeSizers : public BearingSizers {
public:
    std::function<bool(const DesignState&)> sleeve = [](const DesignState&) { return true; };
    std::function<bool(const DesignState&, int slot, int n)> flat = [](const DesignState&, int, int) { return true; };
    int rechecks = 0, loads = 0, pinAnchors = 0;

    bool SizeSleeve(DesignState& s) override { return sleeve(s); }
    bool SizeFlatGroup(DesignState& s, int slot, int n) override { return flat(s, slot, n); }
    void DesignPinAnchors(DesignState&) override { ++pinAnchors; }
    void RecheckLayout(DesignState&, bool) override { ++rechecks; }
    void ComputeAnchorLoads(DesignState&) override { ++loads; }
};

struct Search {
    RecordingPrompts prompts;
    MessageCatalogue messages;
};

std::unique_ptr<DesignState> FirstRunState(AnchorSystemCode system, ArrangementCode arrangement, float insulation)
{
    auto s = StartedState();
    s->Input.AnchorSystem = system;
    s->Input.AnchorArrangement = arrangement;
    s->Input.InsulationThickness = insulation;
    s->Results.DesignPass = 1;
    return s;
}

TEST(BearingSystem, SearchFallsBackThroughTheArrangements)
{
    using A = ArrangementCode;
    struct Case {
        const char* what;
        A start;
        std::function<bool(const DesignState&)> sleeve;
        std::function<bool(const DesignState&, int, int)> flat;
        A arrangement;
        int result, rechecks, loads;
        bool warned;
    };
    const auto never = [](const DesignState&) { return false; };
    const auto always = [](const DesignState&) { return true; };
    const auto pairsOnly = [](const DesignState&, int, int n) { return n == 2; };
    const auto none = [](const DesignState&, int, int) { return false; };
    const auto any = [](const DesignState&, int, int) { return true; };
    const Case cases[] = {
        {"one sleeve anchor carries it", A::Bq, always, none, A::Bq, 0, 0, 0, false},
        // BQ fails; BQ-WY (sleeve + WY) fails twice around a recheck; the
        // WY-WY pairs of two anchors carry it at once.
        {"down to flat-anchor groups", A::Bq, never, pairsOnly, A::WyWy, 0, 1, 2, false},
        // Every attempt fails: the groups of arrangement 3 are tried last,
        // single and then pairs around a recheck.
        {"nothing carries it", A::Bq, never, none, A::WyWy, -1, 3, 2, true},
        {"sleeve and flat anchor carry it", A::BqWy, always, any, A::BqWy, 0, 0, 0, false},
        // From BQ-WY the WY-WY pairs are tried with the loads as they are.
        {"BQ-WY to WY-WY", A::BqWy, never, pairsOnly, A::WyWy, 0, 1, 0, false},
        {"BQ-WY, nothing", A::BqWy, never, none, A::BqWy, -1, 2, 0, true},
        {"WY-WY, single anchors", A::WyWy, never, any, A::WyWy, 0, 0, 0, false},
        {"WY-WY, pairs of two", A::WyWy, never, pairsOnly, A::WyWy, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        auto s = FirstRunState(AnchorSystemCode::BqWy, c.start, 10);
        FakeSizers sizers;
        sizers.sleeve = c.sleeve;
        sizers.flat = c.flat;
        Search run;
        IterateBearingSystems(*s, ShippedTables(), sizers, run.messages, run.prompts);
        EXPECT_EQ(s->Input.AnchorArrangement, c.arrangement) << c.what;
        EXPECT_EQ(s->Results.BearingSearchResult, c.result) << c.what;
        EXPECT_EQ(sizers.rechecks, c.rechecks) << c.what;
        EXPECT_EQ(sizers.loads, c.loads) << c.what;
        EXPECT_EQ(run.prompts.MessageCount(), c.warned ? 1 : 0) << c.what;
        EXPECT_EQ(s->Input.AnchorSystem, AnchorSystemCode::BqWy) << c.what;
    }
}

// A 300 cm wide panel of the given height with the load-bearing pair at x
// 100 and 200 and type 1 sandwich anchors of 16 cm (half length 27.8, half
// width 12.5 in the shipped geometry table).
std::unique_ptr<DesignState> SandwichPanel(float height, float insulation)
{
    auto s = FirstRunState(AnchorSystemCode::Krt, ArrangementCode::WyWy, insulation);
    const QString lines = QStringLiteral("PanelLength=300\nHeightLeft=%1\nHeightRight=%1\nInsulationThickness=%2\n")
                              .arg(double(height))
                              .arg(double(insulation));
    EXPECT_TRUE(ReadFieldLines(*s, lines, QStringLiteral("test")).has_value());
    RebuildDerivedGeometry(*s);
    s->Results.FlatAnchor1XY = {100, 10};
    s->Results.FlatAnchorXY = {200, 10};
    s->Results.KrtHeights.Computed[1] = 16;
    s->Results.KrtType = 1;
    s->Results.DesignClasses = {int(insulation), 2, 1};
    return s;
}

TEST(BearingSystem, SandwichAnchorFit)
{
    // Body 55.6 long: from the bottom (lower end 0.5 cm steps up from
    // -2.8) it needs 55.6 of the load-bearing layer's height.
    auto tall = SandwichPanel(300, 12);
    EXPECT_TRUE(SandwichAnchorFits(*tall, ShippedTables(), 1));
    EXPECT_FLOAT_EQ(tall->Results.MinDimensionRequired, 55.6f);
    EXPECT_EQ(tall->Results.KrtSize, (std::array<float, 2>{27.8f, 12.5f}));
    auto low = SandwichPanel(50, 12);
    EXPECT_FALSE(SandwichAnchorFits(*low, ShippedTables(), 1));
}

TEST(BearingSystem, SandwichAnchorsGiveWay)
{
    struct Case {
        const char* what;
        float height, insulation, resistance;
        AnchorSystemCode system;
        int result, backToInput;
        int messages;
    };
    // The largest anchor load is 20 kN; type 1 carries it when two kind-2
    // anchors of one point carry 10 each.
    const Case cases[] = {
        {"carried and fits", 300, 12, 10, AnchorSystemCode::Krt, 0, 0, 0},
        {"not carried: flat anchors take over", 300, 12, 5, AnchorSystemCode::BqWy, 0, 0, 0},
        {"carried but does not fit: flat anchors", 50, 12, 10, AnchorSystemCode::BqWy, 0, 0, 1},
        // Above 25 cm of insulation no flat anchor is possible.
        {"does not fit, thick insulation", 50, 30, 10, AnchorSystemCode::Krt, 0, 1, 0},
    };
    for (const Case& c : cases) {
        auto s = SandwichPanel(c.height, c.insulation);
        s->Results.FlatAnchorShare = {20, 20, 2};
        s->Results.KrtBearingShear.Kind2Single = {0, c.resistance, c.resistance, c.resistance, c.resistance};
        FakeSizers sizers;
        Search run;
        run.messages.SystemChangedForSpaceMessage = QStringLiteral("space");
        IterateBearingSystems(*s, ShippedTables(), sizers, run.messages, run.prompts);
        EXPECT_EQ(s->Input.AnchorSystem, c.system) << c.what;
        EXPECT_EQ(s->Results.BearingSearchResult, c.result) << c.what;
        EXPECT_EQ(s->Results.BackToInput, c.backToInput) << c.what;
        EXPECT_EQ(run.prompts.MessageCount(), c.messages) << c.what;
    }
}

TEST(BearingSystem, PinAnchorsAreDesignedWithSixMillimetres)
{
    auto s = FirstRunState(AnchorSystemCode::Dlx, ArrangementCode::WyWy, 12);
    FakeSizers sizers;
    Search run;
    IterateBearingSystems(*s, ShippedTables(), sizers, run.messages, run.prompts);
    EXPECT_EQ(sizers.pinAnchors, 1);
    EXPECT_FLOAT_EQ(s->Input.DlxDiameter, 6);
}

TEST(BearingSystem, NoRoomIsDecidedByEachSearch)
{
    // A run of the sandwich-anchor system found no room; the next search in
    // the sleeve/flat anchor system must not inherit that.
    auto s = FirstRunState(AnchorSystemCode::BqWy, ArrangementCode::WyWy, 12);
    s->Results.BackToInput = 1;
    FakeSizers sizers;
    Search run;
    IterateBearingSystems(*s, ShippedTables(), sizers, run.messages, run.prompts);
    EXPECT_EQ(s->Results.BackToInput, 0);
}

TEST(BearingSystem, DesignSizersTryTheLargestSizes)
{
    // With no load the largest sizes carry at once; with a load no anchor
    // carries, the failure flags of the group are set.
    for (float load : {0.0f, 1.0e6f}) {
        auto s = StartedState();
        DesignResults& r = s->Results;
        s->Input.InsulationThickness = 10;
        s->Input.VsThickness = 8;
        s->Input.AnchorSystem = AnchorSystemCode::BqWy;
        ComputeThicknessClasses(*s);
        r.SleeveAnchorShare = load;
        r.FlatAnchorShare = {load, load, load};
        r.SleeveAnchorDiameterIndex = 1;
        r.FlatAnchorLength = r.FlatAnchor1Length = 8;
        Search run;
        DesignSizers sizers(ShippedTables(), run.messages, run.prompts);
        const bool carries = load == 0;

        EXPECT_EQ(sizers.SizeSleeve(*s), carries) << load;
        EXPECT_EQ(r.AnchorDesignFailed[0], carries ? 0 : 1) << load;
        EXPECT_EQ(r.SleeveAnchorDiameterIndex, 10) << load;
        EXPECT_FLOAT_EQ(r.SleeveAnchorDiameter, 28) << load;

        EXPECT_EQ(sizers.SizeFlatGroup(*s, 2, 2), carries) << load;
        EXPECT_EQ(r.AnchorDesignFailed[1], carries ? 0 : 1) << load;
        EXPECT_FLOAT_EQ(r.FlatAnchorLength, 40) << load;
        EXPECT_FLOAT_EQ(r.AnchorGroupSize[2], 2) << load;
        EXPECT_EQ(sizers.SizeFlatGroup(*s, 1, 1), carries) << load;
        EXPECT_EQ(r.AnchorDesignFailed[2], carries ? 0 : 1) << load;
        EXPECT_FLOAT_EQ(r.FlatAnchor1Length, 40) << load;
        if (carries) {
            EXPECT_EQ(r.BqWyDesignState, (std::array<int, 2>{10, 0}));
            EXPECT_EQ(r.DesignClasses[2], 3);
        }
    }
}

}  // namespace
