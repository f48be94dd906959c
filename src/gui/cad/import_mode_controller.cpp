/*
 * Runs the 2D and 3D import modes from the main window and keeps the window in step with them.
 * Each command goes to ImportModeCommands, which changes the document, and AfterChange then
 * refreshes buttons, menu, caption and sketch from the state. While a start runs, the commands can
 * call back through the ImportModeFrame interface, for the thickness check or the notice that
 * there is nothing to import. No mode is stored here: the flags in the view state are the only
 * source.
 */
#include "gui/cad/import_mode_controller.h"

#include "cad/cad_pen_colours.h"
#include "document/position_document.h"
#include "gui/cad/layer_thickness_dialog.h"
#include "gui/common/controller_ports.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_shell.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/composed_texts.h"
#include "texts/text_resources.h"

#include <QToolButton>
#include <QWidget>

// The main window is the QObject parent and so deletes the controller; the shell and the sketch
// are held by reference and must outlive it.
ImportModeController::ImportModeController(MainWindowShell& shell, InputViewPort& sketch,
                                           std::function<void()> showNoImportData)
    : QObject(shell.Window()), shell_(shell), sketch_(sketch), showNoImportData_(std::move(showNoImportData))
{}

void ImportModeController::BindActions()
{
    shell_.Actions().Bind(Action::Import2d, [this] { Toggle2D(); });
    shell_.Actions().Bind(Action::Import3d, [this] { Toggle3D(); });
    ShowMode();
}

void ImportModeController::Toggle2D()
{
    PositionDocument& document = shell_.Document();
    // Pens are read only when this click can start the 2D import: input not locked, neither mode
    // running and the CAD program found. It has to happen before the command below, which brings
    // in the edges. A click that ends the mode leaves the colours alone.
    const ViewState& v = document.State().View;
    // The pens of the CAD program colour the imported edges.
    if (v.InputLocked == 0 && v.Cad3DImportActive == 0 && v.CadImportState[4] == 0 && v.CadProgramFound == 1)
        document.ApplyView([&](ViewState& view) { ReadCadPenColours(view.CadProgramPath, view); });
    // The refresh below follows whatever the command did, so a refused start is shown correctly
    // too.
    commands_.Toggle2D(document, shell_.Context(), shell_.UserPrompts(), *this);
    AfterChange();
}

void ImportModeController::Toggle3D()
{
    commands_.Toggle3D(shell_.Document(), shell_.Context(), shell_.UserPrompts(), *this);
    AfterChange();
}

void ImportModeController::Leave()
{
    commands_.Leave(shell_.Document());
    AfterChange();
}

void ImportModeController::AfterChange()
{
    ShowMode();
    const DesignState& s = shell_.Document().State();
    shell_.Window()->setWindowTitle(MainWindowCaption(s.Input, shell_.Context().Messages));
    sketch_.ShowAdditionalLoad();
    sketch_.SyncWithState();
    sketch_.Redraw();
}

// The element's thicknesses lie outside what the design covers: the user
// corrects them in the layer-thickness check or refuses the element.
bool ImportModeController::ConfirmThicknesses(PositionInput& input)
{
    // The dialog edits the element's input directly. When it returns false, it has already put the
    // imported values back.
    LayerThicknessDialog dialog(input, shell_.Context().Messages, shell_.UserPrompts(), shell_.Texts().Maker,
                                shell_.Document().State().View.LanguageFlag, shell_.Window());
    shell_.ApplyTextsTo(&dialog);
    dialog.exec();
    return dialog.Applied();
}

void ImportModeController::ShowMode()
{
    MainActions& actions = shell_.Actions();
    const ViewState& v = shell_.Document().State().View;
    // Only 2 selects English; every other value gives the German hints.
    const bool english = v.LanguageFlag == 2;
    const bool on2d = v.CadImportState[4] == 1;
    const bool on3d = v.Cad3DImportActive == 1;
    actions.SetChecked(Action::Import2d, on2d);
    // An action may have no tool button; then only its check mark is set.
    if (QToolButton* button = actions.Button(Action::Import2d)) {
        button->setToolTip(
            on2d ? (english ? QStringLiteral("Exit 2D-import/export") : QStringLiteral("2D-Import/Export beenden"))
                 : (english ? QStringLiteral("2D-import from Telvoro") : QStringLiteral("2D-Import aus Telvoro")));
    }
    actions.SetChecked(Action::Import3d, on3d);
    if (QToolButton* button = actions.Button(Action::Import3d)) {
        button->setToolTip(
            on3d ? (english ? QStringLiteral("Exit 3D-import/export") : QStringLiteral("3D-Import/Export beenden"))
                 : (english ? QStringLiteral("3D-import from Telvoro") : QStringLiteral("3D-Import aus Telvoro")));
    }
    // Element 0 decides here, not element 4, which marks the running 2D mode above. The DXF item
    // and the three contour items are always shown in opposition: with 1 the contours appear and
    // DXF goes, otherwise the reverse.
    const bool imported = v.CadImportState[0] == 1;
    // The CAD export and the results into the exchange XML are for a 2D
    // element as for a drawn one; the DXF drawing only for a drawn panel.
    actions.SetVisible(Action::ExportBreltSystems, !on3d);
    // A running 3D import disables this export even when the CAD program is found.
    actions.SetEnabled(Action::ExportTelvoroParts, !on3d && v.CadProgramFound == 1);
    actions.SetVisible(Action::ExportDxf, !imported);
    for (Action a : {Action::ToggleFacingContour, Action::ToggleBearingContour, Action::ToggleIntersectionContour})
        actions.SetVisible(a, imported);
}
