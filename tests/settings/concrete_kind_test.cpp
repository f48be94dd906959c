#include "settings/concrete_kind.h"

#include "loaded_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The working tables that follow the concrete kind.
struct WorkingTables {
    FlatAnchorConcreteSet flat;
    DlxNRdGrid dlxNRd;
    DlxEmaxGrid dlxEmax;
    PinCapacityGrid pinCapacity;
    PinRowGrid pinDistance;
    PinRowGrid pinBlocked;
    std::array<float, 6> modulus;

    explicit WorkingTables(const DesignState& s)
        : flat(s.FlatAnchorTables), dlxNRd(s.DlxNRdTable), dlxEmax(s.DlxEmaxTable),
          pinCapacity(s.PinCapacityTable), pinDistance(s.PinDistanceTable), pinBlocked(s.PinStepBlocked),
          modulus(s.ConcreteModulus)
    {
    }
};

template <typename T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(ConcreteKind, SwitchingBackAndForthRestoresEveryCell)
{
    auto s = LoadedState();
    ApplyConcreteKind(*s);
    const WorkingTables normal(*s);
    s->LightweightConcrete = 1;
    s->ConcreteDensity = 1900;
    ApplyConcreteKind(*s);
    const WorkingTables lightweight(*s);
    EXPECT_FALSE(SameBits(lightweight.flat, normal.flat));
    EXPECT_FALSE(SameBits(lightweight.dlxNRd, normal.dlxNRd));
    EXPECT_FALSE(SameBits(lightweight.dlxEmax, normal.dlxEmax));
    EXPECT_FALSE(SameBits(lightweight.pinCapacity, normal.pinCapacity));
    for (int round = 0; round < 3; ++round) {
        s->LightweightConcrete = 0;
        ApplyConcreteKind(*s);
        const WorkingTables back(*s);
        EXPECT_TRUE(SameBits(back.flat, normal.flat));
        EXPECT_TRUE(SameBits(back.dlxNRd, normal.dlxNRd));
        EXPECT_TRUE(SameBits(back.dlxEmax, normal.dlxEmax));
        EXPECT_TRUE(SameBits(back.pinCapacity, normal.pinCapacity));
        EXPECT_TRUE(SameBits(back.pinDistance, normal.pinDistance));
        EXPECT_TRUE(SameBits(back.pinBlocked, normal.pinBlocked));
        EXPECT_TRUE(SameBits(back.modulus, normal.modulus));
        s->LightweightConcrete = 1;
        ApplyConcreteKind(*s);
        const WorkingTables again(*s);
        EXPECT_TRUE(SameBits(again.flat, lightweight.flat));
        EXPECT_TRUE(SameBits(again.dlxNRd, lightweight.dlxNRd));
        EXPECT_TRUE(SameBits(again.pinBlocked, lightweight.pinBlocked));
        EXPECT_TRUE(SameBits(again.modulus, lightweight.modulus));
    }
}

TEST(ConcreteKind, LightweightScalesTheModuliAndSelectsItsTables)
{
    auto s = LoadedState();
    s->LightweightConcrete = 1;
    s->ConcreteDensity = 2000;
    s->ConcreteClassIndex = 2;
    const ConcreteKindOutcome out = ApplyConcreteKind(*s);
    // 33 x (2000 / 2200)^2 = 27.27
    EXPECT_NEAR(s->ConcreteModulus[1], 27.2727f, 1e-3);
    EXPECT_NEAR(s->ConcreteModulus[5], 37 * 100.0f / 121.0f, 1e-3);
    EXPECT_EQ(LookUpConcreteModulus(*s), s->ConcreteModulus[2]);
    EXPECT_EQ(s->ConcreteModulusNormal[1], 33.0f);
    EXPECT_EQ(out.ConcreteClasses,
              QStringList({"LC30/33", "LC35/38", "LC40/44", "LC45/50", "LC50/55"}));
    EXPECT_EQ(out.SelectedClass, 1);
    EXPECT_EQ(s->ConcreteGrade, "LC35/38");
    EXPECT_EQ(s->FlatAnchorTables, s->FlatAnchorTablesLightweight);
    EXPECT_EQ(s->DlxNRdTable[3][1][1], 8.0f);
    EXPECT_EQ(s->DlxEmaxTable[3][1], 271.0f);
    EXPECT_EQ(s->PinCapacityTable[1][5], 6.6f);

    s->LightweightConcrete = 0;
    s->ConcreteUnitWeight = 21.5f;
    const ConcreteKindOutcome back = ApplyConcreteKind(*s);
    EXPECT_EQ(s->ConcreteModulus[1], 33.0f);
    EXPECT_EQ(s->ConcreteUnitWeight, 25.0f);
    EXPECT_EQ(back.ConcreteClasses, QStringList({"C30/37", "C35/45", "C40/50", "C45/55", "C50/60"}));
    EXPECT_EQ(s->ConcreteGrade, "C35/45");
    EXPECT_EQ(s->FlatAnchorTables.FlatAnchorNRdCa[1][2], 9.9f);
}

TEST(ConcreteKind, LightweightConcreteLimitsTheAnchorChoice)
{
    struct Case {
        int system;
        int expectedSystem;
        int torsionChoiceAfter;
        bool switched;
    };
    // KRT is not offered with lightweight concrete; DLX keeps its torsion
    // choice, every other system loses it.
    for (const Case c : {Case{1, 2, 0, true}, Case{2, 2, 0, false}, Case{3, 3, 1, false}}) {
        auto s = LoadedState();
        s->AnchorSystem = c.system;
        s->AnchorArrangement = 1;
        s->DlxTorsionChoice = 1;
        s->TorsionAnchorMode = 2;
        s->PinType = 3;
        s->LightweightConcrete = 1;
        const ConcreteKindOutcome out = ApplyConcreteKind(*s);
        EXPECT_EQ(s->AnchorSystem, c.expectedSystem) << c.system;
        EXPECT_EQ(out.SwitchedKrtToBqWy, c.switched) << c.system;
        EXPECT_EQ(s->DlxTorsionChoice, c.torsionChoiceAfter) << c.system;
        EXPECT_EQ(s->AnchorArrangement, 3) << c.system;
        EXPECT_EQ(s->TorsionAnchorMode, 1) << c.system;
        EXPECT_EQ(s->PinType, 1) << c.system;
    }
    // Normal concrete changes none of them.
    auto s = LoadedState();
    s->AnchorSystem = 1;
    s->AnchorArrangement = 1;
    s->DlxTorsionChoice = 1;
    ApplyConcreteKind(*s);
    EXPECT_EQ(s->AnchorSystem, 1);
    EXPECT_EQ(s->AnchorArrangement, 1);
    EXPECT_EQ(s->DlxTorsionChoice, 1);
}

TEST(ConcreteKind, ClassOutsideTheListLeavesNoGrade)
{
    for (int index : {0, 6, -1}) {
        auto s = LoadedState();
        s->ConcreteClassIndex = index;
        s->ConcreteGrade = "C30/37";
        const ConcreteKindOutcome out = ApplyConcreteKind(*s);
        EXPECT_EQ(out.SelectedClass, -1) << index;
        EXPECT_TRUE(s->ConcreteGrade.isEmpty()) << index;
        EXPECT_FALSE(LookUpConcreteModulus(*s).has_value()) << index;
    }
}

}  // namespace
