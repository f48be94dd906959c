#include "design/part_anchor_results.h"

#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

const DesignContext& Context()
{
    static const DesignContext context;
    return context;
}

// WY-WY with the WY1, WY and WY2 slots in use, one anchor each.
DesignState FlatAnchors()
{
    DesignState s;
    s.Input.AnchorSystem = AnchorSystemCode::BqWy;
    s.Input.AnchorArrangement = ArrangementCode::WyWy;
    s.Input.TorsionAnchorMode = 1;
    s.Input.FourthAnchorActive = 0;
    s.Input.AddedAnchorActive = 0;
    s.Input.SlotHidden = {};
    s.Input.SlotRotated = {};
    s.Input.AnchorPairSpacing = 20;
    s.Results.FlatAnchor1XY = {50, 100};
    s.Results.FlatAnchorXY = {350, 100};
    s.Results.FlatAnchor2XY = {200, 40};
    for (int slot = 1; slot <= 4; ++slot) {
        s.Results.AnchorGroupSize[size_t(slot)] = 1;
        s.Results.FlatAnchorDesignation[size_t(slot)] = QStringLiteral("WY-%1").arg(slot);
        s.Results.FlatAnchorResults.maxWYInteraktion[size_t(slot)] = 0.1f * float(slot);
    }
    return s;
}

std::vector<AnchorEntry> OfSlot(const PartAnchorResults& r, int slot)
{
    std::vector<AnchorEntry> out;
    for (const AnchorEntry& e : r.Entries)
        if (e.Slot == slot)
            out.push_back(e);
    return out;
}

TEST(PartAnchorResults, SleeveAnchorAndOneFlatAnchor)
{
    DesignState s = FlatAnchors();
    s.Input.AnchorArrangement = ArrangementCode::Bq;
    s.Results.ArticleNumbers[13] = QStringLiteral("BQ-1,5-18-D20");
    s.Results.SleeveAnchorResults[6] = 0.62f;
    s.Results.SleeveAnchorXY = {180, 120};

    const PartAnchorResults r = CollectPartAnchorResults(s, Context());
    EXPECT_EQ(r.Part, 1);
    EXPECT_EQ(r.System, AnchorSystemCode::BqWy);
    ASSERT_EQ(r.Entries.size(), 2u);
    const AnchorEntry& sleeve = r.Entries[0];
    EXPECT_EQ(sleeve.Designation, QStringLiteral("BQ-1,5-18-D20"));
    EXPECT_FLOAT_EQ(sleeve.Utilisation, 0.62f);
    EXPECT_FLOAT_EQ(sleeve.X, 180);
    EXPECT_FLOAT_EQ(sleeve.Y, 120);
    EXPECT_EQ(sleeve.Slot, 1);
    const AnchorEntry& wy = r.Entries[1];
    EXPECT_EQ(wy.Designation, QStringLiteral("WY-2"));
    EXPECT_FLOAT_EQ(wy.Utilisation, 0.2f);
    EXPECT_FLOAT_EQ(wy.X, 350);
    EXPECT_FLOAT_EQ(wy.Turn, 0);
    EXPECT_EQ(wy.Slot, 2);
}

TEST(PartAnchorResults, GroupOfTwoSplitsAlongTheAnchor)
{
    struct Case {
        const char* name;
        int slot;
        int rotated;
        float turn;
        float x1, y1, x2, y2;
    };
    // Half of the pair spacing 20 before and after the slot's point: along
    // x for an anchor lying along the panel, along y for one across it.
    const Case cases[] = {
        {"WY along", 2, 0, 0, 340, 100, 360, 100},
        {"WY turned", 2, 1, 90, 350, 90, 350, 110},
        {"WY2 across", 3, 0, 90, 200, 30, 200, 50},
        {"WY2 turned", 3, 1, 0, 190, 40, 210, 40},
    };
    for (const Case& c : cases) {
        DesignState s = FlatAnchors();
        s.Results.AnchorGroupSize[size_t(c.slot)] = 2;
        s.Input.SlotRotated[size_t(c.slot)] = c.rotated;
        const PartAnchorResults r = CollectPartAnchorResults(s, Context());
        ASSERT_EQ(r.Entries.size(), 4u) << c.name;
        const std::vector<AnchorEntry> pair = OfSlot(r, c.slot);
        ASSERT_EQ(pair.size(), 2u) << c.name;
        EXPECT_FLOAT_EQ(pair[0].Turn, c.turn) << c.name;
        EXPECT_FLOAT_EQ(pair[0].X, c.x1) << c.name;
        EXPECT_FLOAT_EQ(pair[0].Y, c.y1) << c.name;
        EXPECT_FLOAT_EQ(pair[1].X, c.x2) << c.name;
        EXPECT_FLOAT_EQ(pair[1].Y, c.y2) << c.name;
    }
}

TEST(PartAnchorResults, HiddenSlotGivesNoEntryAndAddedAnchorComesLast)
{
    DesignState s = FlatAnchors();
    s.Input.SlotHidden[2] = 1;
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorKind = 0;
    s.Input.AddedAnchorXY = {120, 60};
    s.Input.AddedAnchorAngle = 90;
    s.Results.FlatAnchorDesignation[5] = QStringLiteral("WY-Z");

    const PartAnchorResults r = CollectPartAnchorResults(s, Context());
    ASSERT_EQ(r.Entries.size(), 3u);
    EXPECT_EQ(r.Entries[0].Slot, 1);
    EXPECT_EQ(r.Entries[1].Slot, 3);
    const AnchorEntry& added = r.Entries[2];
    EXPECT_EQ(added.Designation, QStringLiteral("WY-Z"));
    EXPECT_FLOAT_EQ(added.Utilisation, -1);
    EXPECT_FLOAT_EQ(added.X, 120);
    EXPECT_FLOAT_EQ(added.Turn, 90);
}

// KRT type 2 on a turned panel: double points in slots 1 and 3.
DesignState KrtPanel()
{
    DesignState s = FlatAnchors();
    s.Input.AnchorSystem = AnchorSystemCode::Krt;
    s.Input.TurnPanel = 1;
    s.Input.KrtSpacing = 15;
    s.Results.KrtType = 2;
    s.Results.KrtTexts.Bearing[2] = QStringLiteral("KRT-2-12-200 x2");
    s.Results.KrtTexts.Torsion[2] = QStringLiteral("KRT-1-12-200");
    s.Results.KrtCountInImage[2][2] = 2;
    s.Results.KrtCountInImage[3][2] = 1;
    s.Results.KrtCountInImage[4][2] = 2;
    s.Results.KrtInteraction = {0, 0.7f, 0.5f, 0.9f, 0};
    return s;
}

TEST(PartAnchorResults, KrtDoublePointsSplitAlongXInSlot1AndYInSlot3)
{
    const PartAnchorResults r = CollectPartAnchorResults(KrtPanel(), Context());
    ASSERT_EQ(r.Entries.size(), 5u);
    for (const AnchorEntry& e : r.Entries)
        EXPECT_EQ(e.Designation, QStringLiteral("KRT-2-12-200"));
    const std::vector<AnchorEntry> first = OfSlot(r, 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_FLOAT_EQ(first[0].X, 42.5f);
    EXPECT_FLOAT_EQ(first[1].X, 57.5f);
    EXPECT_FLOAT_EQ(first[0].Y, 100);
    EXPECT_FLOAT_EQ(first[0].Utilisation, 0.7f);
    const std::vector<AnchorEntry> third = OfSlot(r, 3);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_FLOAT_EQ(third[0].Y, 32.5f);
    EXPECT_FLOAT_EQ(third[1].Y, 47.5f);
    EXPECT_FLOAT_EQ(third[0].X, 200);
    EXPECT_FLOAT_EQ(third[0].Turn, 90);
    EXPECT_FLOAT_EQ(third[0].Utilisation, 0.9f);
}

TEST(PartAnchorResults, KrtTorsionAnchorAndAddedAnchor)
{
    struct Case {
        const char* name;
        int torsionKind;
        float kind1, kind2;
        int count;  // anchors counted in slot 3's picture
        float utilisation;
    };
    // Torsion share 3 kN; kind 2 counts the two anchors of slot 3's picture.
    // A design of a panel that is not turned counts none there (only the
    // load-bearing slots are counted): its torsion anchor is one, 3 / 4.
    const Case cases[] = {
        {"kind 1", 1, 6, 0, 2, 0.5f},
        {"kind 2, two anchors", 2, 0, 1.5f, 2, 1.0f},
        {"kind 2, not counted", 2, 0, 4, 0, 0.75f},
        {"no resistance", 1, 0, 4, 2, 0},
    };
    for (const Case& c : cases) {
        DesignState s = KrtPanel();
        s.Input.TurnPanel = 0;
        s.Input.TorsionAnchorMode = 1;
        s.Input.AddedAnchorActive = 1;
        s.Input.AddedAnchorKind = 2;
        s.Results.KrtTexts.AddedDesignation[2] = QStringLiteral("KRT-Z2");
        s.Results.KrtTorsionShare = 3;
        s.Results.KrtTorsionKind = c.torsionKind;
        s.Results.KrtTorsionShear.Kind1[2] = c.kind1;
        s.Results.KrtTorsionShear.Kind2[2] = c.kind2;
        s.Results.KrtCountInImage[4][2] = c.count;

        const PartAnchorResults r = CollectPartAnchorResults(s, Context());
        ASSERT_EQ(r.Entries.size(), 5u) << c.name;  // slot 1 double, slot 2, torsion, added
        const AnchorEntry& torsion = r.Entries[3];
        EXPECT_EQ(torsion.Slot, 3) << c.name;
        EXPECT_EQ(torsion.Designation, QStringLiteral("KRT-1-12-200")) << c.name;
        EXPECT_FLOAT_EQ(torsion.Utilisation, c.utilisation) << c.name;
        EXPECT_EQ(r.Entries[4].Designation, QStringLiteral("KRT-Z2")) << c.name;
        EXPECT_FLOAT_EQ(r.Entries[4].Utilisation, -1) << c.name;
    }
}

TEST(PartAnchorResults, TheKrtTorsionAnchorBesideAWindowCarriesItsLoad)
{
    // The default panel with a window of 120 x 100 cm at (200, 100): the
    // torsion anchor is a KRT-2 of type 1 (a KRT-1 does not carry the
    // torsion share). Its utilisation is the share over the kind-2 torsion
    // resistance of one anchor, as the design chose it.
    auto s = StartedState();
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Input.RectOpeningCount = 1;
    s->Input.RectOpenings[1] = {};
    s->Input.RectOpenings[1].X = 200;
    s->Input.RectOpenings[1].Y = 100;
    s->Input.RectOpenings[1].Length = 120;
    s->Input.RectOpenings[1].Height = 100;
    RecordingPrompts prompts;
    ASSERT_TRUE(CalculatePosition(*s, ShippedContext(), prompts).Run.Complete);
    const DesignResults& r = s->Results;
    ASSERT_EQ(r.KrtType, 1);
    ASSERT_EQ(r.KrtTorsionKind, 2);
    const PartAnchorResults parts = CollectPartAnchorResults(*s, ShippedContext());
    const std::vector<AnchorEntry> torsion = OfSlot(parts, 3);
    ASSERT_EQ(torsion.size(), 1u);
    EXPECT_EQ(torsion[0].Designation, QStringLiteral("KRT-2-05-200"));
    EXPECT_GT(r.KrtTorsionShare, 0);
    EXPECT_FLOAT_EQ(torsion[0].Utilisation, r.KrtTorsionShare / r.KrtTorsionShear.Kind2[1]);
}

TEST(PartAnchorResults, ImportedElementNamesItsPart)
{
    DesignState s = FlatAnchors();
    s.View.Cad3DImportActive = 1;
    s.View.CadImportState[1] = 2;
    EXPECT_EQ(CollectPartAnchorResults(s, Context()).Part, 3);
    s.View.Cad3DImportActive = 0;
    EXPECT_EQ(CollectPartAnchorResults(s, Context()).Part, 1);
}

}  // namespace
