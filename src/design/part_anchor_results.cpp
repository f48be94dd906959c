#include "design/part_anchor_results.h"

#include "model/design_context.h"
#include "model/design_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kAddedSlot = 5;
constexpr int kParts = 6;

// KRT slots 1..4 are drawn in the pictures 2, 3, 4 and 6 (5 is the added anchor).
constexpr std::array<int, 5> kKrtPicture{0, 2, 3, 4, 6};

class EntryCollector {
public:
    EntryCollector(const DesignState& state, std::vector<AnchorEntry>& entries)
        : in_(state.Input), r_(state.Results), entries_(entries)
    {}

    void Collect()
    {
        switch (in_.AnchorSystem) {
        case AnchorSystemCode::BqWy: CollectBqWy(); break;
        case AnchorSystemCode::Krt: CollectKrt(); break;
        case AnchorSystemCode::Dlx: CollectDlx(); break;
        }
    }

private:
    const PositionInput& in_;
    const DesignResults& r_;
    std::vector<AnchorEntry>& entries_;

    bool Hidden(int slot) const { return in_.SlotHidden[size_t(slot)] != 0; }
    bool Rotated(int slot) const { return in_.SlotRotated[size_t(slot)] == 1; }
    // Slots 1 and 2 lie along the panel unless turned, slots 3 and 4 across.
    float SlotTurn(int slot) const
    {
        const bool across = slot >= 3;
        return Rotated(slot) != across ? 90.0f : 0.0f;
    }

    static std::array<float, 2> SlotXY(const DesignResults& r, int slot)
    {
        switch (slot) {
        case 1: return r.FlatAnchor1XY;
        case 2: return r.FlatAnchorXY;
        case 3: return r.FlatAnchor2XY;
        default: return r.FlatAnchor3XY;
        }
    }

    void Add(int slot, const QString& designation, float utilisation, std::array<float, 2> xy, float turn)
    {
        entries_.push_back({designation, utilisation, xy[0], xy[1], turn, slot});
    }

    // `count` anchors side by side: the first half a spacing before the
    // slot's point, the second half a spacing after it.
    void AddPair(int slot, const QString& designation, float utilisation, std::array<float, 2> xy, float turn,
                 int count, float half, bool alongX)
    {
        for (int k = 1; k <= count; ++k) {
            const float shift = k == 1 ? -half : half;
            std::array<float, 2> at = xy;
            at[alongX ? 0 : 1] += shift;
            Add(slot, designation, utilisation, at, turn);
        }
    }

    // ---- BQ-WY ----

    void AddFlatGroup(int slot)
    {
        const float size = r_.AnchorGroupSize[size_t(slot)];
        const int count = std::clamp(int(std::floor(size)), 0, 2);
        const float half = size == 2.0f ? in_.AnchorPairSpacing / 2 : 0.0f;
        const float turn = SlotTurn(slot);
        AddPair(slot, r_.FlatAnchorDesignation[size_t(slot)], r_.FlatAnchorResults.maxWYInteraktion[size_t(slot)],
                SlotXY(r_, slot), turn, count, half, turn == 0.0f);
    }

    void AddDlxPin(int slot)
    {
        Add(slot, r_.DlxTexts[2], r_.DlxInteraction[size_t(slot)], SlotXY(r_, slot), SlotTurn(slot));
    }

    void CollectBqWy()
    {
        const bool wyWy = in_.AnchorArrangement == ArrangementCode::WyWy;
        if (!Hidden(1)) {
            if (wyWy)
                AddFlatGroup(1);
            else
                Add(1, r_.ArticleNumbers[13], r_.SleeveAnchorResults[6], r_.SleeveAnchorXY, 0);
        }
        if ((in_.TorsionAnchorMode == 1 || wyWy) && !Hidden(2))
            AddFlatGroup(2);
        if (in_.TorsionAnchorMode == 2 && !wyWy)
            AddDlxPin(2);
        if (wyWy) {
            if (in_.TorsionAnchorMode == 1) {
                if (!Hidden(3))
                    AddFlatGroup(3);
            } else {
                AddDlxPin(3);
            }
            if (!Hidden(4) && in_.FourthAnchorActive == 1)
                AddFlatGroup(4);
        }
        if (in_.AddedAnchorActive == 1 && in_.AddedAnchorKind == 0)
            Add(kAddedSlot, r_.FlatAnchorDesignation[5], -1, in_.AddedAnchorXY, in_.AddedAnchorAngle);
    }

    // ---- KRT ----

    int KrtType() const { return r_.KrtType >= 1 && r_.KrtType <= kKrtTypeCount ? r_.KrtType : 0; }

    int KrtCount(int slot, int type) const { return r_.KrtCountInImage[size_t(kKrtPicture[size_t(slot)])][size_t(type)]; }

    void AddKrtBearing(int slot, int type)
    {
        const int count = KrtCount(slot, type) == 2 ? 2 : 1;
        AddPair(slot, r_.KrtTexts.Bearing[size_t(type)].left(12), r_.KrtInteraction[size_t(slot)], SlotXY(r_, slot),
                SlotTurn(slot), count, in_.KrtSpacing / 2, slot <= 2);
    }

    void AddKrtTorsion(int type)
    {
        // The anchors per point are counted for the load-bearing slots only:
        // slot 3 of a panel that is not turned holds no count, and its
        // torsion anchor is one anchor (it was chosen as one).
        const int count = std::max(KrtCount(3, type), 1);
        const float resistance = r_.KrtTorsionKind == 1 ? r_.KrtTorsionShear.Kind1[size_t(type)]
                                                        : float(count) * r_.KrtTorsionShear.Kind2[size_t(type)];
        // No resistance means no result to show, not an infinite one.
        const float utilisation = resistance != 0 ? r_.KrtTorsionShare / resistance : 0.0f;
        Add(3, r_.KrtTexts.Torsion[size_t(type)].left(12), utilisation, SlotXY(r_, 3), SlotTurn(3));
    }

    void CollectKrt()
    {
        const int type = KrtType();
        AddKrtBearing(1, type);
        AddKrtBearing(2, type);
        if (in_.TurnPanel != 0)
            AddKrtBearing(3, type);
        else if (in_.TorsionAnchorMode == 2)
            AddDlxPin(3);
        else
            AddKrtTorsion(type);
        if (in_.FourthAnchorActive == 1)
            AddKrtBearing(4, type);
        const int kind = in_.AddedAnchorKind;
        if (in_.AddedAnchorActive == 1 && (kind == 1 || kind == 2))
            Add(kAddedSlot, r_.KrtTexts.AddedDesignation[size_t(kind)], -1, in_.AddedAnchorXY, in_.AddedAnchorAngle);
    }

    // ---- DLX ----

    void CollectDlx()
    {
        const int last = in_.FourthAnchorActive == 1 ? 4 : 3;
        for (int slot = 1; slot <= last; ++slot)
            AddDlxPin(slot);
    }
};

}  // namespace

PartAnchorResults CollectPartAnchorResults(const DesignState& state, const DesignContext& /*context*/)
{
    PartAnchorResults results;
    const ViewState& v = state.View;
    // The element of an import the design works on; the origin shift of its
    // insertion point is 0 until the import places elements apart.
    if (v.Cad3DImportActive == 1 || v.CadImportState[4] == 1)
        results.Part = std::clamp(v.CadImportState[1] + 1, 1, kParts);
    results.System = state.Input.AnchorSystem;
    EntryCollector(state, results.Entries).Collect();
    return results;
}
