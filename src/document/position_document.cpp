#include "document/position_document.h"

#include "design/geometry_pass.h"

PositionDocument::PositionDocument(QObject* parent) : QObject(parent), state_(std::make_unique<DesignState>()) {}

PositionDocument::~PositionDocument() = default;

void PositionDocument::ApplyInput(const std::function<void(DesignState&)>& change)
{
    change(*state_);
    FinishInputChange();
}

void PositionDocument::ApplyView(const std::function<void(DesignState&)>& change)
{
    change(*state_);
    emit changed();
}

void PositionDocument::Commit(const DesignState& edited)
{
    *state_ = edited;
    FinishInputChange();
}

void PositionDocument::Replace(const std::function<void(DesignState&)>& load, bool snapshot)
{
    load(*state_);
    RebuildDerivedGeometry(*state_);
    if (snapshot && snapshotWriter_)
        snapshotWriter_(*state_);
    emit changed();
}

void PositionDocument::FinishInputChange()
{
    RebuildDerivedGeometry(*state_);
    if (snapshotWriter_)
        snapshotWriter_(*state_);
    emit changed();
}
