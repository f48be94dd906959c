#include "design/part_anchor_results.h"

#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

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

TEST(PartAnchorResults, KrtDoublePointsSplitAlongXInSlot1AndYInSlot3AndASingleAnchorStaysOnItsPoint)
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
    // Slot 2 holds one anchor: it stands at the slot's point, not half a
    // spacing off it.
    const std::vector<AnchorEntry> second = OfSlot(r, 2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(second[0].X, 350);
    EXPECT_FLOAT_EQ(second[0].Y, 100);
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
        // No resistance: no number to show ("n/a"), never a division.
        {"no resistance", 1, 0, 4, 2, std::numeric_limits<float>::quiet_NaN()},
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
        if (std::isnan(c.utilisation))
            EXPECT_TRUE(std::isnan(torsion.Utilisation)) << c.name;
        else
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

// What the CAD program takes of a BQ-WY design: each slot its own
// elements of the per-anchor arrays (WY1 is slot 1, WY slot 2, WY2 slot 3),
// the sleeve anchor and the DLX pin theirs.
TEST(PartAnchorResults, BqWyEntriesCarryTheirSlotsValues)
{
    DesignState s = FlatAnchors();
    s.Input.FlatAnchorEmbedmentPreset = 5.5f;
    s.Results.AnchorEValue = {80, 95};
    for (size_t a = 0; a < 6; ++a) {
        s.Results.ArticleNumbers[a + 1] = QStringLiteral("ART%1").arg(a);
        s.Results.PartNumbers[a + 1] = QStringLiteral("EBT%1").arg(a);
        s.Results.RebarDiameterAndCount[a][0] = int(8 + a);
        s.Results.RebarDiameterAndCount[a][1] = int(a + 1);
        s.Results.RebarLength[a] = 40 + float(a);
        s.Results.AnchorInclination[a] = double(a + 1) * std::numbers::pi / 36;  // 5 degrees a step
    }
    s.Results.SlotSpacingStep = {2, 1, 3, 4};         // WY, WY1, WY2, WY3
    s.Results.FlatAnchorShare = {7.5f, 6.25f, 4.0f};  // WY, WY1, WY2
    s.Results.SleeveAnchorShare = 9;
    s.Results.DlxTexts = {QStringLiteral("DLX-ART"), QStringLiteral("DLX-EBT"), QStringLiteral("ZR-05")};
    s.Results.DlxEmbedment = {6, 7};
    s.Results.DlxSlotSpacingStep = {3, 2, 1, 0, 3};  // WY, WY1, WY2, WY3 order

    struct Want {
        int slot;
        const char* article;
        const char* ebt;
        float step, embedmentVs, share;
        int count, diameter;
        float length;
        double degrees;
    };
    // Rows of the arrays: 0 sleeve, 1 WY, 2 WY1, 3 WY2, 4 WY3, 5 added WY.
    const Want wyWy[] = {
        {1, "ART2", "EBT2", 1, 5.5f, 6.25f, 3, 10, 42, 15},
        {2, "ART1", "EBT1", 2, 5.5f, 7.5f, 2, 9, 41, 10},
        {3, "ART3", "EBT3", 3, 5.5f, 4.0f, 4, 11, 43, 20},
    };
    // The sleeve anchor, step 0; the DLX pin at slot 2 with its own texts,
    // the added-WY bars and inclination, and no load-bearing embedment.
    const Want sleeveAndPin[] = {
        {1, "ART0", "EBT0", 0, 5.5f, 9, 1, 8, 40, 5},
        {2, "DLX-ART", "DLX-EBT", 3, 6, 7.5f, 6, 13, 45, 30},
    };
    auto check = [](const PartAnchorResults& r, const Want* want, size_t n, const char* name) {
        ASSERT_EQ(r.Entries.size(), n) << name;
        EXPECT_FLOAT_EQ(r.LimitValue, 80) << name;
        EXPECT_FLOAT_EQ(r.LimitValueNext, 95) << name;
        for (size_t k = 0; k < n; ++k) {
            const AnchorEntry& e = r.Entries[k];
            const Want& w = want[k];
            EXPECT_EQ(e.Slot, w.slot) << name << k;
            EXPECT_EQ(e.Article, QLatin1String(w.article)) << name << k;
            EXPECT_EQ(e.EbtNumber, QLatin1String(w.ebt)) << name << k;
            EXPECT_FLOAT_EQ(e.Step, w.step) << name << k;
            EXPECT_FLOAT_EQ(e.EmbedmentVs, w.embedmentVs) << name << k;
            EXPECT_FLOAT_EQ(e.EmbedmentTs, 0) << name << k;
            EXPECT_FLOAT_EQ(e.LoadShare, w.share) << name << k;
            EXPECT_FLOAT_EQ(e.Resistance, 0) << name << k;
            EXPECT_EQ(e.RebarCount, w.count) << name << k;
            EXPECT_EQ(e.RebarDiameter, w.diameter) << name << k;
            EXPECT_FLOAT_EQ(e.RebarLength, w.length) << name << k;
            EXPECT_NEAR(e.Inclination, w.degrees, 1e-12) << name << k;
        }
    };
    check(CollectPartAnchorResults(s, Context()), wyWy, 3, "WY-WY");
    s.Input.AnchorArrangement = ArrangementCode::Bq;
    s.Input.TorsionAnchorMode = 2;
    check(CollectPartAnchorResults(s, Context()), sleeveAndPin, 2, "BQ with a DLX pin");
}

// KRT entries: embedments and R and S bars of the type, the resistance of
// a double point counting both anchors, the added anchor's resistance and
// the limit values from the tables at the insulation class.
TEST(PartAnchorResults, KrtEntriesCarryTypeValuesAndResistances)
{
    auto owned = std::make_unique<DesignContext>();
    DesignContext& context = *owned;
    context.Tables.KrtFTable[2][3] = 110;
    context.Tables.KrtFTable[2][4] = 125;
    context.Tables.KrtTypeDimensions.N[2] = 7;
    context.Tables.KrtVTable1[2][3] = 11.5f;
    DesignState s = KrtPanel();
    s.Results.DesignClasses[0] = 3;
    s.Results.KrtLength = 48;
    s.Input.KrtEmbedmentVs[2] = 4.5f;
    s.Input.KrtEmbedmentTs[2] = 6.5f;
    s.Derived.KrtTypes.Rds[2] = 6;
    s.Derived.KrtTypes.Rlg[2] = 34.9f;
    s.Derived.KrtTypes.Sds[2] = 8;
    s.Derived.KrtTypes.Slg[2] = 52.5f;
    s.Results.KrtTexts.BearingArticle = QStringLiteral("KRT-ART");
    s.Results.KrtTexts.BearingPartName = QStringLiteral("KRT-EBT");
    s.Results.KrtTexts.AddedArticle[1] = QStringLiteral("Z1-ART");
    s.Results.KrtKind = 2;
    s.Results.KrtBearingShear.Kind2[2] = 4.25f;
    s.Results.KrtDistanceClass[1][2] = 2;
    s.Results.KrtDistanceClass[2][2] = 1;
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorKind = 1;

    const PartAnchorResults r = CollectPartAnchorResults(s, context);
    EXPECT_FLOAT_EQ(r.LimitValue, 110);
    EXPECT_FLOAT_EQ(r.LimitValueNext, 125);
    EXPECT_FLOAT_EQ(r.AnchorSpacing, 15);
    EXPECT_FLOAT_EQ(r.AnchorWidth, 7);
    EXPECT_FLOAT_EQ(r.AnchorLength, 48);
    ASSERT_EQ(r.Entries.size(), 6u);  // slot 1 double, slot 2, slot 3 double, added
    for (const AnchorEntry& e : r.Entries) {
        EXPECT_FLOAT_EQ(e.EmbedmentVs, 4.5f);
        EXPECT_FLOAT_EQ(e.EmbedmentTs, 6.5f);
        EXPECT_EQ(e.RebarCount, 6);                      // R-bar diameter
        EXPECT_EQ(e.RebarDiameter, 34);                  // R-bar length 34.9, truncated
        EXPECT_FLOAT_EQ(e.RebarLength, 8);               // S-bar diameter
        EXPECT_DOUBLE_EQ(e.Inclination, double(52.5f));  // S-bar length
    }
    // Slot 1 holds two anchors: 2 x 4.25 kN; slot 2 one: 4.25 kN.
    EXPECT_FLOAT_EQ(r.Entries[0].Resistance, 8.5f);
    EXPECT_FLOAT_EQ(r.Entries[0].Step, 2);
    EXPECT_FLOAT_EQ(r.Entries[0].LoadShare, s.Results.FlatAnchorShare[1]);
    EXPECT_EQ(r.Entries[0].Article, QStringLiteral("KRT-ART"));
    EXPECT_EQ(r.Entries[0].EbtNumber, QStringLiteral("KRT-EBT"));
    EXPECT_FLOAT_EQ(r.Entries[2].Resistance, 4.25f);
    EXPECT_FLOAT_EQ(r.Entries[2].Step, 1);
    const AnchorEntry& added = r.Entries[5];
    EXPECT_EQ(added.Article, QStringLiteral("Z1-ART"));
    EXPECT_FLOAT_EQ(added.Resistance, 11.5f);
    EXPECT_FLOAT_EQ(added.Step, 0);
    EXPECT_FLOAT_EQ(added.LoadShare, 0);
}

TEST(PartAnchorResults, ImportedElementShiftsItsPositionsByTheMainInsertionPoint)
{
    DesignState s = FlatAnchors();
    s.View.CadImportState[4] = 1;
    s.Derived.Import.MainInsertionPoint = {30, -20};
    const PartAnchorResults r = CollectPartAnchorResults(s, Context());
    ASSERT_FALSE(r.Entries.empty());
    EXPECT_FLOAT_EQ(r.Entries[0].X, 20);   // 50 - 30
    EXPECT_FLOAT_EQ(r.Entries[0].Y, 120);  // 100 + 20
}

}  // namespace
