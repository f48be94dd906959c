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
// one step; the step keeps the name of its last change. Changes made while
// an Unrecorded guard lives take no step: a calculation and the redraw of
// its result are no edits of the user. What they left becomes a step of
// its own when the next edit begins, so that undoing that edit goes back
// to what was on the screen (the calculated result), not to before the
// calculation.
class UndoRing : public QObject {
    Q_OBJECT
public:
    UndoRing(PositionDocument& document, const DesignContext& context, PositionFileControls& controls,
             std::function<Prompts&()> prompts, QObject* parent);
    ~UndoRing() override;

    class Unrecorded {
    public:
        explicit Unrecorded(UndoRing& ring) : ring_(&ring) { ++ring_->paused_; }
        Unrecorded(Unrecorded&& other) noexcept : ring_(other.ring_) { other.ring_ = nullptr; }
        Unrecorded(const Unrecorded&) = delete;
        Unrecorded& operator=(const Unrecorded&) = delete;
        Unrecorded& operator=(Unrecorded&&) = delete;
        ~Unrecorded()
        {
            if (ring_)
                --ring_->paused_;
        }

    private:
        UndoRing* ring_;
    };
    [[nodiscard]] Unrecorded Pause() { return Unrecorded(*this); }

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

    PositionDocument& document_;
    const DesignContext& context_;
    PositionFileControls& controls_;
    std::function<Prompts&()> prompts_;
    std::array<QString, kUndoSlots + 1> names_;  // the change that left each slot's snapshot
    QString pendingName_;
    bool pending_ = false;
    int paused_ = 0;
    // The position changed without a step since the last snapshot; the
    // name of the first such change.
    bool unrecorded_ = false;
    QString unrecordedName_;
    // Steps kept behind and ahead of the current one: at most the ring's
    // size less one behind, none ahead after a new step.
    int backSteps_ = 0;
    int forwardSteps_ = 0;
};
