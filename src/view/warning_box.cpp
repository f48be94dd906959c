/*
 * Decides whether the warning box is shown and builds its lines in German or English, all read
 * from the DesignState without changing it. WarningBoxWanted and WarningBoxLines ask
 * CheckLinesWanted for the same condition, so a box opened because of openings or an import also
 * holds the check lines. The text for a missing import takes its own path and ignores the design
 * results.
 */
#include "view/warning_box.h"

#include "model/design_state.h"

namespace {

bool HasOpeningsOrImport(const DesignState& state)
{
    const auto& in = state.Input;
    // An imported panel counts even when the three opening counts are zero.
    if (state.View.CadImportState[0] != 0)
        return true;
    return in.RectOpeningCount > 0 || in.RoundOpeningCount > 0 || in.PolyOpeningCount > 0;
}

bool CheckLinesWanted(const DesignState& state)
{
    return state.Input.CheckAnchorsWarning == 1 && HasOpeningsOrImport(state);
}

}  // namespace

bool WarningBoxWanted(const DesignState& state)
{
    // The overhang counts without regard to CheckAnchorsWarning, so turning that setting off does
    // not hide this message.
    return CheckLinesWanted(state) || state.Results.FacingOverhangExceeded == 1;
}

WarningBoxContent WarningBoxLines(WarningKind kind, const DesignState& state)
{
    const bool german = state.View.LanguageFlag == 1;
    WarningBoxContent box;
    box.Lines << QStringLiteral(" ");
    if (kind == WarningKind::NothingToImport) {
        if (german) {
            box.Lines << QStringLiteral(" Es liegt keine 3D-Geometrie zum Import aus dem CAD-System Telvoro vor.")
                      << QStringLiteral(" Weitere Informationen entnehmen Sie dem Hilfe-Kapitel 'Anbindung an Telvoro'")
                      << QStringLiteral(" oder kontaktieren Sie das NORVICK Ingenieurteam.");
        } else {
            box.Lines << QStringLiteral(" There is no 3D information to import from the CAD system Telvoro.")
                      << QStringLiteral(
                             " For further information please refer to the Help, section 'Interface to Telvoro',")
                      << QStringLiteral(" or contact the NORVICK engineer team.");
        }
        // Returning here leaves ShowSwitchOff at false, so this kind has no switch-off box.
        return box;
    }

    // Follows the setting, not the lines shown: with the setting at 1, no openings and an exceeded
    // overhang, the box has just the overhang text and still offers the switch.
    box.ShowSwitchOff = state.Input.CheckAnchorsWarning == 1;
    if (CheckLinesWanted(state)) {
        if (german) {
            box.Lines << QStringLiteral(" Bitte die Lage der Anker und Nadeln überprüfen und erforderlichenfalls das "
                                        "Tragsystem und/oder")
                      << QStringLiteral(" die Ankerlage manuell ändern!");
        } else {
            box.Lines << QStringLiteral(" Please check the position of the anchors and pins. If necessary change the "
                                        "loadbearing system and/or")
                      << QStringLiteral(" the anchor position manually!");
        }
    }
    if (state.Results.FacingOverhangExceeded == 1) {
        box.Lines << (german ? QStringLiteral(" Achtung! Überstand der Vorsatzschicht > 60 cm.")
                             : QStringLiteral(" Attention! Projection of facing layer > 60 cm."));
    }
    box.Lines << (german ? QStringLiteral(" Bei Fragen wenden Sie sich bitte an das NORVICK ingenieurteam für weitere "
                                          "Unterstützung.")
                         : QStringLiteral(" If you have questions please contact the NORVICK engineer team for further "
                                          "support."));
    return box;
}
