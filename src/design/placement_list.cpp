/*
 * Builds the list of placed anchors for the active anchor system. The constructor fixes how depths
 * map to z for the current part, and Build then hands over to one method per system. These methods
 * decide which slots hold an anchor and which article text names it, and pass the result to Add
 * directly or through AddPoint. Each z comes from PlaceDepth, so the minimum depth and the
 * mirrored case are handled in one place. An added anchor comes last in the list.
 */
#include "design/placement_list.h"

#include "design/anchor_slot.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

struct Depths {
    float Vs = 0;
    float Di = 0;
    float PartThickness = 0;
    float PartBottom = 0;
    bool FacingAbove = false;  // the load-bearing layer lies below the part
};

// z of an anchor whose depth from the outer face of the facing layer is d,
// at least the bound.
float PlaceDepth(const Depths& k, float d, float bound)
{
    // The bound applies before mirroring, so it is kept from the outer face whichever way the part
    // lies.
    d = std::max(d, bound);
    if (k.FacingAbove) {
        // Mirrored within the part: thickness 8 and depth 3 give 5, and with the part's bottom at
        // 20 the z is 25.
        d = k.PartThickness - d;
    }
    return d + k.PartBottom;
}

class Builder {
public:
    Builder(const DesignState& s, const DesignTables& t) : s_(s), t_(t)
    {
        const ImportModel& m = s.Derived.Import;
        // Without an import the index is 0; the clamp below keeps an index beyond the parts from
        // reading past the array.
        const int c = s.View.CadImportState[0] != 0 ? s.View.CadImportState[1] : 0;
        const ImportPart& part = m.Parts[size_t(std::clamp(c, 0, int(m.Parts.size()) - 1))];
        k_.Vs = s.Input.VsThickness;
        k_.Di = s.Input.InsulationThickness;
        if (s.View.CadImportState[0] == 0) {
            // The hand-entered panel: the facing layer from depth 0, the
            // load-bearing layer behind the insulation.
            k_.PartThickness = s.Input.VsThickness;
            k_.PartBottom = 0;
            k_.FacingAbove = s.Input.VsThickness + s.Input.InsulationThickness < 0;
        } else {
            k_.PartThickness = part.Thickness;
            k_.PartBottom = part.Bottom;
            k_.FacingAbove = m.Bearing.Bottom < part.Bottom;
        }
    }

    std::vector<AnchorPlacement> Build()
    {
        switch (s_.Input.AnchorSystem) {
        case AnchorSystemCode::Krt: Krt(); break;
        case AnchorSystemCode::BqWy: BqWy(); break;
        case AnchorSystemCode::Dlx: Dlx(); break;
        }
        // Moves the list out, so a Builder serves a single Build call.
        return std::move(list_);
    }

private:
    const DesignState& s_;
    const DesignTables& t_;
    Depths k_;
    std::vector<AnchorPlacement> list_;

    const std::array<float, 2>& SlotXY(int slot) const { return FlatAnchorSlotXY(s_.Results, slot); }
    bool Rotated(int slot) const { return s_.Input.SlotRotated[size_t(slot)] == 1; }
    // Slots 1 and 2 stand at 0 degrees, 3 and 4 at 90; a turned slot the other way.
    float SlotAngle(int slot) const { return (slot <= 2) == Rotated(slot) ? 90.0f : 0.0f; }

    void Add(const QString& name, float x, float y, float z, float angle) { list_.push_back({name, x, y, z, angle}); }

    // The anchors of one slot: one at the slot's place, or for a double
    // point two, `half` either side of it along x or along y.
    void AddPoint(const QString& name, int slot, float z, bool pair, float half, bool alongX)
    {
        // Both anchors of a pair share the depth and the angle; they differ in x or y alone.
        const PointAnchorPositions at = PointAnchors(SlotXY(slot), pair, half, alongX);
        for (int k = 0; k < at.Count; ++k)
            Add(name, at.XY[size_t(k)][0], at.XY[size_t(k)][1], z, SlotAngle(slot));
    }

    float KrtZ() const
    {
        // The height left after bridging the insulation is split equally between the two layers:
        // with Vs 7, Di 10 and h 16, 3 cm reach into the facing layer and the depth is 4. A type
        // outside 1 to 4 counts as height 0.
        const int t = s_.Results.KrtType;
        const float h = (t >= 1 && t <= 4) ? s_.Results.KrtHeights.Computed[size_t(t)] : 0.0f;
        return PlaceDepth(k_, k_.Vs - (h - k_.Di) * 0.5f, 1.0f);
    }
    float DlxZ() const { return PlaceDepth(k_, k_.Vs - s_.Results.DlxEmbedment[0], 1.0f); }
    float FlatZ(float height) const
    {
        // Same halving as in KrtZ, with the height addition included and the bound taken from the
        // table, scaled by 0.1 to cm.
        return PlaceDepth(k_, k_.Vs - (height + s_.Input.HeightAddition[1] - k_.Di) * 0.5f,
                          t_.FlatAnchorHnomCnom[1] * 0.1f);
    }
    float SleeveZ() const
    {
        // The classes index the cover table, so they are clamped to its rows and columns first.
        const int facing = std::clamp(s_.Results.DesignClasses[1], 0, 6);
        const int insulation = std::clamp(s_.Results.DesignClasses[0], 0, 15);
        return PlaceDepth(k_, k_.Vs - (s_.Results.SleeveAnchorHeight + s_.Input.HeightAddition[0] - k_.Di) * 0.5f,
                          t_.SleeveAnchorCover[size_t(facing)][size_t(insulation)] * 0.1f);
    }

    // A KRT slot: two anchors KrtSpacing apart when its picture holds two.
    void KrtSlot(int slot, const QString& name)
    {
        // The slot number alone sets the direction of a pair: along x for slots 1 and 2, along y
        // for 3 and 4.
        AddPoint(name, slot, KrtZ(), KrtDoublePoint(s_.Results, slot), s_.Input.KrtSpacing / 2, slot <= 2);
    }

    // A WY slot: two anchors AnchorPairSpacing apart with group size 2.
    void WyGroup(int slot, const QString& name, float z)
    {
        // Unlike a KRT slot, the pair follows the turn of the slot: along x at 0 degrees, along y
        // at 90.
        AddPoint(name, slot, z, s_.Results.AnchorGroupSize[size_t(slot)] == 2.0f, s_.Input.AnchorPairSpacing / 2,
                 SlotAngle(slot) == 0);
    }

    void DlxSlot(int slot) { Add(s_.Results.DlxTexts[0], SlotXY(slot)[0], SlotXY(slot)[1], DlxZ(), SlotAngle(slot)); }

    void Krt()
    {
        const KrtTextValues& texts = s_.Results.KrtTexts;
        KrtSlot(1, texts.BearingArticle);
        KrtSlot(2, texts.BearingArticle);
        // Slot 3 is a bearing point on a turned panel. Otherwise it holds a single torsion anchor,
        // a DLX in mode 2 and a KRT in the other modes.
        if (s_.Input.TurnPanel != 0) {
            KrtSlot(3, texts.BearingArticle);
        } else if (s_.Input.TorsionAnchorMode == 2) {
            DlxSlot(3);
        } else {
            Add(texts.TorsionArticle, SlotXY(3)[0], SlotXY(3)[1], KrtZ(), SlotAngle(3));
        }
        if (s_.Input.FourthAnchorActive == 1) {
            KrtSlot(4, texts.BearingArticle);
        }
        const int kind = s_.Input.AddedAnchorKind;
        // The kind also indexes AddedArticle, so other kinds are left out here; BqWy lists kind 0.
        if (s_.Input.AddedAnchorActive == 1 && (kind == 1 || kind == 2)) {
            Add(texts.AddedArticle[size_t(kind)], s_.Input.AddedAnchorXY[0], s_.Input.AddedAnchorXY[1], KrtZ(),
                s_.Input.AddedAnchorAngle);
        }
    }

    void BqWy()
    {
        const auto& art = s_.Results.ArticleNumbers;
        const auto& heights = s_.Results.FlatAnchorHeight;  // WY, WY1, WY2, WY3
        const bool wyOnly = s_.Input.AnchorArrangement == ArrangementCode::WyWy;
        const int torsion = s_.Input.TorsionAnchorMode;
        // With WY at both bearing points slot 1 is a WY group; otherwise a sleeve anchor stands at
        // its own stored position instead of the slot's.
        if (wyOnly) {
            WyGroup(1, art[3], FlatZ(heights[1]));
        } else {
            Add(art[1], s_.Results.SleeveAnchorXY[0], s_.Results.SleeveAnchorXY[1], SleeveZ(), 0);
        }
        // Slot 2 holds WY anchors for torsion mode 1 and whenever the arrangement is WY only. In
        // the other arrangements mode 2 puts a DLX there, and further modes leave it empty.
        if (torsion == 1 || wyOnly) {
            WyGroup(2, art[2], FlatZ(heights[0]));
        }
        if (torsion == 2 && !wyOnly) {
            DlxSlot(2);
        }
        // Slot 3 is used in the WY-only arrangement alone, since there slot 2 already carries load
        // and torsion needs its own place.
        if (wyOnly) {
            if (torsion == 1) {
                WyGroup(3, art[4], FlatZ(heights[2]));
            } else {
                DlxSlot(3);
            }
        }
        if (s_.Input.FourthAnchorActive == 1) {
            WyGroup(4, art[5], FlatZ(heights[3]));
        }
        if (s_.Input.AddedAnchorActive == 1 && s_.Input.AddedAnchorKind == 0) {
            // An added anchor has no height of its own and takes the one used for slot 2.
            Add(art[6], s_.Input.AddedAnchorXY[0], s_.Input.AddedAnchorXY[1], FlatZ(heights[0]),
                s_.Input.AddedAnchorAngle);
        }
    }

    void Dlx()
    {
        DlxSlot(1);
        DlxSlot(2);
        DlxSlot(3);
        if (s_.Input.FourthAnchorActive == 1) {
            DlxSlot(4);
        }
    }
};

}  // namespace

std::vector<AnchorPlacement> BuildPlacementList(const DesignState& state, const DesignTables& tables)
{
    return Builder(state, tables).Build();
}
