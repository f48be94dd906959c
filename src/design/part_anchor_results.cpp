/*
 * Gathers the designed anchors of one part into a flat list of entries, together with the limit
 * values of the part. CollectPartAnchorResults hands its entry list to an EntryCollector, which
 * branches on the anchor system and appends entries slot by slot, with the added anchor last.
 * Shared values are first filled into a common entry, which is then copied to each anchor of a
 * double point. For an imported element the positions are finally shifted to its insertion point,
 * so this has to follow the collecting. The design state is only read, and its results must
 * already be computed.
 */
#include "design/part_anchor_results.h"

#include "design/anchor_slot.h"
#include "design/flat_anchor_slots.h"
#include "design/pin_anchor_design.h"
#include "model/design_context.h"
#include "model/design_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The added anchor's slot number in the entries; the design slots are 1 to 4.
constexpr int kAddedSlot = 5;
constexpr int kParts = 6;

// KRT slots 1..4 are drawn in the pictures 2, 3, 4 and 6 (5 is the added anchor).
constexpr std::array<int, 5> kKrtPicture{0, 2, 3, 4, 6};

// Holds references to the state, the tables and the caller's list, so it must not outlive them.
// Collect appends the entries; Limits fills the remaining values and does not depend on the
// entries.
class EntryCollector {
public:
    EntryCollector(const DesignState& state, const DesignContext& context, std::vector<AnchorEntry>& entries)
        : in_(state.Input), r_(state.Results), krt_(state.Derived.KrtTypes), tables_(context.Tables), entries_(entries)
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
    const KrtTypeValues& krt_;
    const DesignTables& tables_;
    std::vector<AnchorEntry>& entries_;

    // Reinforcement row, inclination and text element of the added flat anchor.
    static constexpr size_t kAddedWy = 5;

    static double Degrees(double radians) { return radians / (std::numbers::pi / 180.0); }

    // The tables are read in columns 0 to 40, so a class outside that range takes the nearest end
    // column.
    size_t InsulationColumn() const { return size_t(std::clamp(r_.DesignClasses[0], 0, 40)); }

    // What the CAD program takes of a flat anchor, a sleeve anchor or a DLX
    // pin: reinforcement row `rebar` and inclination element `incline`.
    void SetBqFields(AnchorEntry& e, size_t rebar, size_t incline) const
    {
        // Each row stores the diameter at index 0 and the count at index 1.
        e.RebarCount = r_.RebarDiameterAndCount[rebar][1];
        e.RebarDiameter = r_.RebarDiameterAndCount[rebar][0];
        e.RebarLength = r_.RebarLength[rebar];
        e.Inclination = Degrees(r_.AnchorInclination[incline]);
    }

    bool Hidden(int slot) const { return in_.SlotHidden[size_t(slot)] != 0; }
    bool Rotated(int slot) const { return in_.SlotRotated[size_t(slot)] == 1; }
    // Slots 1 and 2 lie along the panel unless turned, slots 3 and 4 across.
    float SlotTurn(int slot) const
    {
        // The turn is 90 degrees when exactly one of "turned" and "across" holds: slot 1 unturned
        // gives 0, slot 3 unturned gives 90, slot 3 turned gives 0 again.
        const bool across = slot >= 3;
        return Rotated(slot) != across ? 90.0f : 0.0f;
    }

    static std::array<float, 2> SlotXY(const DesignResults& r, int slot) { return FlatAnchorSlotXY(r, slot); }

    // An entry of `slot`; the values not given are those of `base`.
    AnchorEntry& Add(int slot, const QString& designation, float utilisation, std::array<float, 2> xy, float turn,
                     const AnchorEntry& base = {})
    {
        // The returned reference points into the vector and is valid only until the next entry is
        // added, so callers finish one entry before they add another.
        AnchorEntry& e = entries_.emplace_back(base);
        e.Designation = designation;
        e.Utilisation = utilisation;
        e.X = xy[0];
        e.Y = xy[1];
        e.Turn = turn;
        e.Slot = slot;
        return e;
    }

    // The anchors of one point: one at `xy`, or for a double point two,
    // half a spacing before and after it. `common` carries the values the
    // entries share.
    void AddPoint(const AnchorEntry& common, int slot, const QString& designation, float utilisation,
                  std::array<float, 2> xy, float turn, bool pair, float half, bool alongX)
    {
        // A double point yields two entries that share slot, designation and utilisation and
        // differ only in position.
        const PointAnchorPositions at = PointAnchors(xy, pair, half, alongX);
        for (int k = 0; k < at.Count; ++k)
            Add(slot, designation, utilisation, at.XY[size_t(k)], turn, common);
    }

    // ---- BQ-WY ----

    void AddFlatGroup(int slot)
    {
        const float size = r_.AnchorGroupSize[size_t(slot)];
        // The group size is stored as a float. A size of 0 gives no entry, 1 gives one at the slot
        // position, and 2 gives two entries; with a spacing of 30 these lie 15 before and after
        // it.
        const int count = std::clamp(int(std::floor(size)), 0, 2);
        const float half = size == 2.0f ? in_.AnchorPairSpacing / 2 : 0.0f;
        const float turn = SlotTurn(slot);
        const FlatAnchorSlotElements el = FlatAnchorSlotElementsOf(slot);
        AnchorEntry common;
        // Article and part numbers lie one element higher than the reinforcement rows, so row 0
        // belongs to number 1, as for the sleeve anchor.
        common.Article = r_.ArticleNumbers[el.Anchor + 1];
        common.EbtNumber = r_.PartNumbers[el.Anchor + 1];
        common.Step = float(r_.SlotSpacingStep[el.Step]);
        common.EmbedmentVs = in_.FlatAnchorEmbedmentPreset;
        common.LoadShare = FlatAnchorSlotShare(r_, slot);
        SetBqFields(common, el.Anchor, el.Anchor);
        if (count > 0)
            AddPoint(common, slot, r_.FlatAnchorDesignation[size_t(slot)],
                     r_.FlatAnchorResults.maxWYInteraktion[size_t(slot)], SlotXY(r_, slot), turn, count == 2, half,
                     turn == 0.0f);
    }

    // A DLX pin at `slot`: its load-bearing embedment and inclination
    // element differ between the systems.
    void AddDlxPin(int slot, float embedmentTs, size_t incline)
    {
        // DLX texts and embedments are common to all pins; only the utilisation, position, step
        // and load share are taken per slot. The reinforcement is read from row 5, the one the
        // added flat anchor uses too.
        AnchorEntry& e = Add(slot, r_.DlxTexts[2], r_.DlxInteraction[size_t(slot)], SlotXY(r_, slot), SlotTurn(slot));
        e.Article = r_.DlxTexts[0];
        e.EbtNumber = r_.DlxTexts[1];
        e.Step = float(PinAnchorPointStep(r_, slot));
        e.EmbedmentVs = r_.DlxEmbedment[0];
        e.EmbedmentTs = embedmentTs;
        e.LoadShare = FlatAnchorSlotShare(r_, slot);
        SetBqFields(e, kAddedWy, incline);
    }

    void CollectBqWy()
    {
        // The arrangement decides what the slots mean. Slot 1 is the sleeve anchor or, in WY-WY, a
        // flat group. The torsion anchor is slot 2 outside WY-WY and slot 3 within it, and slot 4
        // is used in WY-WY only.
        const bool wyWy = in_.AnchorArrangement == ArrangementCode::WyWy;
        if (!Hidden(1)) {
            if (wyWy)
                AddFlatGroup(1);
            else
                AddSleeveAnchor();
        }
        // In WY-WY slot 2 is the second load-bearing anchor, so it is listed whatever the torsion
        // mode; otherwise mode 1 is what makes it a flat torsion anchor.
        if ((in_.TorsionAnchorMode == 1 || wyWy) && !Hidden(2))
            AddFlatGroup(2);
        if (in_.TorsionAnchorMode == 2 && !wyWy)
            AddDlxPin(2, 0, kAddedWy);
        if (wyWy) {
            if (in_.TorsionAnchorMode == 1) {
                if (!Hidden(3))
                    AddFlatGroup(3);
            } else {
                AddDlxPin(3, 0, kAddedWy);
            }
            if (!Hidden(4) && in_.FourthAnchorActive == 1)
                AddFlatGroup(4);
        }
        if (in_.AddedAnchorActive == 1 && in_.AddedAnchorKind == 0) {
            // The added anchor carries -1 in place of a utilisation, and its step and load share
            // keep the defaults of AnchorEntry.
            AnchorEntry& e = Add(kAddedSlot, r_.FlatAnchorDesignation[5], -1, in_.AddedAnchorXY, in_.AddedAnchorAngle);
            e.Article = r_.ArticleNumbers[kAddedWy + 1];
            e.EbtNumber = r_.PartNumbers[kAddedWy + 1];
            e.EmbedmentVs = in_.FlatAnchorEmbedmentPreset;
            SetBqFields(e, kAddedWy, kAddedWy);
        }
    }

    void AddSleeveAnchor()
    {
        // The designation comes from element 13 of the article numbers, while the article itself
        // is element 1. The sleeve anchor is entered with a turn of 0 and does not look at
        // SlotRotated.
        AnchorEntry& e = Add(1, r_.ArticleNumbers[13], r_.SleeveAnchorResults[6], r_.SleeveAnchorXY, 0);
        e.Article = r_.ArticleNumbers[1];
        e.EbtNumber = r_.PartNumbers[1];
        e.EmbedmentVs = in_.FlatAnchorEmbedmentPreset;
        e.LoadShare = r_.SleeveAnchorShare;
        SetBqFields(e, 0, 0);
    }

    // ---- KRT ----

    int KrtType() const { return r_.KrtType >= 1 && r_.KrtType <= kKrtTypeCount ? r_.KrtType : 0; }

    int KrtCount(int slot, int type) const
    {
        // The counts are stored by picture, not by slot, so slot 4 reads picture 6.
        return r_.KrtCountInImage[size_t(kKrtPicture[size_t(slot)])][size_t(type)];
    }

    // The values every KRT entry of type `type` carries; the four
    // reinforcement fields hold the R and S bars of the type.
    AnchorEntry KrtCommon(int type) const
    {
        const size_t t = size_t(type);
        AnchorEntry e;
        e.EmbedmentVs = in_.KrtEmbedmentVs[t];
        e.EmbedmentTs = in_.KrtEmbedmentTs[t];
        e.RebarCount = krt_.Rds[t];
        // The field is an integer and the fraction is cut off: 8.9 becomes 8.
        e.RebarDiameter = int(std::trunc(krt_.Rlg[t]));
        e.RebarLength = float(krt_.Sds[t]);
        e.Inclination = double(krt_.Slg[t]);
        return e;
    }

    void AddKrtBearing(int slot, int type)
    {
        // Only a count of exactly 2 makes a double point; any other count still yields one entry.
        const int count = KrtCount(slot, type) == 2 ? 2 : 1;
        AnchorEntry common = KrtCommon(type);
        common.Article = r_.KrtTexts.BearingArticle;
        common.EbtNumber = r_.KrtTexts.BearingPartName;
        common.Step = float(r_.KrtDistanceClass[size_t(slot)][size_t(type)]);
        common.LoadShare = FlatAnchorSlotShare(r_, slot);
        // A Kind1 value is taken as it stands, a Kind2 value is multiplied by the anchors of the
        // point: 12.5 with two anchors gives 25. Both entries of a double point carry this value
        // for the whole point.
        common.Resistance = r_.KrtKind == 1 ? r_.KrtBearingShear.Kind1[size_t(type)]
                                            : float(KrtCount(slot, type)) * r_.KrtBearingShear.Kind2[size_t(type)];
        // The designation is cut to its first 12 characters. Slots 1 and 2 spread a pair along x,
        // slots 3 and 4 across it.
        AddPoint(common, slot, r_.KrtTexts.Bearing[size_t(type)].left(12), r_.KrtInteraction[size_t(slot)],
                 SlotXY(r_, slot), SlotTurn(slot), count == 2, in_.KrtSpacing / 2, slot <= 2);
    }

    void AddKrtTorsion(int type)
    {
        // The anchors per point are counted for the load-bearing slots only:
        // slot 3 of a panel that is not turned holds no count, and its
        // torsion anchor is one anchor (it was chosen as one).
        const int count = std::max(KrtCount(3, type), 1);
        // The resistance follows the same rule as for the bearing anchors, but with the count
        // raised to at least 1, so a missing count does not turn a Kind2 value into zero.
        const float resistance = r_.KrtTorsionKind == 1 ? r_.KrtTorsionShear.Kind1[size_t(type)]
                                                        : float(count) * r_.KrtTorsionShear.Kind2[size_t(type)];
        // No resistance means no utilisation to show, not an infinite one.
        const float utilisation =
            resistance != 0 ? r_.KrtTorsionShare / resistance : std::numeric_limits<float>::quiet_NaN();
        AnchorEntry common = KrtCommon(type);
        common.Article = r_.KrtTexts.TorsionArticle;
        common.EbtNumber = r_.KrtTexts.TorsionPartName;
        common.Step = float(r_.KrtDistanceClass[3][size_t(type)]);
        common.LoadShare = FlatAnchorSlotShare(r_, 3);
        common.Resistance = resistance;
        // The pair flag is false, so there is one entry even when the count above is larger; the
        // count enters through the resistance only.
        AddPoint(common, 3, r_.KrtTexts.Torsion[size_t(type)].left(12), utilisation, SlotXY(r_, 3), SlotTurn(3), false,
                 0, false);
    }

    void CollectKrt()
    {
        const int type = KrtType();
        AddKrtBearing(1, type);
        AddKrtBearing(2, type);
        // In a turned panel slot 3 is a load-bearing anchor like slots 1 and 2. Otherwise it is
        // the torsion anchor, a DLX pin in mode 2 and a KRT anchor in the other modes.
        if (in_.TurnPanel != 0)
            AddKrtBearing(3, type);
        else if (in_.TorsionAnchorMode == 2)
            AddDlxPin(3, r_.DlxEmbedment[1], kAddedWy);
        else
            AddKrtTorsion(type);
        if (in_.FourthAnchorActive == 1)
            AddKrtBearing(4, type);
        const int kind = in_.AddedAnchorKind;
        // Kind 0 is the flat anchor handled in CollectBqWy; kinds 1 and 2 also serve as indices
        // into the added texts and select the resistance table.
        if (in_.AddedAnchorActive == 1 && (kind == 1 || kind == 2)) {
            AnchorEntry& e = Add(kAddedSlot, r_.KrtTexts.AddedDesignation[size_t(kind)], -1, in_.AddedAnchorXY,
                                 in_.AddedAnchorAngle);
            // Only the embedments, reinforcement and inclination are taken over from the common
            // values, because Add has already set designation, position and turn in this entry.
            const AnchorEntry common = KrtCommon(type);
            e.EmbedmentVs = common.EmbedmentVs;
            e.EmbedmentTs = common.EmbedmentTs;
            e.RebarCount = common.RebarCount;
            e.RebarDiameter = common.RebarDiameter;
            e.RebarLength = common.RebarLength;
            e.Inclination = common.Inclination;
            e.Article = r_.KrtTexts.AddedArticle[size_t(kind)];
            e.EbtNumber = r_.KrtTexts.AddedPartName[size_t(kind)];
            const auto& v = kind == 1 ? tables_.KrtVTable1 : tables_.KrtVTable2;
            e.Resistance = v[size_t(type)][InsulationColumn()];
        }
    }

public:
    // The limit values and the KRT sizes of the part.
    void Limits(PartAnchorResults& out) const
    {
        const size_t i = InsulationColumn();
        // The next value is that of the following insulation column. In the last column, 40, both
        // limits come from the same entry.
        const size_t next = std::min<size_t>(i + 1, 40);
        switch (in_.AnchorSystem) {
        case AnchorSystemCode::BqWy:
            // For this system both limits were already worked out by the design, so no table is
            // read.
            out.LimitValue = r_.AnchorEValue[0];
            out.LimitValueNext = r_.AnchorEValue[1];
            break;
        case AnchorSystemCode::Krt: {
            // A type outside the valid range becomes 0, which reads the tables at row 0 instead of
            // beyond their end.
            const size_t t = size_t(KrtType());
            out.LimitValue = tables_.KrtFTable[t][i];
            out.LimitValueNext = tables_.KrtFTable[t][next];
            // Only KRT sets the spacing, width and length; for the other systems they keep the
            // defaults of PartAnchorResults.
            out.AnchorSpacing = in_.KrtSpacing;
            out.AnchorWidth = tables_.KrtTypeDimensions.N[t];
            out.AnchorLength = r_.KrtLength;
            break;
        }
        case AnchorSystemCode::Dlx: {
            const ConcreteTableSet& set = tables_.ForKind(in_.LightweightConcrete);
            // The index picks one of four diameter columns in the table set of the concrete kind,
            // and a value outside 0..3 takes the nearest one.
            const size_t d = size_t(std::clamp(in_.DlxDiameterIndex, 0, 3));
            out.LimitValue = set.DlxEmaxTable[i][d];
            out.LimitValueNext = set.DlxEmaxTable[next][d];
            break;
        }
        }
    }

private:
    // ---- DLX ----

    void CollectDlx()
    {
        // Slots 1 to 3 are listed in every case, slot 4 only when it is active. The inclination
        // comes from element 1 here, whereas the pins in the other two systems use element 5.
        const int last = in_.FourthAnchorActive == 1 ? 4 : 3;
        for (int slot = 1; slot <= last; ++slot)
            AddDlxPin(slot, 0, 1);
    }
};

}  // namespace

PartAnchorResults CollectPartAnchorResults(const DesignState& state, const DesignContext& context)
{
    PartAnchorResults results;
    // CadImportState[1] counts from 0 and the part from 1: 0 gives part 1, and 5 or more gives
    // part 6. Without an import the part keeps its default.
    const ViewState& v = state.View;
    // The element of an import the design works on.
    if (v.Cad3DImportActive == 1 || v.CadImportState[4] == 1)
        results.Part = std::clamp(v.CadImportState[1] + 1, 1, kParts);
    results.System = state.Input.AnchorSystem;
    // The collector writes straight into results.Entries, so results has to exist before it and
    // stay in place while it works.
    EntryCollector collector(state, context, results.Entries);
    collector.Collect();
    collector.Limits(results);
    // Positions of an imported element are taken from its main insertion point.
    if (v.Cad3DImportActive == 1 || v.CadImportState[4] == 1) {
        // The shift applies to every entry, the added anchor included: with the insertion point at
        // x = 100 an anchor at 340 is reported at 240. It must run only once per list.
        const Point2F origin = state.Derived.Import.MainInsertionPoint;
        for (AnchorEntry& e : results.Entries) {
            e.X -= origin.x;
            e.Y -= origin.y;
        }
    }
    return results;
}
