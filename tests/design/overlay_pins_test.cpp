#include "design/overlay_pins.h"

#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "storage/project_file.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Pins = std::vector<std::pair<float, float>>;

Pins ExtraPins(const DesignState& s)
{
    Pins pins;
    for (int k = 1; k <= s.Results.ExtraPinCount; ++k)
        pins.emplace_back(s.Results.ExtraPinX[size_t(k)], s.Results.ExtraPinY[size_t(k)]);
    return pins;
}

int PinRowCount(DesignState& s)
{
    for (const ProjectRow& row : BuildPositionParts(s))
        if (row.Article == QStringLiteral("PIN"))
            return row.Count;
    return 0;
}

// A lightweight-concrete position without grid or single pins, whose pin
// article is "PIN"; zones (half lengths) by length index 1..10 are
// 17, 17, 19, 21, 23, 25, 27, 29, 31, 33 cm, pin pictures 20 cm.
std::unique_ptr<DesignState> LightweightPosition(AnchorSystemCode system)
{
    auto s = StartedState();
    s->Input.AnchorSystem = system;
    s->Input.LightweightConcrete = ConcreteKind::Lightweight;
    s->Input.PinGridSize = {0, 0};
    s->Results.ArticleNumbers[0] = QStringLiteral("PIN");
    s->Results.AnchorGroupSize = {0, 1, 1, 1, 1};
    EXPECT_EQ(s->View.AnchorSymbolSize, (std::array<float, 2>{20, 20}));
    return s;
}

void AddFlatAnchorByHand(DesignState& s, float x, float y, float length, float angle)
{
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorKind = 0;
    s.Input.AddedAnchorXY = {x, y};
    s.Input.AddedAnchorLength = length;
    s.Input.AddedAnchorAngle = angle;
}

// Flat anchors only, all four slots: WY1 at (100, 200) with index 5
// (B = 23), WY at (400, 200) a pair 40 cm apart with index 6 (B = 25) and a
// second pin, WY2 at (250, 80) index 7 (B = 27) and WY3 at (250, 250)
// index 8 (B = 29), none turned: slots 1 and 2 along y, 3 and 4 along x.
// The added flat anchor of 24 cm (240 mm: class 4, B = zone 6 = 25) at
// 90 degrees at (500, 100).
TEST(OverlayPins, FlatAnchorsOfEverySlotAndTheAddedOneByHand)
{
    ASSERT_EQ(ShippedTables().BqWyLayoutTables.FlatAnchorEdgeDistanceAlong[5], 23);
    ASSERT_EQ(ShippedTables().BqWyLayoutTables.FlatAnchorEdgeDistanceAlong[8], 29);
    auto s = LightweightPosition(AnchorSystemCode::BqWy);
    DesignResults& r = s->Results;
    s->Input.AnchorArrangement = ArrangementCode::WyWy;
    s->Input.FourthAnchorActive = 1;
    r.FlatAnchor1XY = {100, 200};
    r.FlatAnchorXY = {400, 200};
    r.FlatAnchor2XY = {250, 80};
    r.FlatAnchor3XY = {250, 250};
    r.FlatAnchorLengthIndex = {5, 6, 7, 8};
    r.AnchorGroupSize[2] = 2;
    r.SlotPinCount = {0, 1, 2, 1, 1, 1};
    AddFlatAnchorByHand(*s, 500, 100, 24, 90);

    PlaceOverlayPins(*s, ShippedTables());
    EXPECT_EQ(r.SlotOverlayCount, (std::array<int, 6>{0, 1, 4, 1, 1, 1}));
    const Pins expected = {
        {100, 233},                                      // WY1: above, 23 + 10
        {380, 235}, {420, 235}, {380, 165}, {420, 165},  // WY pair, both ends
        {213, 80},                                       // WY2: left, 27 + 10
        {211, 250},                                      // WY3: left, 29 + 10
        {465, 100},                                      // the added anchor: left, 25 + 10
    };
    EXPECT_EQ(ExtraPins(*s), expected);
    EXPECT_EQ(PinRowCount(*s), 8);

    // A slot switched off has no pins; turning slot 2 puts its pins at
    // the ends along x.
    s->Input.SlotHidden[3] = 1;
    s->Input.SlotRotated[2] = 1;
    PlaceOverlayPins(*s, ShippedTables());
    const Pins turned = {{100, 233}, {365, 180}, {365, 220}, {435, 180}, {435, 220}, {211, 250}, {465, 100}};
    EXPECT_EQ(ExtraPins(*s), turned);
    EXPECT_EQ(PinRowCount(*s), 7);

    // Normal concrete: none, whatever the rows held.
    s->Input.LightweightConcrete = ConcreteKind::Normal;
    PlaceOverlayPins(*s, ShippedTables());
    EXPECT_EQ(s->Results.ExtraPinCount, 0);
    EXPECT_EQ(PinRowCount(*s), 0);
}

// The sleeve anchor with a pin anchor for torsion: slot 1 by WY1's zone
// (index 3, B = 19), turned so along x, left of the sleeve at (150, 120);
// the pin anchor in slot 2 has no pin beside it.
TEST(OverlayPins, SleeveAnchorWithAPinAnchorForTorsion)
{
    auto s = LightweightPosition(AnchorSystemCode::BqWy);
    DesignResults& r = s->Results;
    s->Input.AnchorArrangement = ArrangementCode::Bq;
    s->Input.TorsionAnchorMode = 2;
    s->Input.SlotRotated[1] = 1;
    r.SleeveAnchorXY = {150, 120};
    r.FlatAnchor1XY = {999, 999};
    r.FlatAnchorXY = {300, 120};
    r.FlatAnchorLengthIndex = {3, 6, 1, 1};
    r.SlotPinCount = {0, 1, 1, 1, 0, 0};
    PlaceOverlayPins(*s, ShippedTables());
    EXPECT_EQ(ExtraPins(*s), (Pins{{121, 120}}));
    EXPECT_EQ(PinRowCount(*s), 1);
}

// The sandwich and the pin-anchor systems: only a flat anchor added by
// hand gets a pin. 40 cm (400 mm: class 8, zone 10, B = 33) at 0 degrees
// at (200, 150): above it at 150 + 43; 8 cm (class 0, zone 2, B = 17):
// 150 + 27. A sandwich anchor added by hand has none.
TEST(OverlayPins, SandwichAndPinAnchorSystemsOnlyTheAddedFlatAnchor)
{
    for (AnchorSystemCode system : {AnchorSystemCode::Krt, AnchorSystemCode::Dlx}) {
        auto s = LightweightPosition(system);
        s->Results.SlotPinCount = {0, 1, 1, 1, 1, 1};
        AddFlatAnchorByHand(*s, 200, 150, 40, 0);
        PlaceOverlayPins(*s, ShippedTables());
        EXPECT_EQ(ExtraPins(*s), (Pins{{200, 193}})) << int(system);
        EXPECT_EQ(PinRowCount(*s), 1);
        s->Input.AddedAnchorLength = 8;
        PlaceOverlayPins(*s, ShippedTables());
        EXPECT_EQ(ExtraPins(*s), (Pins{{200, 177}})) << int(system);
        s->Input.AddedAnchorKind = 1;
        PlaceOverlayPins(*s, ShippedTables());
        EXPECT_EQ(s->Results.ExtraPinCount, 0) << int(system);
    }
}

// A designed lightweight panel counts its anchors' pins: the design run
// places them, so the files and the parts rows see them without a drawing.
TEST(OverlayPins, TheDesignRunPlacesThem)
{
    auto s = StartedState();
    s->Input.AnchorSystem = AnchorSystemCode::BqWy;
    s->Input.LightweightConcrete = ConcreteKind::Lightweight;
    RecordingPrompts prompts;
    const CalculationOutcome outcome = CalculatePosition(*s, ShippedContext(), prompts);
    ASSERT_TRUE(outcome.Run.Complete);
    const DesignResults& r = s->Results;
    int rows = 0;
    for (size_t row = 1; row <= 5; ++row)
        rows += r.SlotOverlayCount[row];
    EXPECT_GE(rows, 2);  // slots 1 and 2 at least
    EXPECT_EQ(r.ExtraPinCount, rows);
    const OverlayPinRows again = ComputeOverlayPins(*s, ShippedTables());
    EXPECT_EQ(again.Count, r.SlotOverlayCount);
}

}  // namespace
