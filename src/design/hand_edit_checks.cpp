#include "design/hand_edit_checks.h"

#include "base/message_texts.h"
#include "base/number_format.h"
#include "design/anchor_editing.h"
#include "design/anchor_placement.h"
#include "design/anchor_slot.h"
#include "design/anchor_spacing.h"
#include "design/forms/anchor_dialogs.h"
#include "design/part_anchor_results.h"
#include "input/opening_records.h"
#include "input/sketch_moves.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/length_units.h"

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

// The number the strip and the picture give the anchor of `slot`.
int ShownNumber(const DesignState& s, int slot)
{
    const std::vector<int> shown = ShownSlots(s);
    const auto at = std::find(shown.begin(), shown.end(), slot);
    return at == shown.end() ? slot : int(at - shown.begin()) + 1;
}

// A length as the user reads it: the display unit's number and name.
QString ShownLength(const DesignState& s, float cm)
{
    return FormatLength(s.Input, cm) + QLatin1Char(' ') + LengthUnitName(s.Input.LengthUnit);
}

// The note that the end of an edit replaced a coordinate of the added
// anchor; empty while it does not stand where that end lined it up, or no
// longer on the line (an anchor it lines up with moved since).
QString LinedUpNote(const DesignState& s)
{
    const PositionInput& in = s.Input;
    const std::array<float, 2>& from = s.View.AddedAnchorProposedXY;
    const std::array<float, 2>& to = s.View.AddedAnchorAlignedXY;
    if (in.AddedAnchorActive != 1 || in.AddedAnchorXY != to || from == to || AlignedAddedAnchorXY(in, s.Results) != to)
        return {};
    const AddedAnchorLine line = AddedAnchorLineOf(in);
    if (line.Axis < 0 || from[size_t(1 - line.Axis)] != to[size_t(1 - line.Axis)])
        return {};
    const auto axis = size_t(line.Axis);
    return Message(MessageText::AddedAnchorLinedUp, s.View.LanguageFlag)
        .arg(ShownNumber(s, kAddedAnchorSlot))
        .arg(ShownNumber(s, line.Slot))
        .arg(axis == 0 ? QStringLiteral("X") : QStringLiteral("Y"), ShownLength(s, to[axis]),
             ShownLength(s, from[axis]));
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
    const PositionInput& in = s.Input;
    const auto admissible = [&in](int step) { return step < kNoAdmissibleClass && step <= in.MaxDistanceClass; };
    SpacingVerdict v;
    v.Distance = r.AnchorMaxDistanceBearing;
    v.Limit = r.AnchorDistanceLimit[0];
    // Pins as the torsion anchor of an unturned KRT or WY-WY panel: the
    // torsion row (WY2 to the load-bearing pair) is the pins', measured
    // against their limit (the DLX table); the other rows keep the
    // system's own.
    const bool pinTorsion = in.AnchorSystem != AnchorSystemCode::Dlx && in.TorsionAnchorMode == 2 &&
                            in.TurnPanel == 0 && in.AnchorArrangement == ArrangementCode::WyWy;
    const int t = r.KrtType;
    const bool krtType = t >= 1 && t <= kKrtTypeCount;
    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt:
        if (pinTorsion)
            v.Step = krtType ? std::max({r.KrtDistanceClass[1][size_t(t)], r.KrtDistanceClass[2][size_t(t)],
                                         r.KrtDistanceClass[4][size_t(t)], 0})
                             : 0;
        else
            v.Step = r.KrtMaxDistanceClass;
        break;
    case AnchorSystemCode::BqWy:
        if (pinTorsion)
            v.Step = std::max({r.SlotSpacingStep[0], r.SlotSpacingStep[1], r.SlotSpacingStep[3], 0});
        else
            v.Step = r.BqWyMaxSpacingStep;
        break;
    case AnchorSystemCode::Dlx: v.Step = r.DlxSlotSpacingStep[4]; break;
    }
    v.Admissible = admissible(v.Step);
    if (pinTorsion) {
        // The torsion row (row 3 of the steps) names the verdict when it is
        // the worse one: not admissible where the bearing rows are, or a
        // larger step.
        const int torsionStep = r.DlxSlotSpacingStep[2];
        const bool torsionAdmissible = admissible(torsionStep);
        if ((v.Admissible && !torsionAdmissible) || (v.Admissible == torsionAdmissible && torsionStep > v.Step)) {
            v.Distance = r.AnchorMaxDistanceTorsion;
            v.Limit = r.AnchorDistanceLimit[1];
            v.Step = torsionStep;
            v.Admissible = torsionAdmissible;
        }
    }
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
    if (const QString linedUp = LinedUpNote(s); !linedUp.isEmpty())
        notes.push_back(linedUp);
    for (int slot : AnchorsInOpenings(s))
        notes.push_back(text(MessageText::AnchorInOpening).arg(ShownNumber(s, slot)));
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

AddedAnchorPlace CheckAddedAnchorPlace(const DesignState& s)
{
    AddedAnchorPlace place;
    place.Aligned = AlignedAddedAnchorXY(s.Input, s.Results);
    place.LineSlot = AddedAnchorLineOf(s.Input).Slot;
    if (s.Input.AddedAnchorActive != 1 || Imported(s))
        return place;
    if (!InsideFacingOutline(s.Derived, place.Aligned))
        place.Fault = AddedAnchorFault::OutsideFacing;
    else if (InsideOpening(s, place.Aligned))
        place.Fault = AddedAnchorFault::InOpening;
    return place;
}

QString AddedAnchorRefusal(const DesignState& s, const AddedAnchorPlace& place)
{
    const int language = s.View.LanguageFlag;
    const bool opening = place.Fault == AddedAnchorFault::InOpening;
    // Without a line the anchor stands where it was entered.
    if (place.LineSlot == 0)
        return Message(opening ? MessageText::AddedAnchorInOpening : MessageText::AddedAnchorOutside, language);
    return Message(opening ? MessageText::AddedAnchorAlignedInOpening : MessageText::AddedAnchorAlignedOutside,
                   language)
        .arg(QString::number(ShownNumber(s, place.LineSlot)), ShownLength(s, place.Aligned[0]),
             ShownLength(s, place.Aligned[1]));
}

bool AddedAnchorEditRefused(const DesignState& before, const DesignState& after, bool typed)
{
    const AddedAnchorPlace now = CheckAddedAnchorPlace(after);
    if (now.Fault == AddedAnchorFault::None)
        return false;
    const AddedAnchorPlace was = CheckAddedAnchorPlace(before);
    // A step may lead out of a fault that was there before (a turn, an
    // opening entered since): only one that brings the fault is refused.
    if (was.Fault == AddedAnchorFault::None)
        return true;
    return typed && now.Aligned != was.Aligned;
}

void LineUpAnchorsAtEditEnd(DesignState& s)
{
    const std::array<float, 2> proposed = s.Input.AddedAnchorXY;
    AlignAnchorsAtEditEnd(s.Input, s.Results, s.View);
    if (s.Input.AddedAnchorActive == 1 && s.Input.AddedAnchorXY != proposed) {
        s.View.AddedAnchorProposedXY = proposed;
        s.View.AddedAnchorAlignedXY = s.Input.AddedAnchorXY;
    }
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
