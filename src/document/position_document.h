#pragma once

#include "model/design_state.h"

#include <QObject>

#include <functional>
#include <memory>

// The one owner of the current position. Every change goes through it: a
// change of the position's input is applied, the geometry derived from it
// is rebuilt, the undo snapshot is taken and the views are told through
// `changed`. View settings (language, colours, step width, switches) change
// without a snapshot or a geometry pass. A dialog edits a copy of the
// state and hands it back with Commit on OK.
class PositionDocument : public QObject {
    Q_OBJECT
public:
    explicit PositionDocument(QObject* parent = nullptr);
    ~PositionDocument() override;

    const DesignState& State() const { return *state_; }

    // A change of what the user entered for the position.
    void ApplyInput(const std::function<void(DesignState&)>& change);
    // A change of the view or the session only.
    void ApplyView(const std::function<void(DesignState&)>& change);
    // A dialog's edited copy replaces the state; input changes are handled
    // as by ApplyInput.
    void Commit(const DesignState& edited);
    // Another position (or an undo snapshot) takes the place of the current
    // one: `load` fills the state, the geometry is rebuilt and the views are
    // told. With `snapshot` the loaded state becomes the first step of the
    // undo ring; a snapshot being restored passes false.
    void Replace(const std::function<void(DesignState&)>& load, bool snapshot);

    // Where the undo snapshots go; none by default.
    void SetSnapshotWriter(std::function<void(const DesignState&)> writer) { snapshotWriter_ = std::move(writer); }

    // The main window's own bookkeeping (start-up, layout pixels, the
    // close): changes nothing of the position and tells nobody.
    DesignState& StateForWindow() { return *state_; }

signals:
    void changed();

private:
    void FinishInputChange();

    std::unique_ptr<DesignState> state_;
    std::function<void(const DesignState&)> snapshotWriter_;
};
