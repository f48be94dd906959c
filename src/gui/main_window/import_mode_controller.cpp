/*
 * Switches the main window in and out of the 2D import mode and keeps the controls that depend on
 * it in step. The import command runs Toggle2D and Leave ends the mode; both hand the work to
 * commands_ and then go through AfterChange, which brings menus, caption and sketch back in line
 * with the document. The mode is read afresh from the document's ViewState, so this class keeps no
 * copy of it.
 */
#include "gui/main_window/import_mode_controller.h"

#include "cad/cad_pen_colours.h"
#include "document/position_document.h"
#include "gui/main_window/main_actions.h"
#include "gui/main_window/main_window_shell.h"
#include "gui/main_window/sketch_editor.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/composed_texts.h"
#include "texts/message_boxes.h"

#include <QToolButton>
#include <QWidget>

// The window becomes the QObject parent, so Qt destroys the controller together with it.
ImportModeController::ImportModeController(MainWindowShell& shell, SketchEditor& sketch,
                                           std::function<void()> showNoImportData)
    : QObject(shell.Window()), shell_(shell), sketch_(sketch), showNoImportData_(std::move(showNoImportData))
{}

void ImportModeController::BindActions()
{
    // ShowMode follows the binding at once, so the check mark and the menu items are right before
    // the first click.
    shell_.Actions().Bind(Action::Import2d, [this] { Toggle2D(); });
    ShowMode();
}

// The pen colours are read only on the way in: once CadImportState[4] is 1 the same command offers
// the exit. Locked input, an active 3D import or a CAD program that was not found skip the reading
// too, but the toggle itself is still called.
void ImportModeController::Toggle2D()
{
    PositionDocument& document = shell_.Document();
    const ViewState& v = document.State().View;
    // The pens of the CAD program colour the imported edges.
    if (v.InputLocked == 0 && v.Cad3DImportActive == 0 && v.CadImportState[4] == 0 && v.CadProgramFound == 1)
        document.ApplyView([&](ViewState& view) { ReadCadPenColours(view.CadProgramPath, view); });
    commands_.Toggle2D(document, shell_.Context(), shell_.UserPrompts(), *this);
    AfterChange();
}

void ImportModeController::Leave()
{
    commands_.Leave(shell_.Document());
    AfterChange();
}

void ImportModeController::AfterChange()
{
    // The redraw stands last, after the field and button updates it follows from.
    ShowMode();
    const DesignState& s = shell_.Document().State();
    shell_.Window()->setWindowTitle(MainWindowCaption(s.Input, shell_.Context().Messages));
    sketch_.ShowAdditionalLoad();
    sketch_.SyncWithState();
    sketch_.Redraw();
}

// The element's thicknesses lie outside what the design covers: the user
// decides whether to design it with them.
bool ImportModeController::ConfirmThicknesses(PositionInput& input)
{
    const bool english = shell_.Document().State().View.LanguageFlag == 2;
    // arg() fills the lowest marker still open, so the values must come in the order facing,
    // insulation, bearing in both languages: 6, 14 and 10 give "facing layer 6 cm, insulation 14
    // cm, load-bearing layer 10 cm".
    const QString text =
        (english ? QStringLiteral("The layer thicknesses of the element (facing layer %1 cm, insulation %2 cm, "
                                  "load-bearing layer %3 cm) lie outside 7..12, 3..40 and at least 10 cm. Import it?")
                 : QStringLiteral("Die Schichtdicken des Elements (Vorsatzschicht %1 cm, Dämmung %2 cm, Tragschicht "
                                  "%3 cm) liegen außerhalb von 7..12, 3..40 und mindestens 10 cm. Trotzdem importieren?"))
            .arg(input.VsThickness)
            .arg(input.InsulationThickness)
            .arg(input.TsThickness);
    // Anything but an explicit Yes counts as a refusal.
    return AskNoteQuestion(shell_.UserPrompts(), shell_.Context().Messages, text, PromptButtons::YesNo) ==
           PromptAnswer::Yes;
}

void ImportModeController::ShowMode()
{
    MainActions& actions = shell_.Actions();
    const ViewState& v = shell_.Document().State().View;
    const bool english = v.LanguageFlag == 2;
    const bool on2d = v.CadImportState[4] == 1;
    const bool on3d = v.Cad3DImportActive == 1;
    actions.SetChecked(Action::Import2d, on2d);
    // An action may have no button; then there is no tooltip to change.
    if (QToolButton* button = actions.Button(Action::Import2d)) {
        button->setToolTip(on2d ? (english ? QStringLiteral("Exit 2D-import/export")
                                           : QStringLiteral("2D-Import/Export beenden"))
                                : (english ? QStringLiteral("2D-import from Telvoro")
                                           : QStringLiteral("2D-Import aus Telvoro")));
    }
    // A different flag from the one behind the check mark: the DXF and contour items go by entry
    // 0, the import button by entry 4.
    const bool imported = v.CadImportState[0] == 1;
    // The CAD export and the results into the exchange XML are for a 2D
    // element as for a drawn one; the DXF drawing only for a drawn panel.
    actions.SetVisible(Action::ExportBreltSystems, !on3d);
    // Greyed in 3D mode, where the entry above disappears altogether.
    actions.SetEnabled(Action::ExportTelvoroParts, !on3d);
    actions.SetVisible(Action::ExportDxf, !imported);
    for (Action a : {Action::ToggleFacingContour, Action::ToggleBearingContour, Action::ToggleIntersectionContour})
        actions.SetVisible(a, imported);
}
