/*
 * Records committed document changes as snapshots and steps back and forward through them. A
 * commit only marks a snapshot as pending, and a zero timer writes it later, so changes made in
 * between share one step. Changes under a pause or redraw guard only set a flag, which the start
 * of the next ordinary change settles with a new step or a rewrite of the current one. Two
 * counters record how far the ring may move, because the slot index alone cannot tell old
 * snapshots from valid ones.
 */
#include "document/undo_ring.h"

#include "document/position_document.h"
#include "document/undo_steps.h"
#include "model/design_context.h"
#include "texts/message_boxes.h"

#include <QTimer>

#include <algorithm>

UndoRing::UndoRing(PositionDocument& document, const DesignContext& context, PositionFileControls& controls,
                   std::function<Prompts&()> prompts, QObject* parent)
    : QObject(parent), document_(document), context_(context), controls_(controls), prompts_(std::move(prompts))
{
    document_.SetSnapshotWriter([this](const DesignState&, const QString& name) { ChangeCommitted(name); });
    document_.SetChangeStartHandler([this] { ChangeStarting(); });
}

UndoRing::~UndoRing() = default;

void UndoRing::ChangeCommitted(const QString& name)
{
    // The pause is tested first, so a redraw inside a paused command counts as part of that
    // command.
    if (paused_ > 0) {
        if (!unrecorded_)
            unrecordedName_ = name;
        unrecorded_ = true;
        return;
    }
    if (redrawing_ > 0) {
        // A redraw right after an edit goes into that edit's snapshot.
        if (!pending_)
            redrawn_ = true;
        return;
    }
    pendingName_ = name;
    if (pending_)
        return;
    pending_ = true;
    // Runs once control returns to the event loop, and Qt drops the call if the ring is gone. If
    // TakeSnapshotNow ran earlier, the timer finds nothing pending.
    QTimer::singleShot(0, this, [this] { TakeSnapshotNow(); });
}

void UndoRing::ChangeStarting()
{
    if (paused_ > 0 || redrawing_ > 0)
        return;
    // A full step also holds what redraws settled, so the rewrite is needed only when nothing is
    // unrecorded.
    if (unrecorded_)
        KeepCurrentState(unrecordedName_);
    else if (redrawn_)
        RefreshCurrentStep();
}

void UndoRing::TakeSnapshotNow()
{
    if (!pending_)
        return;
    // Cleared before the import test and the write, so neither an import nor a failed write leaves
    // a request pending.
    pending_ = false;
    if (document_.State().View.CadImportState[0] == 1)
        return;
    ViewState& view = document_.View();
    const int before = view.UndoRingIndex;
    if (const auto taken = TakeUndoSnapshot(document_.State(), view, context_); !taken) {
        ShowErrorBox(prompts_(), context_.Messages, taken.error().ToString());
        return;
    }
    // The snapshot holds whatever changed unrecorded before it.
    unrecorded_ = false;
    redrawn_ = false;
    if (view.UndoRingIndex != before) {
        // The new step overwrites the one ahead (or, in a full ring, the
        // oldest one).
        backSteps_ = before >= 1 && before <= kUndoSlots ? std::min(backSteps_ + 1, kUndoSlots - 1) : 0;
        forwardSteps_ = 0;
        names_[size_t(view.UndoRingIndex)] = pendingName_;
        emit stepsChanged();
    }
}

void UndoRing::KeepCurrentState(const QString& name)
{
    // Flushes a pending edit first, so that it keeps its own name instead of taking this one.
    TakeSnapshotNow();
    if (paused_ > 0)
        return;
    // An unchanged position takes no step (the snapshot compares).
    pendingName_ = name;
    pending_ = true;
    TakeSnapshotNow();
}

void UndoRing::RefreshCurrentStep()
{
    redrawn_ = false;
    // A pending snapshot will hold the redraw anyway; rewriting now would put the new edit into
    // the old step.
    if (pending_ || document_.State().View.CadImportState[0] == 1)
        return;
    if (const auto written = RewriteUndoSnapshot(document_.State(), context_); !written)
        ShowErrorBox(prompts_(), context_.Messages, written.error().ToString());
}

bool UndoRing::Step(bool back)
{
    // The last change first takes its own step.
    TakeSnapshotNow();
    if (!CanStep(back))
        return false;
    Expected<UndoStepResult> step = UndoStepResult::Refused;
    document_.Replace([&](DesignState& s) { step = StepUndoRing(s, context_, controls_, back); }, false);
    if (!step) {
        ShowErrorBox(prompts_(), context_.Messages, step.error().ToString());
        return false;
    }
    if (*step == UndoStepResult::Loaded) {
        unrecorded_ = false;
        redrawn_ = false;
    }
    // The index has moved even when the slot held no snapshot, so the counters follow in both
    // cases.
    if (*step != UndoStepResult::Refused) {
        backSteps_ += back ? -1 : 1;
        forwardSteps_ += back ? 1 : -1;
    }
    if (*step != UndoStepResult::Refused)
        emit stepsChanged();
    return *step == UndoStepResult::Loaded;
}

bool UndoRing::CanStep(bool back) const
{
    // A ring reset (a new position) keeps no step.
    const int index = document_.State().View.UndoRingIndex;
    if (index < 1 || index > kUndoSlots)
        return false;
    return (back ? backSteps_ : forwardSteps_) > 0;
}

QString UndoRing::BackStepName(int language) const
{
    if (!CanStep(true))
        return {};
    const int index = document_.State().View.UndoRingIndex;
    if (index < 1 || index > kUndoSlots)
        return {};
    // Going back undoes the change that produced the current slot, so its name is the current
    // slot's.
    return StepNameForUser(names_[size_t(index)], language);
}

QString UndoRing::ForwardStepName(int language) const
{
    if (!CanStep(false))
        return {};
    const int index = document_.State().View.UndoRingIndex;
    // Going forward brings back the next slot's change: from slot 3 that is the name of slot 1.
    return StepNameForUser(names_[size_t(StepUndoIndex(index, false))], language);
}
