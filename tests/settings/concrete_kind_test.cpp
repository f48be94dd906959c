/*
 * Checks what follows from choosing normal or lightweight concrete. The caller writes the kind
 * into the position's input, then calls ApplyConcreteKind, which brings grade, unit weight and
 * anchor choices in line with it and reports the class list. The resistance tables stay out of
 * that step: ForKind hands out one of two fixed sets, and the modulus is worked out at lookup. The
 * tests cover repeated switching, the derived numbers, the restricted anchor choices and a class
 * index outside the list.
 */
#include "settings/concrete_kind.h"

#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares raw bytes, which is stricter than ==: 0.0f and -0.0f count as different, and a NaN
// matches its own copy. It suits only plain data without pointers or padding, since those bytes
// would be compared too.
template <typename T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// E_cm of classes 1..5 for the position's concrete.
std::array<float, 6> Moduli(const DesignTables& tables, ConcreteInput concrete)
{
    // The concrete is passed by value, so the loop can step through the classes without touching
    // the caller's selection. Entry 0 stays 0, and a class without a modulus shows up as -1
    // instead of being mistaken for a real value.
    std::array<float, 6> out{};
    for (int i = 1; i <= 5; ++i) {
        concrete.ConcreteClassIndex = i;
        out[size_t(i)] = LookUpConcreteModulus(tables, concrete).value_or(-1.0f);
    }
    return out;
}

// The kind chooses one of the two sets; nothing is copied on a switch, so
// switching back and forth finds every cell of each set as it was.
TEST(ConcreteKind, SwitchingBackAndForthFindsEverySetUnchanged)
{
    const DesignTables& t = ShippedTables();
    // Compares addresses, not contents, so a ForKind that returned a copy or the wrong set with
    // equal numbers would fail.
    EXPECT_EQ(&t.ForKind(ConcreteKind::Normal), &t.Normal);
    EXPECT_EQ(&t.ForKind(ConcreteKind::Lightweight), &t.Lightweight);
    EXPECT_EQ(t.Normal.Kind, ConcreteKind::Normal);
    EXPECT_EQ(t.Lightweight.Kind, ConcreteKind::Lightweight);

    auto s = StartedState();
    // The lightweight factor is (density / 2200)^2, which is 1 at 2200 and would hide the
    // difference between the kinds. At 1900 it is about 0.75.
    s->Input.ConcreteDensity = 1900;
    ApplyConcreteKind(s->Input);
    // A real copy, taken before any switching. With a reference the later checks would compare the
    // set with itself and could not fail.
    const ConcreteTableSet normal = t.ForKind(s->Input.LightweightConcrete);
    const auto normalModuli = Moduli(t, s->Input);
    s->Input.LightweightConcrete = ConcreteKind::Lightweight;
    ApplyConcreteKind(s->Input);
    const ConcreteTableSet lightweight = t.ForKind(s->Input.LightweightConcrete);
    const auto lightweightModuli = Moduli(t, s->Input);
    // The two sets must differ first; if they held the same numbers, finding them unchanged after
    // a switch would prove nothing.
    EXPECT_FALSE(SameBits(lightweight.FlatAnchorTables, normal.FlatAnchorTables));
    EXPECT_FALSE(SameBits(lightweight.DlxNRdTable, normal.DlxNRdTable));
    EXPECT_FALSE(SameBits(lightweight.DlxEmaxTable, normal.DlxEmaxTable));
    EXPECT_FALSE(SameBits(lightweight.PinCapacityTable, normal.PinCapacityTable));
    EXPECT_FALSE(SameBits(lightweightModuli, normalModuli));
    // Several rounds, because a change that builds up or appears only on the second switch would
    // pass a single one.
    for (int round = 0; round < 3; ++round) {
        s->Input.LightweightConcrete = ConcreteKind::Normal;
        ApplyConcreteKind(s->Input);
        // The references taken in the loop read the live tables, which are compared with the
        // copies made above.
        const ConcreteTableSet& back = t.ForKind(s->Input.LightweightConcrete);
        EXPECT_EQ(&back, &t.Normal);
        EXPECT_TRUE(SameBits(back.FlatAnchorTables, normal.FlatAnchorTables));
        EXPECT_TRUE(SameBits(back.DlxNRdTable, normal.DlxNRdTable));
        EXPECT_TRUE(SameBits(back.DlxEmaxTable, normal.DlxEmaxTable));
        EXPECT_TRUE(SameBits(back.PinCapacityTable, normal.PinCapacityTable));
        EXPECT_TRUE(SameBits(back.PinDistanceTable, normal.PinDistanceTable));
        EXPECT_TRUE(SameBits(back.PinStepBlocked, normal.PinStepBlocked));
        EXPECT_TRUE(SameBits(Moduli(t, s->Input), normalModuli));
        s->Input.LightweightConcrete = ConcreteKind::Lightweight;
        ApplyConcreteKind(s->Input);
        const ConcreteTableSet& again = t.ForKind(s->Input.LightweightConcrete);
        EXPECT_EQ(&again, &t.Lightweight);
        EXPECT_TRUE(SameBits(again.FlatAnchorTables, lightweight.FlatAnchorTables));
        EXPECT_TRUE(SameBits(again.DlxNRdTable, lightweight.DlxNRdTable));
        EXPECT_TRUE(SameBits(again.PinStepBlocked, lightweight.PinStepBlocked));
        EXPECT_TRUE(SameBits(Moduli(t, s->Input), lightweightModuli));
    }
}

TEST(ConcreteKind, LightweightScalesTheModuliAndSelectsItsTables)
{
    const DesignTables& t = ShippedTables();
    auto s = StartedState();
    // A reference, so ApplyConcreteKind changes the state's own input and the checks below read
    // the result there.
    PositionInput& in = s->Input;
    in.LightweightConcrete = ConcreteKind::Lightweight;
    in.ConcreteDensity = 2000;
    in.ConcreteClassIndex = 2;
    const ConcreteKindOutcome out = ApplyConcreteKind(in);
    // 33 x (2000 / 2200)^2 = 27.27
    const auto moduli = Moduli(t, in);
    EXPECT_NEAR(moduli[1], 27.2727f, 1e-3);
    // The same factor as a fraction: 2000 / 2200 is 10 / 11, squared 100 / 121, so 37 becomes
    // about 30.58.
    EXPECT_NEAR(moduli[5], 37 * 100.0f / 121.0f, 1e-3);
    EXPECT_EQ(LookUpConcreteModulus(t, in), moduli[2]);
    // The scaling is done on the value looked up; the stored modulus has to stay 33, or a second
    // lookup would scale it again.
    EXPECT_EQ(t.ConcreteModulusNormal[1], 33.0f);
    EXPECT_EQ(out.ConcreteClasses, QStringList({"LC30/33", "LC35/38", "LC40/44", "LC45/50", "LC50/55"}));
    // The class index counts from 1 and the list position from 0, so index 2 selects entry 1,
    // LC35/38.
    EXPECT_EQ(out.SelectedClass, 1);
    EXPECT_EQ(in.ConcreteGrade, "LC35/38");
    const ConcreteTableSet& set = t.ForKind(in.LightweightConcrete);
    EXPECT_EQ(set.FlatAnchorTables, t.Lightweight.FlatAnchorTables);
    EXPECT_EQ(set.DlxNRdTable[3][1][1], 8.0f);
    EXPECT_EQ(set.DlxEmaxTable[3][1], 271.0f);
    EXPECT_EQ(set.PinCapacityTable[1][5], 6.6f);

    in.LightweightConcrete = ConcreteKind::Normal;
    // A value left over from lightweight concrete, which the switch back has to replace with 25.
    in.ConcreteUnitWeight = 21.5f;
    const ConcreteKindOutcome back = ApplyConcreteKind(in);
    // Exact this time: normal concrete takes the stored modulus as it is, although the density in
    // the input was never set back from 2000.
    EXPECT_EQ(Moduli(t, in)[1], 33.0f);
    EXPECT_EQ(in.ConcreteUnitWeight, 25.0f);
    EXPECT_EQ(back.ConcreteClasses, QStringList({"C30/37", "C35/45", "C40/50", "C45/55", "C50/60"}));
    // The index is still 2, so the selection keeps its place in the list and only the grade's name
    // changes with the kind.
    EXPECT_EQ(in.ConcreteGrade, "C35/45");
    EXPECT_EQ(t.ForKind(in.LightweightConcrete).FlatAnchorTables.FlatAnchorNRdCa[1][2], 9.9f);
}

TEST(ConcreteKind, LightweightConcreteLimitsTheAnchorChoice)
{
    struct Case {
        AnchorSystemCode system;
        AnchorSystemCode expectedSystem;
        int torsionChoiceAfter;
        bool switched;
    };
    // KRT is not offered with lightweight concrete; DLX keeps its torsion
    // choice, every other system loses it.
    for (const Case c : {Case{AnchorSystemCode::Krt, AnchorSystemCode::BqWy, 0, true},
                         Case{AnchorSystemCode::BqWy, AnchorSystemCode::BqWy, 0, false},
                         Case{AnchorSystemCode::Dlx, AnchorSystemCode::Dlx, 1, false}}) {
        // Copies the input out, since the state returned by StartedState lives only until the end
        // of this statement.
        PositionInput in = StartedState()->Input;
        in.AnchorSystem = c.system;
        // This and the next three values are ones lightweight concrete may overrule, so each check
        // below sees a real change and not a default that happened to fit. Only the DLX torsion
        // choice can survive.
        in.AnchorArrangement = ArrangementCode::Bq;
        in.DlxTorsionChoice = 1;
        in.TorsionAnchorMode = 2;
        in.PinType = PinTypeCode::ConnectorStirrup;
        in.LightweightConcrete = ConcreteKind::Lightweight;
        const ConcreteKindOutcome out = ApplyConcreteKind(in);
        EXPECT_EQ(in.AnchorSystem, c.expectedSystem) << int(c.system);
        // The flag tells a caller that the system itself was replaced. It stays false for BqWy,
        // which was already the target.
        EXPECT_EQ(out.SwitchedKrtToBqWy, c.switched) << int(c.system);
        EXPECT_EQ(in.DlxTorsionChoice, c.torsionChoiceAfter) << int(c.system);
        EXPECT_EQ(in.AnchorArrangement, ArrangementCode::WyWy) << int(c.system);
        EXPECT_EQ(in.TorsionAnchorMode, 1) << int(c.system);
        EXPECT_EQ(in.PinType, PinTypeCode::ConnectorPin) << int(c.system);
    }
    // Normal concrete changes none of them.
    PositionInput in = StartedState()->Input;
    in.AnchorSystem = AnchorSystemCode::Krt;
    in.AnchorArrangement = ArrangementCode::Bq;
    in.DlxTorsionChoice = 1;
    ApplyConcreteKind(in);
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::Krt);
    EXPECT_EQ(in.AnchorArrangement, ArrangementCode::Bq);
    EXPECT_EQ(in.DlxTorsionChoice, 1);
}

TEST(ConcreteKind, ClassOutsideTheListLeavesNoGrade)
{
    // One below the list, one above it, and a negative index. Subtracting 1 without a range check
    // would give -1 for index 0 by luck, but 5 and -2 for the other two.
    for (int index : {0, 6, -1}) {
        PositionInput in = StartedState()->Input;
        in.ConcreteClassIndex = index;
        // A valid grade from before, which has to be cleared; otherwise the input would name a
        // class that is no longer selected.
        in.ConcreteGrade = "C30/37";
        const ConcreteKindOutcome out = ApplyConcreteKind(in);
        EXPECT_EQ(out.SelectedClass, -1) << index;
        EXPECT_TRUE(in.ConcreteGrade.isEmpty()) << index;
        EXPECT_FALSE(LookUpConcreteModulus(ShippedTables(), in).has_value()) << index;
    }
}

}  // namespace
