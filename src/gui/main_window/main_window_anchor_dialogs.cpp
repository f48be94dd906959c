// The handlers of the main window that add an anchor by hand (tool button
// "Anker einfügen" / "Anker entfernen") and type the coordinates of the
// selected anchor ("Lage der Anker" of the anchor popup).

#include "design/anchor_editing.h"
#include "gui/design/anchor_coordinates_dialog.h"
#include "gui/design/anchor_insertion_dialog.h"
#include "gui/main_window/main_window.h"

#include <QAction>
#include <QToolButton>

void MainWindow::ConnectAnchorDialogHandlers()
{
    const auto prompts = [this]() -> Prompts& { return UserPrompts(); };
    anchorInsertionDialog_ = new AnchorInsertionDialog(*document_, *resources_.Context, prompts, this);
    anchorCoordinatesDialog_ = new AnchorCoordinatesDialog(*document_, *resources_.Context, prompts, this);
    if (QToolButton* add = Button(19))
        connect(add, &QToolButton::clicked, this, [this] { ToggleAddedAnchor(); });
    if (QAction* coordinates = Item(QStringLiteral("LagederAnker1")))
        connect(coordinates, &QAction::triggered, this, [this] { ShowAnchorCoordinates(); });
    connect(anchorCoordinatesDialog_, &AnchorCoordinatesDialog::picturesMoved, this, [this](const QList<int>& pictures) {
        for (int picture : pictures)
            RedrawAnchorOverlay(picture);
    });
}

void MainWindow::ToggleAddedAnchor()
{
    const DesignState& s = document_->State();
    QToolButton* button = Button(19);
    if (s.View.InputLocked == 1 || s.Input.AnchorSystem == AnchorSystemCode::Dlx) {
        button->setChecked(false);
        return;
    }
    // The dimension chains wiped before the dialog and drawn again after
    // it belong to the panel view, which redraws as a whole.
    if (s.Input.AddedAnchorActive == 1) {
        document_->ApplyInput([](DesignState& st) { st.Input.AddedAnchorActive = 0; });
        images_[5]->hide();
        SyncInputButtons();
        if (services_.RedrawPanelView)
            services_.RedrawPanelView();
        return;
    }
    button->setChecked(true);
    // OK commits the anchor as active; Cancel leaves everything as it was,
    // the button released again.
    const bool added = anchorInsertionDialog_->exec() == QDialog::Accepted;
    SyncInputButtons();
    if (added && services_.RecalculateAndSave)
        services_.RecalculateAndSave();
}

void MainWindow::ShowAnchorCoordinates()
{
    const UiState& ui = document_->State().View;
    const int selection = SelectionIndexOfImage(ui.ActiveSlot);
    if (selection == 0 || ui.SlotSelected[size_t(selection)] != 1)
        return;
    anchorCoordinatesDialog_->exec();
}
