// The result editor's dialogs: the anchor added by hand ("Anker einfügen" /
// "Anker entfernen"), the typed coordinates of the selected anchor ("Lage
// der Anker"), the anchor-design settings with the KRT length choice, the
// concrete, reinforcement and wind settings and the U-value settings.

#include "gui/design/result_editor.h"

#include "design/active_pins.h"
#include "design/anchor_editing.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_services.h"
#include "gui/common/main_window_shell.h"
#include "gui/design/anchor_coordinates_dialog.h"
#include "gui/design/anchor_insertion_dialog.h"
#include "gui/design/anchor_settings_dialog.h"
#include "gui/design/concrete_settings_dialog.h"
#include "gui/design/krt_length_dialog.h"
#include "gui/design/u_value_preview.h"
#include "gui/design/u_value_settings_dialog.h"
#include "model/design_context.h"
#include "report/page_head_texts.h"
#include "storage/outdated_positions.h"
#include "texts/text_resources.h"
#include "view/panel_view.h"

#include <QDate>
#include <QToolButton>

// The dialogs are built on first use: their controls would slow every
// start. Each takes the texts of the last language switch when built.

AnchorInsertionDialog* ResultEditor::AnchorInsertionDialogInstance()
{
    if (!anchorInsertionDialog_) {
        anchorInsertionDialog_ = new AnchorInsertionDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            shell_.Window());
        shell_.ApplyTextsTo(anchorInsertionDialog_);
    }
    return anchorInsertionDialog_;
}

AnchorCoordinatesDialog* ResultEditor::AnchorCoordinatesDialogInstance()
{
    if (!anchorCoordinatesDialog_) {
        anchorCoordinatesDialog_ = new AnchorCoordinatesDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            shell_.Window());
        shell_.ApplyTextsTo(anchorCoordinatesDialog_);
        connect(anchorCoordinatesDialog_, &AnchorCoordinatesDialog::picturesMoved, this,
                [this](const QList<int>& pictures) {
                    for (int picture : pictures)
                        RedrawAnchorOverlay(picture);
                    RepaintPanelImage(PanelChains::Wiped);
                });
    }
    return anchorCoordinatesDialog_;
}

ConcreteSettingsDialog* ResultEditor::ConcreteSettingsDialogInstance()
{
    if (!concreteSettingsDialog_) {
        concreteSettingsDialog_ = new ConcreteSettingsDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            shell_.Window());
        shell_.ApplyTextsTo(concreteSettingsDialog_);
    }
    return concreteSettingsDialog_;
}

UValueSettingsDialog* ResultEditor::UValueSettingsDialogInstance()
{
    if (!uValueSettingsDialog_) {
        uValueSettingsDialog_ = new UValueSettingsDialog(
            shell_.Document(), [this]() -> Prompts& { return shell_.UserPrompts(); }, shell_.Window());
        shell_.ApplyTextsTo(uValueSettingsDialog_);
        // "Positionsauswahl": the positions of the project to evaluate.
        // The evaluation reads the rows of the positions chosen: those older
        // than their files are named first.
        uValueSettingsDialog_->SetPositionSelector([this]() -> std::optional<QStringList> {
            std::optional<QStringList> chosen = positionSelector_ ? positionSelector_() : std::nullopt;
            if (chosen && !chosen->isEmpty())
                WarnOfPositionsBehindTheirFiles(shell_.Document().State(), chosen, shell_.Context().Messages,
                                                shell_.UserPrompts());
            return chosen;
        });
        // "Seitenansicht": the U-value report of what the dialog evaluated.
        uValueSettingsDialog_->SetReportPreview([this](const DesignState& state, const UValueReportChoice& choice) {
            const PageHeadTexts head =
                MakePageHeadTexts(state, shell_.Context().Constants, shell_.Texts().Maker, QDate::currentDate());
            ShowUValueReportPreview(state, choice, head, shell_.UserPrompts(), uValueSettingsDialog_,
                                    {&shell_.Printing(), state.View.PdfDirectory});
        });
    }
    return uValueSettingsDialog_;
}

void ResultEditor::SetPositionSelector(std::function<std::optional<QStringList>()> select)
{
    positionSelector_ = std::move(select);
}

AnchorSettingsDialog* ResultEditor::AnchorSettingsDialogInstance()
{
    if (!anchorSettingsDialog_) {
        AnchorSettingsDialog::Openers openers;
        openers.ConcreteSettings = [this] { ShowConcreteSettings(); };
        openers.KrtLength = [this](int type, const QString& caption) {
            return ChooseKrtLength(anchorSettingsDialog_, shell_.Document(), shell_.Context(), shell_.Texts(), type,
                                   caption);
        };
        anchorSettingsDialog_ = new AnchorSettingsDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            std::move(openers), shell_.Window());
        shell_.ApplyTextsTo(anchorSettingsDialog_);
    }
    return anchorSettingsDialog_;
}

int ResultEditor::ShowAnchorSettingsDialog(const std::function<void(DesignState&)>& calculation)
{
    // The window keeps the view and the tool bar the dialog was opened
    // from; the dialog is modal, so none of their commands can run.
    // The dialog edits the position in a transaction of its own; "Berechnung"
    // runs the design in it.
    // The dialog may change the anchor system or the added anchor: the
    // buttons follow its commit.
    return AnchorSettingsDialogInstance()->Run(calculation);
}

void ResultEditor::ShowConcreteSettings()
{
    // Lightweight concrete may move the system from KRT to BQ-WY and switch
    // the HJ anchors at openings off: the buttons follow the dialog's commit.
    ConcreteSettingsDialogInstance()->exec();
}

void ResultEditor::ToggleAddedAnchor()
{
    const DesignState& s = shell_.Document().State();
    QToolButton* button = shell_.Actions().Button(Action::AddAnchor);
    if (s.View.InputLocked == 1 || s.Input.AnchorSystem == AnchorSystemCode::Dlx) {
        button->setChecked(false);
        return;
    }
    if (s.Input.AddedAnchorActive == 1) {
        shell_.Document().ApplyInput(StepName(UndoStep::AddedAnchor), [](DesignState& st) {
            st.Input.AddedAnchorActive = 0;
            SettlePins(st);  // the pins it covered and its extra pin
        });
        Picture(ResultPicture::AddedAnchor)->hide();
        SyncAddedAnchorButton();
        RedrawPanelViewByService();
        return;
    }
    button->setChecked(true);
    // OK commits the anchor as active and recalculates; Cancel leaves
    // everything as it was, the button released again. The chains are
    // away while the dialog is open and come back after a cancel.
    RepaintPanelImage(PanelChains::Wiped);
    const bool added = AnchorInsertionDialogInstance()->exec() == QDialog::Accepted;
    SyncAddedAnchorButton();
    if (!added)
        RepaintPanelImage(PanelChains::RedrawnAfterMove);
    if (added && shell_.Services().RecalculateAndSave)
        shell_.Services().RecalculateAndSave();
}

void ResultEditor::ShowAnchorCoordinates()
{
    const UiState& ui = shell_.Document().State().View;
    const int selection = SelectionIndexOfImage(ui.ActiveSlot);
    if (selection == 0 || ui.SlotSelected[size_t(selection)] != 1)
        return;
    AnchorCoordinatesDialogInstance()->exec();
}
