#pragma once

#include "input/dropped_openings.h"
#include "model/design_state.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The one owner of the current position. Every change of the position's
// input or results goes through a named transaction:
//
//     auto tx = document.Begin(tr("Anchor settings"));
//     tx.State().Input... = ...;   // the live state: views and nested dialogs see it
//     tx.Commit();                 // or tx.Abort(): everything since Begin is taken back
//
// Transactions nest: a dialog opened inside another one begins its own,
// sees the outer one's state, and its abort takes back only its own
// changes; the outer abort takes back everything. When the outermost
// transaction commits, the geometry derived from the input is rebuilt,
// one named undo step is written and the views are told once through
// `changed`. A transaction left without Commit aborts.
//
// View settings (language, colours, step width, switches, pixels) change
// through View() or ApplyView, without an undo step or a geometry pass.
class PositionDocument : public QObject {
    Q_OBJECT
public:
    class Transaction {
    public:
        Transaction(Transaction&& other) noexcept;
        Transaction& operator=(Transaction&&) = delete;
        Transaction(const Transaction&) = delete;
        ~Transaction();

        DesignState& State();
        const QString& Name() const { return name_; }
        bool Open() const { return document_ != nullptr; }
        void Commit();
        void Abort();

    private:
        friend class PositionDocument;
        Transaction(PositionDocument* document, QString name, quint64 id)
            : document_(document), name_(std::move(name)), id_(id)
        {}
        PositionDocument* document_;
        QString name_;
        quint64 id_;
    };

    explicit PositionDocument(QObject* parent = nullptr);
    ~PositionDocument() override;

    const DesignState& State() const { return *state_; }

    // Begins a transaction named for the user ("Move opening").
    [[nodiscard]] Transaction Begin(const QString& name);
    // The depth of the open transactions; 0 when none is open.
    std::size_t OpenTransactions() const { return open_.size(); }

    // One transaction around `change`, committed at once. Inside an open
    // transaction the change simply becomes part of it.
    void ApplyInput(const QString& name, const std::function<void(DesignState&)>& change);

    // The view state alone: pixels, UI flags and the session's settings.
    ViewState& View() { return state_->View; }
    // A change of the view or the session only; the views are told.
    void ApplyView(const std::function<void(ViewState&)>& change);

    // Another position (or an undo snapshot) takes the place of the current
    // one: `load` fills the state, the geometry is rebuilt and the views are
    // told. With `snapshot` the loaded state becomes the first step of the
    // undo ring; a snapshot being restored passes false. Not allowed while
    // a transaction is open.
    void Replace(const std::function<void(DesignState&)>& load, bool snapshot);

    // Where the undo steps go (the state and the step's name); none by default.
    using SnapshotWriter = std::function<void(const DesignState&, const QString& name)>;
    void SetSnapshotWriter(SnapshotWriter writer) { snapshotWriter_ = std::move(writer); }
    // Told before the first change of an outermost transaction (or of an
    // ApplyInput outside one), while the state is still as it was.
    void SetChangeStartHandler(std::function<void()> handler) { changeStartHandler_ = std::move(handler); }
    // Told, after the views, of the openings an input change left outside
    // both layers: the geometry pass took them out in the same undo step.
    void SetDroppedOpeningsHandler(std::function<void(const DroppedOpenings&)> handler)
    {
        droppedOpeningsHandler_ = std::move(handler);
    }

signals:
    void changed();

private:
    void CommitLevel(quint64 id);
    void AbortLevel(quint64 id);
    // The index of the open level `id`, or -1 when an outer abort took it.
    int LevelIndex(quint64 id) const;
    void FinishInputChange(const QString& name);

    struct OpenLevel {
        quint64 id;
        QString name;
        std::unique_ptr<DesignState> before;  // the state the level began with
    };

    std::unique_ptr<DesignState> state_;
    std::vector<OpenLevel> open_;
    quint64 nextId_ = 1;
    SnapshotWriter snapshotWriter_;
    std::function<void()> changeStartHandler_;
    std::function<void(const DroppedOpenings&)> droppedOpeningsHandler_;
};
