#pragma once

#include "document/position_document.h"

#include <optional>

// The transaction a dialog edits the position in: begun when the dialog
// opens, committed by its OK, taken back by its cancel. A dialog opened
// inside another one's transaction begins a nested one and sees the outer
// dialog's state. One still open when the dialog opens again, or when the
// dialog goes, is taken back.
class DialogTransaction {
public:
    void Begin(PositionDocument& document, const QString& name)
    {
        transaction_.reset();
        transaction_.emplace(document.Begin(name));
    }
    bool Open() const { return transaction_ && transaction_->Open(); }
    // The live state of the position; only while Open().
    DesignState& State() { return transaction_->State(); }
    void Commit()
    {
        if (transaction_)
            transaction_->Commit();
        transaction_.reset();
    }
    void Abort() { transaction_.reset(); }

private:
    std::optional<PositionDocument::Transaction> transaction_;
};
