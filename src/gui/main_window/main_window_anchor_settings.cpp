// The anchor-design settings: opened after a design run from the input
// view or from the result view; "Berechnung" designs with the settings
// and shows the result, "Geometrie" goes back to the input.

#include "gui/design/anchor_settings_dialog.h"
#include "gui/design/krt_length_dialog.h"
#include "gui/main_window/main_window.h"
#include "gui/common/window_text_applier.h"
#include "document/calculation_command.h"

#include <QAbstractButton>
#include <QToolBar>
#include <QToolButton>

void MainWindow::ConnectAnchorSettingsHandlers()
{
    if (QToolButton* b = Button(14))
        connect(b, &QToolButton::clicked, this, [this] { CalculateForSettings(); });
    if (QToolButton* b = Button(15))
        connect(b, &QToolButton::clicked, this, [this] { OpenSettingsFromResult(); });
}

AnchorSettingsDialog* MainWindow::AnchorSettingsDialogInstance()
{
    // Built on first use: its many controls would slow every start.
    if (anchorSettingsDialog_)
        return anchorSettingsDialog_;
    AnchorSettingsDialog::Openers openers;
    openers.ConcreteSettings = [this] { ShowConcreteSettings(); };
    openers.KrtLength = [this](int type, const QString& caption) {
        return ChooseKrtLength(anchorSettingsDialog_, *document_, Context(), Texts(), type, caption);
    };
    anchorSettingsDialog_ = new AnchorSettingsDialog(*document_, Context(), [this]() -> Prompts& { return UserPrompts(); },
                        std::move(openers), this);
    ApplyWindowTexts(anchorSettingsDialog_, document_->State(), Context(), Texts());
    return anchorSettingsDialog_;
}

void MainWindow::CalculateForSettings()
{
    JointEdges joints = CheckedJoints();
    RunCalculationCommand([&joints](DesignState& s, const DesignContext& c, Prompts& p, CalculationFrame& f) {
        CalculateCommand(s, c, p, f, joints, CalculationMode::OpenSettings);
        return true;
    });
}

void MainWindow::OpenSettingsFromResult()
{
    if (document_->State().View.InputLocked == 1)
        return;
    EndEditAndRedraw();
    document_->ApplyView([](DesignState& s) { s.View.ActiveSlot = 0; });
    HideResultLabels();
    RunCalculationCommand([this](DesignState&, const DesignContext&, Prompts&, CalculationFrame& f) {
        f.ShowAnchorSettings();
        return true;
    });
}

int MainWindow::ShowAnchorSettingsDialog(const std::function<void(DesignState&)>& calculation)
{
    // While the dialog is open the window offers none of its commands.
    SetItemEnabled(QStringLiteral("NeuesProjekt1"), false);
    toolBar1_->hide();
    toolBar2_->hide();
    for (const char* name : {"BildsubernTasteC1", "HilfslinienTasteH1", "NormalkrfteTasteN1"})
        SetItemVisible(QString::fromLatin1(name), true);
    for (const char* name : {"VorsatzschichtTasteV1", "TragschichtTasteT1", "SchnittpolygonTasteS1"})
        SetItemVisible(QString::fromLatin1(name), false);
    const int result = AnchorSettingsDialogInstance()->Run(calculation);
    // The dialog may have changed the anchor system or the added anchor.
    ShowAnchorSystemButtons();
    SyncInputButtons();
    return result;
}
