/*
 * Reduces the shear resistances of the KRT anchors by the normal forces acting on them and keeps
 * the least value per type. For each type the table values are looked up first; kind 1 and kind 2
 * are then worked out over the anchor slots in use, and the torsion anchor from its own forces.
 * The design forces, capacity columns and concrete resistances must already be in the results.
 * Both output blocks are cleared first, so a type without a table value stays at zero.
 */
#include "design/krt_shear.h"

#include "design/design_lookups.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

constexpr float kNoneYet = 1000;  // start of the least-value searches
// Maps a slot to its first index in KrtCountInImage. Slots count from 1, so entry 0 is only a
// filler.
constexpr std::array<int, 5> kSlotPicture{0, 2, 3, 4, 6};
constexpr float kKrt1Type1Bonus = 4.1f;  // kN added to V_Rd,c of kind 1 for type 1

// The four values a shear resistance is reduced to by a compression nd and
// a tension nz: against the concrete (v, n) and against the table value t.
std::array<float, 4> Reduced(float nd, float nz, float v, float n, float t)
{
    // A missing resistance gives no capacity rather than a division by 0.
    const auto part = [](float force, float resistance, float times) {
        // A force of 20 against a resistance of 80 leaves 0.75 of a value of 50, so 37.5. A force
        // above the resistance gives a negative value, which is passed on.
        return resistance > 0 ? (1 - force / resistance) * times : 0.0f;
    };
    return {part(nd, n, v), part(nz, n, v), part(nd, t, t), t};
}

float Least(const std::array<float, 4>& v)
{
    return MinOfFour(v[0], v[1], v[2], v[3]);
}

}  // namespace

void ReduceKrtCapacities(DesignState& s, const DesignTables& tables)
{
    const PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    const int slotCount = in.TurnPanel == 1 ? (in.FourthAnchorActive == 1 ? 4 : 3) : 2;
    KrtBearingShearValues& bearing = r.KrtBearingShear;
    KrtTorsionShearValues& torsion = r.KrtTorsionShear;
    bearing = {};
    torsion = {};
    const float td = r.TorsionDesignForce[0];
    const float tz = r.TorsionDesignForce[1];

    for (size_t i = 1; i <= 4; ++i) {
        const int column = r.KrtCapacityIndex.Anchor[i];
        // A column outside the table yields 0, which skips the blocks below and avoids reading
        // past the row.
        const bool inTable = column >= 1 && column <= kKrtColumnCount;
        const float v1 = inTable ? tables.KrtVTable1[i][size_t(column)] : 0.0f;
        const float v2 = inTable ? tables.KrtVTable2[i][size_t(column)] : 0.0f;
        const float vc1 = r.KrtResistance.VRdcKRT1[i] + (i == 1 ? kKrt1Type1Bonus : 0.0f);
        const float nc1 = r.KrtResistance.NRdcKRT1[i];
        const float vc2 = r.KrtResistance.VRdcKRT2[i];
        const float nc2 = r.KrtResistance.NRdcKRT2[i];

        if (v1 > 0) {
            float least = kNoneYet;
            for (int j = 1; j <= slotCount; ++j) {
                const std::array<float, 2>& f = r.BearingDesignForce[size_t(j)];
                const std::array<float, 4> v = Reduced(f[0], f[1], vc1, nc1, v1);
                bearing.Reduced[1][i][size_t(j)] = v;
                least = std::min(least, Least(v));
            }
            bearing.Kind1[i] = least;
            torsion.Reduced[1][i] = Reduced(td, tz, vc1, nc1, v1);
            torsion.Kind1[i] = Least(torsion.Reduced[1][i]);
        }

        if (v2 > 0) {
            float single = kNoneYet, twice = kNoneYet, own = kNoneYet;
            for (int j = 1; j <= slotCount; ++j) {
                const std::array<float, 2>& f = r.BearingDesignForce[size_t(j)];
                const int count = r.KrtCountInImage[size_t(kSlotPicture[size_t(j)])][i];
                // A slot with no count is reckoned with two anchors.
                const float m = count == 0 ? 2.0f : float(count);
                // The forces are shared among n anchors while the resistances stay per anchor: 30
                // kN on two anchors is checked as 15 kN each.
                const auto forCount = [&](float n) { return Reduced(f[0] / n, f[1] / n, vc2, nc2, v2); };
                single = std::min(single, Least(forCount(1)));
                twice = std::min(twice, Least(forCount(2)));
                const std::array<float, 4> v = forCount(m);
                bearing.Reduced[2][i][size_t(j)] = v;
                own = std::min(own, Least(v));
            }
            bearing.Kind2Single[i] = single;
            bearing.Kind2Double[i] = twice;
            bearing.Kind2[i] = own;
            torsion.Reduced[2][i] = Reduced(td, tz, vc2, nc2, v2);
            torsion.Kind2[i] = Least(torsion.Reduced[2][i]);
        }
    }
}
