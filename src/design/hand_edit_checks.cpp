#include "design/hand_edit_checks.h"

#include "base/message_texts.h"
#include "base/number_format.h"
#include "design/anchor_editing.h"
#include "design/anchor_placement.h"
#include "design/anchor_slot.h"
#include "design/anchor_spacing.h"
#include "design/part_anchor_results.h"
#include "input/opening_records.h"
#include "input/sketch_moves.h"
#include "model/design_context.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

// The slots the result view shows, in its order.
std::vector<int> ShownSlots(const DesignState& s)
{
    std::vector<int> shown = {1, 2};
    if (s.Input.AnchorArrangement == ArrangementCode::WyWy) {
        shown.push_back(3);
        if (s.Input.FourthAnchorActive == 1)
            shown.push_back(4);
    }
    if (s.Input.AddedAnchorActive == 1)
        shown.push_back(kAddedAnchorSlot);
    return shown;
}

bool Imported(const DesignState& s)
{
    return s.View.CadImportState[0] != 0;
}

}  // namespace

DesignedLayout CaptureDesignedLayout(const DesignState& s, const DesignContext& context)
{
    DesignedLayout out;
    out.Valid = true;
    auto& n = out.Numbers;
    const PositionInput& in = s.Input;
    n.push_back(float(in.AnchorSystem));
    n.push_back(float(in.AnchorArrangement));
    for (int slot : ShownSlots(s)) {
        const auto* xy = AnchorDesignXY(s, slot);
        n.push_back(float(slot));
        n.push_back(xy ? (*xy)[0] : 0.0f);
        n.push_back(xy ? (*xy)[1] : 0.0f);
        if (slot <= 4) {
            n.push_back(float(in.SlotRotated[size_t(slot)]));
            n.push_back(float(in.SlotHidden[size_t(slot)]));
        }
    }
    if (in.AddedAnchorActive == 1) {
        n.push_back(float(in.AddedAnchorAngle));
        n.push_back(float(in.AddedAnchorKind));
        n.push_back(float(in.AddedAnchorLength));
    }
    // A pin counts as there or not; the sign an anchor gives a covered
    // pin is the drawing's.
    const PinGrid& grid = s.Results.Pins;
    const int rows = std::clamp(in.PinGridSize[0], 0, kMaxPinRows);
    const int columns = std::clamp(in.PinGridSize[1], 0, kMaxPinColumns);
    n.push_back(float(rows));
    n.push_back(float(columns));
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            n.push_back(grid.X[size_t(i)][size_t(j)]);
            n.push_back(grid.Y[size_t(i)][size_t(j)]);
            n.push_back(grid.State[size_t(i)][size_t(j)] != 0 ? 1.0f : 0.0f);
        }
    }
    const SinglePins& singles = s.Results.Singles;
    const int count = std::clamp(singles.SinglePinCount, 0, kMaxSinglePins);
    n.push_back(float(count));
    for (int k = 1; k <= count; ++k) {
        n.push_back(singles.X[size_t(k)]);
        n.push_back(singles.Y[size_t(k)]);
        n.push_back(singles.State[size_t(k)] != 0 ? 1.0f : 0.0f);
    }
    // The figures: an undo step may bring back places of one run with the
    // figures of another.
    for (const AnchorEntry& e : CollectPartAnchorResults(s, context).Entries) {
        out.Texts.push_back(e.Designation);
        n.push_back(e.Utilisation);
    }
    for (float f : s.Results.PinDesignForce)
        n.push_back(f);
    return out;
}

DesignedLayout NoteDesignedLayout(const DesignState& s, const DesignContext& context)
{
    return Imported(s) ? DesignedLayout{} : CaptureDesignedLayout(s, context);
}

bool FiguresOutOfDate(const DesignState& s, const DesignContext& context, const DesignedLayout* designed)
{
    if (designed == nullptr || !designed->Valid || Imported(s))
        return false;
    return !(CaptureDesignedLayout(s, context) == *designed);
}

bool InsideOpening(const DesignState& s, const std::array<float, 2>& xy)
{
    return AnchorNearOpening(s.Input, s.Derived, 0, 0, xy[0], xy[1], 0.0f);
}

std::vector<int> AnchorsInOpenings(const DesignState& s)
{
    std::vector<int> inside;
    if (Imported(s))
        return inside;
    for (int slot : ShownSlots(s)) {
        if (slot <= 4 && s.Input.SlotHidden[size_t(slot)] == 1)
            continue;
        const auto* xy = AnchorDesignXY(s, slot);
        if (xy && InsideOpening(s, *xy))
            inside.push_back(slot);
    }
    return inside;
}

SpacingVerdict CheckSpacingAsPlaced(const DesignState& state, const DesignContext& context)
{
    // Measured on a copy: the figures shown keep the steps they were
    // designed with.
    DesignState s = state;
    MeasureAnchorSpacing(s, context.Tables);
    const DesignResults& r = s.Results;
    SpacingVerdict v;
    v.Distance = r.AnchorMaxDistanceBearing;
    v.Limit = r.AnchorDistanceLimit[0];
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: v.Step = r.KrtMaxDistanceClass; break;
    case AnchorSystemCode::BqWy: v.Step = r.BqWyMaxSpacingStep; break;
    case AnchorSystemCode::Dlx: v.Step = r.DlxSlotSpacingStep[4]; break;
    }
    v.Admissible = v.Step < kNoAdmissibleClass && v.Step <= s.Input.MaxDistanceClass;
    return v;
}

std::vector<QString> HandEditNotes(const DesignState& s, const DesignContext& context, const DesignedLayout* designed)
{
    std::vector<QString> notes;
    if (Imported(s))
        return notes;
    const int language = s.View.LanguageFlag;
    const auto text = [language](MessageText t) { return Message(t, language); };
    if (FiguresOutOfDate(s, context, designed))
        notes.push_back(text(MessageText::FiguresOutOfDate));
    for (int slot : AnchorsInOpenings(s)) {
        // The number the strip and the picture give the anchor.
        const std::vector<int> shown = ShownSlots(s);
        const auto at = std::find(shown.begin(), shown.end(), slot);
        notes.push_back(text(MessageText::AnchorInOpening).arg(int(at - shown.begin()) + 1));
    }
    const SpacingVerdict v = CheckSpacingAsPlaced(s, context);
    if (v.Step > 0 && v.Limit > 0 && v.Limit < kNoDistanceLimit) {
        const QString distance = FormatFixed(v.Distance, 15, 1);
        const QString limit = FormatFixed(v.Limit, 15, 1);
        notes.push_back(v.Admissible ? text(MessageText::SpacingStep).arg(distance, limit, QString::number(v.Step))
                                     : text(MessageText::SpacingNotAdmissible).arg(distance, limit));
    }
    return notes;
}

bool AnchorsInOnePoint(const DesignState& s)
{
    const auto* a = AnchorDesignXY(s, 1);
    const auto* b = AnchorDesignXY(s, 2);
    return a && b && (*a)[0] == (*b)[0] && (*a)[1] == (*b)[1];
}

bool TurnPutsAnchorsInOnePoint(const DesignState& state, int activeSlot)
{
    // Only what the turn brings about: a pair on one point already (no
    // design yet) is left to the recalculation's check.
    DesignState before = state;
    AlignAnchorsAtEditEnd(before.Input, before.Results, before.View);
    if (AnchorsInOnePoint(before))
        return false;
    DesignState s = state;
    if (TurnAnchors(s.Input, activeSlot).empty())
        return false;
    AlignAnchorsAtEditEnd(s.Input, s.Results, s.View);
    return AnchorsInOnePoint(s);
}

int AnchorTurnedOutOfFacingLayer(const DesignState& state, const DesignContext& context, int activeSlot)
{
    if (Imported(state))
        return 0;
    DesignState s = state;
    if (TurnAnchors(s.Input, activeSlot).empty())
        return 0;
    EndAnchorEditMode(s, context.Tables);
    const std::vector<int> shown = ShownSlots(s);
    for (size_t i = 0; i < shown.size(); ++i) {
        const int slot = shown[i];
        if (slot > 4 || s.Input.SlotHidden[size_t(slot)] == 1)
            continue;
        if (InsideFacingLayer(state, *AnchorDesignXY(state, slot)) && !InsideFacingLayer(s, *AnchorDesignXY(s, slot)))
            return int(i) + 1;
    }
    return 0;
}
