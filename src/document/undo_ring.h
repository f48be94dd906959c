#pragma once

#include "document/project_commands.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class PositionDocument;
class PositionFileControls;
class Prompts;
struct DesignContext;

// The undo ring of the position document: every committed change of the position
// leaves a snapshot, written once the change is on the screen (a large
// panel takes a few frames to write), so several changes before that make
// one step; the step keeps the name of its last change. Two kinds of
// change take no step of their own:
// - a command that is no edit of the user (a calculation, going back to
//   the input, the lock): what it left becomes a step when the next edit
//   begins, named after the first such command, so that undoing that edit
//   goes back to what was on the screen (the calculated result), not to
//   before the calculation;
// - a redraw (what a view settles from the state it shows): it belongs to
//   the step shown, whose snapshot takes it in when the next edit begins,
//   so that a redraw never takes a place in the ring.
class UndoRing : public QObject {
    Q_OBJECT
public:
    UndoRing(PositionDocument& document, const DesignContext& context, PositionFileControls& controls,
             std::function<Prompts&()> prompts, QObject* parent);
    ~UndoRing() override;

    class Unrecorded {
    public:
        Unrecorded(UndoRing& ring, bool redraw) : ring_(&ring), redraw_(redraw) { ++ring_->Counter(redraw_); }
        Unrecorded(Unrecorded&& other) noexcept : ring_(other.ring_), redraw_(other.redraw_) { other.ring_ = nullptr; }
        Unrecorded(const Unrecorded&) = delete;
        Unrecorded& operator=(const Unrecorded&) = delete;
        Unrecorded& operator=(Unrecorded&&) = delete;
        ~Unrecorded()
        {
            if (ring_)
                --ring_->Counter(redraw_);
        }

    private:
        UndoRing* ring_;
        bool redraw_;
    };
    // Changes of a command that takes no step: the next edit keeps them.
    [[nodiscard]] Unrecorded Pause() { return Unrecorded(*this, false); }
    // Changes of a redraw: part of the step shown.
    [[nodiscard]] Unrecorded Redraw() { return Unrecorded(*this, true); }

    // Writes the snapshot of the changes made since the last one.
    void TakeSnapshotNow();
    // Makes the position as it is now a step of the ring, named `name`,
    // unless it is the ring's current step already: what a command that
    // takes no step left (a calculation's result) is then what the next
    // edit goes back to.
    void KeepCurrentState(const QString& name);
    // One step back or forward; true when a snapshot was loaded. Nothing
    // beyond the oldest step kept or the newest one: the ring of snapshots
    // does not wrap around to the other end.
    bool Step(bool back);
    // Whether there is a step to go back to or forward to.
    bool CanStep(bool back) const;

    // The name of the step a move back or forward would take back or
    // bring again, in the session language; empty when it has none.
    QString BackStepName(int language) const;
    QString ForwardStepName(int language) const;

signals:
    // A step was written or the ring moved.
    void stepsChanged();

private:
    void ChangeCommitted(const QString& name);
    void ChangeStarting();
    // Writes the position as it is now into the current step's snapshot,
    // without a new step: what redraws settled since it was written.
    void RefreshCurrentStep();
    int& Counter(bool redraw) { return redraw ? redrawing_ : paused_; }

    PositionDocument& document_;
    const DesignContext& context_;
    PositionFileControls& controls_;
    std::function<Prompts&()> prompts_;
    std::array<QString, kUndoSlots + 1> names_;  // the change that left each slot's snapshot
    QString pendingName_;
    bool pending_ = false;
    int paused_ = 0;
    int redrawing_ = 0;
    // A command changed the position without a step since the last
    // snapshot; the name of the first such command.
    bool unrecorded_ = false;
    QString unrecordedName_;
    // A redraw changed the position since the last snapshot.
    bool redrawn_ = false;
    // Steps kept behind and ahead of the current one: at most the ring's
    // size less one behind, none ahead after a new step.
    int backSteps_ = 0;
    int forwardSteps_ = 0;
};
