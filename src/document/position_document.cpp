/*
 * Keeps one live state and a stack of open levels, each with a full copy of the state it began
 * with. Changes act on the live state at once, and an abort copies the level's state back. Closing
 * the outermost level rebuilds the geometry, writes the undo step and then tells the views. A
 * Transaction is only a handle that finds its level by id, so it does nothing once that level is
 * gone.
 */
#include "document/position_document.h"

#include "design/geometry_pass.h"

#include <cassert>

PositionDocument::Transaction::Transaction(Transaction&& other) noexcept
    : document_(other.document_), name_(std::move(other.name_)), id_(other.id_)
{
    // The moved-from handle must let go, or its destructor would abort the level that now belongs
    // to the new one.
    other.document_ = nullptr;
}

PositionDocument::Transaction::~Transaction()
{
    if (document_)
        Abort();
}

DesignState& PositionDocument::Transaction::State()
{
    assert(document_);
    return *document_->state_;
}

void PositionDocument::Transaction::Commit()
{
    if (!document_)
        return;
    PositionDocument* document = document_;
    // Cleared first, so the handle already counts as closed while the handlers and views run.
    document_ = nullptr;
    document->CommitLevel(id_);
}

void PositionDocument::Transaction::Abort()
{
    if (!document_)
        return;
    PositionDocument* document = document_;
    document_ = nullptr;
    document->AbortLevel(id_);
}

PositionDocument::PositionDocument(QObject* parent) : QObject(parent), state_(std::make_unique<DesignState>()) {}

PositionDocument::~PositionDocument() = default;

PositionDocument::Transaction PositionDocument::Begin(const QString& name)
{
    if (open_.empty() && changeStartHandler_)
        changeStartHandler_();
    // Ids are not reused, so an old handle cannot hit a newer level at the same depth.
    const quint64 id = nextId_++;
    open_.push_back({id, name, std::make_unique<DesignState>(*state_)});
    return Transaction(this, name, id);
}

int PositionDocument::LevelIndex(quint64 id) const
{
    for (std::size_t i = 0; i < open_.size(); ++i)
        if (open_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

void PositionDocument::CommitLevel(quint64 id)
{
    const int index = LevelIndex(id);
    if (index < 0)
        return;
    // Levels close innermost first; one still open inside this one is
    // taken back before this one commits.
    while (open_.size() > static_cast<std::size_t>(index) + 1)
        AbortLevel(open_.back().id);
    QString name = std::move(open_.back().name);
    // Popped before finishing, so the views find no open transaction. An inner commit only drops
    // its copy; the outer level can still take the changes back.
    open_.pop_back();
    if (open_.empty())
        FinishInputChange(name);
}

void PositionDocument::AbortLevel(quint64 id)
{
    const int index = LevelIndex(id);
    if (index < 0)
        return;
    // This level's copy holds the state before every level inside it.
    const DesignState& before = *open_[index].before;
    // View is left out, so view changes made inside a transaction outlive its abort. Derived comes
    // from the copy, so no geometry pass is needed.
    state_->Input = before.Input;
    state_->Results = before.Results;
    state_->Derived = before.Derived;
    // `before` points into this level, so the erase comes last. With levels 0, 1 and 2 open,
    // aborting 1 removes 1 and 2.
    open_.erase(open_.begin() + index, open_.end());
    emit changed();
}

void PositionDocument::ApplyInput(const QString& name, const std::function<void(DesignState&)>& change)
{
    // The name is dropped here; the undo step carries the outermost transaction's name.
    if (!open_.empty()) {
        change(*state_);
        return;
    }
    if (changeStartHandler_)
        changeStartHandler_();
    change(*state_);
    FinishInputChange(name);
}

void PositionDocument::ApplyView(const std::function<void(ViewState&)>& change)
{
    change(state_->View);
    emit changed();
}

void PositionDocument::Replace(const std::function<void(DesignState&)>& load, bool snapshot)
{
    assert(open_.empty());
    load(*state_);
    RebuildDerivedGeometry(*state_);
    if (snapshot && snapshotWriter_)
        snapshotWriter_(*state_, QString());
    emit changed();
}

void PositionDocument::FinishInputChange(const QString& name)
{
    DroppedOpenings dropped;
    RebuildDerivedGeometry(*state_, &dropped);
    if (snapshotWriter_)
        snapshotWriter_(*state_, name);
    emit changed();
    if (!dropped.empty() && droppedOpeningsHandler_)
        droppedOpeningsHandler_(dropped);
}
