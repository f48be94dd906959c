// The opening buttons of the input view, the number-of-openings dialog and
// the opening dialogs opened from them and from "Aussparung korrigieren" of
// the opening popups.

#include "design/anchor_editing.h"
#include "input/geometry_edits.h"
#include "gui/main_window/drawing_surface.h"
#include "gui/main_window/main_window.h"
#include "gui/input/opening_count_dialog.h"
#include "gui/input/opening_entry_dialogs.h"
#include "input/forms/opening_dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The layer buttons of an opening dialog (RadioButton1 .. 3: VS+TS, VS, TS).
OpeningLayer ShownLayerOf(const QDialog* dialog)
{
    if (!dialog)
        return OpeningLayer::Both;
    const auto checked = [dialog](const char* name) {
        const auto* b = dialog->findChild<QRadioButton*>(QString::fromLatin1(name));
        return b && b->isChecked();
    };
    if (checked("RadioButton2"))
        return OpeningLayer::FacingOnly;
    if (checked("RadioButton3"))
        return OpeningLayer::BearingOnly;
    return OpeningLayer::Both;
}

struct OpeningKindItems {
    int Button;
    const char* Dims;  // "show dimensions" of the kind's popup
    int FirstEdit;     // the first opening's x field
};

const OpeningKindItems kKinds[] = {
    {},
    {4, "Masseeinblenden1", 29},
    {32, "Maeeinblenden1", 72},
    {33, "Maeeinblenden2", 102},
};

}  // namespace

void MainWindow::ConnectOpeningDialogHandlers()
{
    const auto prompts = [this]() -> Prompts& { return UserPrompts(); };
    rectOpeningDialog_ = new RectOpeningDialog(*document_, prompts, this);
    roundOpeningDialog_ = new RoundOpeningDialog(*document_, prompts, this);
    openingCountDialog_ = new OpeningCountDialog(
        *document_, prompts, [this](int kind) { return ShownLayerOf(OpeningDialog(kind)); },
        [this](int kind) { return OpeningDialog(kind) != nullptr; }, this);

    // The polygonal button is wired by the polygonal-opening dialog.
    for (int kind : {1, 2}) {
        if (QToolButton* b = Button(kKinds[kind].Button))
            connect(b, &QToolButton::clicked, this, [this, kind] { StartOpeningEntry(kind); });
    }
    if (QAction* a = Item(QStringLiteral("Aussparungkorrigieren1")))
        connect(a, &QAction::triggered, this, [this] { CorrectSelectedOpening(1); });
    if (QAction* a = Item(QStringLiteral("Aussparungkorrigieren2")))
        connect(a, &QAction::triggered, this, [this] { CorrectSelectedOpening(2); });
}

QDialog* MainWindow::OpeningDialog(int kind) const
{
    switch (kind) {
    case 1: return rectOpeningDialog_;
    case 2: return roundOpeningDialog_;
    case 3: return findChild<QDialog*>(QStringLiteral("Form18"), Qt::FindDirectChildrenOnly);
    default: return nullptr;
    }
}

// The dialog stands over the bare sketch: the fields go while it is open.
void MainWindow::HideSketchFieldsForDialog()
{
    document_->ApplyInput([](DesignState& s) {
        s.View.ShowDimensionEdits = 0;
        SetAllDimensionVisibility(s.View, s.Input);
    });
    PlaceSketchControls();
    ClearInputSketch();
}

void MainWindow::StartOpeningEntry(int kind)
{
    if (kind < 1 || kind > 3 || !OpeningEntryAllowed(document_->State().View, document_->State().Input, kind))
        return;
    QDialog* dialog = OpeningDialog(kind);
    if (!dialog)
        return;
    const ViewState& view = document_->State().View;
    if (view.RectOpeningSelected != 0 || view.RoundOpeningSelected != 0 || view.PolyOpeningSelected != 0)
        EndOpeningMoveMode();

    // Leaving the field that has the focus commits it; a refused layer
    // thickness is typed again first.
    document_->ApplyView([](DesignState& s) { s.View.RejectedLayerField = 0; });
    edits_[1]->setFocus(Qt::OtherFocusReason);
    edits_[1]->selectAll();
    const int rejected = document_->State().View.RejectedLayerField;
    if (rejected >= 4 && rejected <= 6) {
        edits_[rejected]->setFocus(Qt::OtherFocusReason);
        edits_[rejected]->selectAll();
        document_->ApplyView([](DesignState& s) { s.View.RejectedLayerField = 0; });
        return;
    }

    document_->ApplyView([kind](DesignState& s) {
        s.View.OpeningTableKind = kind;
        s.View.OpeningDialogMode = kOpeningDialogAdd;
    });
    HideSketchFieldsForDialog();
    if (OpeningCount(document_->State().Input, kind) > 0) {
        OpenOpeningDialog(kind);
        return;
    }

    // The first openings of the kind: how many, laid out afresh in both layers.
    if (auto* both = dialog->findChild<QRadioButton*>(QStringLiteral("RadioButton1")))
        both->setChecked(true);
    if (QAction* dims = Item(QString::fromLatin1(kKinds[kind].Dims)))
        dims->setChecked(true);
    document_->ApplyInput([kind](DesignState& s) {
        ResetOpeningRecords(s.Input, s.Derived, kind);
        s.View.OpeningDialogCancelled = 0;
    });
    openingCountDialog_->exec();
    RedrawInputSketch();
    if (openingCountDialog_->DetailsChosen())
        OpenOpeningDialog(kind);
    const DesignState& s = document_->State();
    if (OpeningCount(s.Input, kind) > 0 && s.View.OpeningDialogCancelled == 0) {
        QLineEdit* first = edits_.value(kKinds[kind].FirstEdit);
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
}

void MainWindow::CorrectSelectedOpening(int kind)
{
    HideSketchFieldsForDialog();
    document_->ApplyView([](DesignState& s) { s.View.OpeningDialogMode = kOpeningDialogCorrect; });
    OpenOpeningDialog(kind);
}

// Shows the kind's dialog in the mode set before and brings the window in
// line with what it stored.
void MainWindow::OpenOpeningDialog(int kind)
{
    QDialog* dialog = OpeningDialog(kind);
    if (!dialog)
        return;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    RedrawInputSketch();
    if (kind == 3)
        return;
    if (accepted)
        ShowOpeningValues();
    // A cancelled round opening stays selected for moving.
    if (accepted || kind == 1) {
        EndOpeningMoveMode();
        edits_[1]->setFocus(Qt::OtherFocusReason);
        edits_[1]->selectAll();
    }
}
