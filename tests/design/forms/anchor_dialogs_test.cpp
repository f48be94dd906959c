#include "design/forms/anchor_dialogs.h"

#include "base/message_texts.h"
#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "model/field_values.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

// The default 600 x 300 cm rectangle (facing frame 0..600, 0..300), its
// centre of gravity put at (320, 150) so that a mirror about it is told
// from a mirror about the middle. The edge clamp is off, so only the
// dialog's rules move the anchors.
std::unique_ptr<DesignState> Panel(AnchorSystemCode system, int linking)
{
    auto s = StartedState();
    RebuildDerivedGeometry(*s);
    s->Input.AnchorSystem = system;
    s->Input.AnchorArrangement = ArrangementCode::WyWy;
    s->Input.AnchorLinking = linking;
    s->Input.FourthAnchorActive = 1;
    s->Input.EdgeDistanceCheck = 0;
    s->Input.MaxDistanceClass = 4;
    s->Results.FacingLayerCentroid = {320, 150, 0};
    s->Results.FlatAnchor1XY = {200, 150};
    s->Results.SleeveAnchorXY = {200, 150};
    s->Results.FlatAnchorXY = {440, 150};
    s->Results.FlatAnchor2XY = {320, 200};
    s->Results.FlatAnchor3XY = {320, 100};
    s->Input.AddedAnchorXY = {100, 100};
    return s;
}

}  // namespace

// ---- The anchor added by hand -------------------------------------------------

TEST(AddedAnchorDialog, OpensWithTheLengthItemTheConcreteAllows)
{
    struct Case {
        ConcreteKind concrete;
        float length;  // cm stored
        int item;      // item shown
        float stored;  // cm afterwards
    };
    const ConcreteKind normal = ConcreteKind::Normal, light = ConcreteKind::Lightweight;
    // 200 mm is item 3; lightweight concrete moves 80 mm to 120 mm (12 cm);
    // a length that is no item shows and stores the first item allowed.
    for (const Case c : {Case{normal, 8, 0, 8}, Case{light, 8, 1, 12}, Case{normal, 20, 3, 20}, Case{light, 20, 3, 20},
                         Case{normal, 10, 0, 8}, Case{light, 10, 1, 12}}) {
        auto s = Panel(AnchorSystemCode::BqWy, 0);
        s->Input.LightweightConcrete = c.concrete;
        s->Input.AddedAnchorLength = c.length;
        const AddedAnchorStart start = PrepareAddedAnchor(*s);
        EXPECT_EQ(start.LengthItem, c.item) << c.length;
        EXPECT_EQ(s->Input.AddedAnchorLength, c.stored) << c.length;
    }
    // Choosing 80 mm on lightweight concrete takes 120 mm.
    PositionInput in;
    in.LightweightConcrete = light;
    EXPECT_EQ(ChooseAddedAnchorLength(in, 0), 1);
    EXPECT_EQ(in.AddedAnchorLength, 12.0f);
    EXPECT_EQ(ChooseAddedAnchorLength(in, 3), 3);
    EXPECT_EQ(in.AddedAnchorLength, 20.0f);
}

TEST(AddedAnchorDialog, KindFollowsTheSystemAndKrtPartsTakeTheirTypeDigit)
{
    auto bq = Panel(AnchorSystemCode::BqWy, 0);
    bq->Input.AddedAnchorKind = 2;
    const AddedAnchorStart wy = PrepareAddedAnchor(*bq);
    EXPECT_FALSE(wy.KrtKindsEnabled);
    EXPECT_EQ(wy.Kind, kAddedWy);
    EXPECT_EQ(bq->Input.AddedAnchorKind, kAddedWy);

    auto krt = Panel(AnchorSystemCode::Krt, 0);
    krt->Results.KrtType = 2;
    krt->Results.KrtTexts.Bearing[2] = QStringLiteral("KRT-2-05-160 x2");
    const AddedAnchorStart k = PrepareAddedAnchor(*krt);
    EXPECT_TRUE(k.KrtKindsEnabled);
    EXPECT_EQ(k.Kind, kAddedKrt1);
    // Twelve characters, the type digit replaced, the rest unchanged.
    EXPECT_EQ(krt->Results.KrtTexts.AddedDesignation[1], "KRT-1-05-160");
    ChooseAddedAnchorKind(*krt, kAddedKrt2);
    EXPECT_EQ(krt->Input.AddedAnchorKind, kAddedKrt2);
    EXPECT_EQ(krt->Results.KrtTexts.AddedDesignation[2], "KRT-2-05-160");

    // No KRT type chosen yet: nothing to build the designation from.
    krt->Results.KrtType = 0;
    krt->Results.KrtTexts.AddedDesignation[1] = QStringLiteral("old");
    ChooseAddedAnchorKind(*krt, kAddedKrt1);
    EXPECT_EQ(krt->Results.KrtTexts.AddedDesignation[1], "old");
}

TEST(AddedAnchorDialog, OkGivesTheFlatAnchorTheBarsOfItsLengthClass)
{
    const DesignTables& t = ShippedTables();
    struct Case {
        float length;
        int lengthClass;
    };
    // 20 cm: class trunc(20 / 4) = 5; 40 cm: 10; an old file's 100 cm stays
    // in the table at its last class, 2 cm at its first.
    for (const Case c : {Case{20, 5}, Case{40, 10}, Case{100, 10}, Case{2, 1}}) {
        auto s = Panel(AnchorSystemCode::BqWy, 0);
        s->Input.AddedAnchorActive = 1;
        s->Input.AddedAnchorLength = c.length;
        s->Input.AddedAnchorXY = {150, 120};
        FinishAddedAnchor(*s, t);
        EXPECT_EQ(s->Results.RebarLength[5], t.FlatAnchorRebarLength);
        EXPECT_EQ(s->Results.RebarDiameterAndCount[5][0], t.FlatAnchorRebarDiameter);
        EXPECT_EQ(s->Results.RebarDiameterAndCount[5][1], t.FlatAnchorRebarCount[size_t(c.lengthClass)]) << c.length;
        EXPECT_EQ(s->View.AnchorSlotXY[4], (std::array<float, 2>{150, 120}));
    }
}

// ---- Typed anchor coordinates -----------------------------------------------

TEST(AnchorCoordinatesDialog, TakesACoordinateOnlyStrictlyInsideThePanel)
{
    auto s = Panel(AnchorSystemCode::Krt, 0);
    const CoordinateBounds b = FacingCoordinateBounds(s->Derived);
    EXPECT_EQ(b.Left, 0.0f);
    EXPECT_EQ(b.Right, 600.0f);
    EXPECT_EQ(b.Bottom, 0.0f);
    EXPECT_EQ(b.Top, 300.0f);
    // The left end itself is refused and the old x stays.
    EXPECT_EQ(TakeCoordinate(200, 0, b.Left, b.Right), 200.0f);
    EXPECT_EQ(TakeCoordinate(200, 0.5f, b.Left, b.Right), 0.5f);
    EXPECT_EQ(TakeCoordinate(200, 600, b.Left, b.Right), 200.0f);
    EXPECT_EQ(TakeCoordinate(150, -3, b.Bottom, b.Top), 150.0f);
    EXPECT_EQ(TakeCoordinate(150, 299, b.Bottom, b.Top), 299.0f);
}

TEST(AnchorCoordinatesDialog, LinkedPartnerIsMirroredAboutTheCentroid)
{
    RecordingPrompts prompts;
    auto s = Panel(AnchorSystemCode::Krt, 1);
    // Slot 1 at cx - 50 = 270: slot 2 goes to cx + 50 = 370.
    EXPECT_EQ(AnchorPositionOfPicture(*s, 2), (std::array<float, 2>{200, 150}));
    const AnchorCoordinatesOutcome out = ApplyAnchorCoordinates(*s, ShippedContext(), prompts, 2, {270, 140});
    ASSERT_TRUE(out.Applied);
    EXPECT_FALSE(out.SpacingWarning);
    EXPECT_EQ(s->Results.FlatAnchor1XY, (std::array<float, 2>{270, 140}));
    EXPECT_EQ(s->Results.FlatAnchorXY, (std::array<float, 2>{370, 150}));
    EXPECT_EQ(s->View.AnchorSlotXY[1], (std::array<float, 2>{270, 140}));
    EXPECT_EQ(s->View.AnchorSlotXY[2][0], 370.0f);
    EXPECT_EQ(out.Pictures, (std::vector<int>{3, 2}));

    // Slot 4 mirrors slot 3 in y: 2 * 150 - 80 = 220.
    const AnchorCoordinatesOutcome four = ApplyAnchorCoordinates(*s, ShippedContext(), prompts, 6, {320, 80});
    ASSERT_TRUE(four.Applied);
    EXPECT_EQ(s->Results.FlatAnchor3XY, (std::array<float, 2>{320, 80}));
    EXPECT_EQ(s->Results.FlatAnchor2XY[1], 220.0f);

    // Without linking the partner stays.
    auto free = Panel(AnchorSystemCode::Krt, 0);
    ApplyAnchorCoordinates(*free, ShippedContext(), prompts, 2, {270, 140});
    EXPECT_EQ(free->Results.FlatAnchorXY, (std::array<float, 2>{440, 150}));
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(AnchorCoordinatesDialog, AddedAnchorMovesAlone)
{
    RecordingPrompts prompts;
    auto s = Panel(AnchorSystemCode::Krt, 1);
    const DesignResults before = s->Results;
    const AnchorCoordinatesOutcome out = ApplyAnchorCoordinates(*s, ShippedContext(), prompts, 5, {60, 70});
    ASSERT_TRUE(out.Applied);
    EXPECT_EQ(s->Input.AddedAnchorXY, (std::array<float, 2>{60, 70}));
    EXPECT_EQ(s->View.AnchorSlotXY[4], (std::array<float, 2>{60, 70}));
    EXPECT_EQ(s->Results.FlatAnchor1XY, before.FlatAnchor1XY);
    EXPECT_EQ(s->Results.FlatAnchorXY, before.FlatAnchorXY);
    EXPECT_EQ(s->Results.FlatAnchor2XY, before.FlatAnchor2XY);
    EXPECT_EQ(s->Results.FlatAnchor3XY, before.FlatAnchor3XY);
    EXPECT_EQ(out.Pictures, (std::vector<int>{5}));
}

TEST(AnchorCoordinatesDialog, AMirrorOutsideThePanelIsRefusedAndNothingIsStored)
{
    RecordingPrompts prompts;
    auto s = Panel(AnchorSystemCode::Krt, 1);
    // Slot 1 at x = 20 would put slot 2 at 2 * 320 - 20 = 620, beyond 600.
    const AnchorCoordinatesOutcome out = ApplyAnchorCoordinates(*s, ShippedContext(), prompts, 2, {20, 150});
    EXPECT_FALSE(out.Applied);
    EXPECT_TRUE(out.Pictures.empty());
    EXPECT_EQ(s->Results.FlatAnchor1XY, (std::array<float, 2>{200, 150}));
    EXPECT_EQ(s->Results.FlatAnchorXY, (std::array<float, 2>{440, 150}));
    // No anchor picture named: nothing happens.
    EXPECT_FALSE(ApplyAnchorCoordinates(*s, ShippedContext(), prompts, 1, {270, 150}).Applied);
}

// The added anchor at 0 degrees is lined up with the pair side by side
// (slot 2 takes slot 1's y). Typed at (80, 250) above an opening of
// 50..110 x 120..180 it would stand at (80, 150) in it: refused, nothing
// stored. Typed at (150, 250) it is taken as typed; the end of the edit
// lines it up. On a panel whose top falls from 300 at x = 0 to 150 at
// x = 600 (175 at x = 500) a pair at y = 200 would put it, typed at
// (500, 100), at (500, 200), above the facing layer: refused as well.
TEST(AnchorCoordinatesDialog, AnAddedAnchorLinedUpWhereNothingHoldsItIsRefused)
{
    RecordingPrompts prompts;
    auto s = Panel(AnchorSystemCode::Krt, 0);
    s->Input.AddedAnchorActive = 1;
    s->Input.RectOpeningCount = 1;
    s->Input.RectOpenings[1].X = 50;
    s->Input.RectOpenings[1].Y = 120;
    s->Input.RectOpenings[1].Length = 60;
    s->Input.RectOpenings[1].Height = 60;
    RebuildDerivedGeometry(*s);
    AnchorCoordinatesOutcome out = ApplyAnchorCoordinates(*s, ShippedContext(), prompts, 5, {80, 250});
    EXPECT_FALSE(out.Applied);
    EXPECT_TRUE(
        out.AddedAnchorRefusal.startsWith(QStringLiteral("Der hinzugefügte Anker wird an Anker 1 ausgerichtet")));
    EXPECT_TRUE(out.AddedAnchorRefusal.contains(QStringLiteral("in einer Öffnung")));
    EXPECT_EQ(s->Input.AddedAnchorXY, (std::array<float, 2>{100, 100}));
    out = ApplyAnchorCoordinates(*s, ShippedContext(), prompts, 5, {150, 250});
    EXPECT_TRUE(out.Applied);
    EXPECT_TRUE(out.AddedAnchorRefusal.isEmpty());
    EXPECT_EQ(s->Input.AddedAnchorXY, (std::array<float, 2>{150, 250}));

    auto sloped = Panel(AnchorSystemCode::Krt, 0);
    ASSERT_TRUE(ReadFieldLines(*sloped, QStringLiteral("HeightRight=150\n"), QStringLiteral("test")).has_value());
    RebuildDerivedGeometry(*sloped);
    sloped->Input.AddedAnchorActive = 1;
    sloped->Results.FlatAnchor1XY = {200, 200};
    sloped->Results.FlatAnchorXY = {400, 200};
    out = ApplyAnchorCoordinates(*sloped, ShippedContext(), prompts, 5, {500, 100});
    EXPECT_FALSE(out.Applied);
    EXPECT_TRUE(out.AddedAnchorRefusal.contains(QStringLiteral("außerhalb der Vorsatzschale")));
    out = ApplyAnchorCoordinates(*sloped, ShippedContext(), prompts, 5, {300, 100});
    EXPECT_TRUE(out.Applied);  // (300, 200) lies under the top there, 225
    EXPECT_EQ(prompts.MessageCount(), 0);
}
