/*
 * Holds the table that gives each undo step its English and German name. A transaction carries the
 * English text, found by using the enum value as a row index. For display the same text is
 * searched in the table again and swapped for the German one when the language asks for it. The
 * English names therefore serve as keys as well as labels, and compile-time checks keep the rows
 * in line with the enum.
 */
#include "document/undo_steps.h"

#include <array>
#include <cstddef>

namespace {

// One row of the table. The enum value is stored only so that the row order can be checked; the
// lookup itself goes by position.
struct StepNames {
    UndoStep step;
    // Doubles as the search key of StepNameForUser, so it must differ from the other rows: of two
    // equal names the first row would win. It is read as Latin-1, so keep it to plain ASCII.
    const char* english;
    // Holds umlauts and is read as UTF-8, so the source file has to stay in that encoding.
    const char* german;
};

// One row per step, in the order of enum UndoStep.
constexpr std::array<StepNames, 61> kSteps = {{
    {UndoStep::FieldEntry, "Input", "Eingabe"},
    {UndoStep::SketchOption, "Sketch option", "Skizzenoption"},
    {UndoStep::Joints, "Joints", "Fugen"},
    {UndoStep::AdditionalLoad, "Additional load", "Zusatzlast"},
    {UndoStep::LoadPoint, "Load point", "Lastangriffspunkt"},
    {UndoStep::HjAnchors, "HJ anchors", "HJ-Anker"},
    {UndoStep::OpeningHjAnchors, "HJ anchors of the opening", "HJ-Anker der Öffnung"},
    {UndoStep::MoveOpening, "Move opening", "Öffnung verschieben"},
    {UndoStep::DeleteOpening, "Delete opening", "Öffnung löschen"},
    {UndoStep::OpeningFunctionsOff, "Opening functions off", "Funktionen deaktivieren"},
    {UndoStep::OpeningDimensions, "Dimensions of the opening", "Maße der Öffnung"},
    {UndoStep::Openings, "Openings", "Öffnungen"},
    {UndoStep::FacingLimit, "Facing layer limit", "Grenze der Vorsatzschicht"},
    {UndoStep::Ridge, "Ridge", "First"},
    {UndoStep::AnchorSystem, "Anchor system", "Ankersystem"},
    {UndoStep::Unit, "Unit", "Maßeinheit"},
    {UndoStep::DisplaySettings, "Display settings", "Anzeigeeinstellungen"},
    {UndoStep::Dimensions, "Dimensions", "Maße"},
    {UndoStep::MoveAnchors, "Move anchors", "Anker verschieben"},
    {UndoStep::TurnAnchors, "Turn anchors", "Anker drehen"},
    {UndoStep::AnchorsOnOff, "Anchors on or off", "Anker aus oder ein"},
    {UndoStep::Pins, "Pins", "Nadeln"},
    {UndoStep::DeletePinsAtMouse, "Delete pins", "Nadeln löschen"},
    {UndoStep::AddPinAtMouse, "Add pin", "Nadel hinzufügen"},
    {UndoStep::AnchorSettings, "Anchor settings", "Einstellungen der Ankerbemessung"},
    {UndoStep::KrtLength, "KRT length", "KRT-Länge"},
    {UndoStep::AddedAnchor, "Added anchor", "Zusatzanker"},
    {UndoStep::AnchorOptions, "Anchor options", "Ankeroptionen"},
    {UndoStep::ProjectData, "Project data", "Projektdaten"},
    {UndoStep::Position, "Position", "Position"},
    {UndoStep::Lock, "Lock", "Sperre"},
    {UndoStep::Calculate, "Calculate", "Berechnung"},
    {UndoStep::BackToInput, "Back to input", "Geometrieeingaben"},
    {UndoStep::PanelView, "Panel view", "Ansicht"},
    {UndoStep::SketchLayout, "Sketch layout", "Skizze"},
    {UndoStep::AddAnchor, "Add anchor", "Anker hinzufügen"},
    {UndoStep::AnchorPosition, "Anchor position", "Ankerposition"},
    {UndoStep::ConcreteSettings, "Concrete settings", "Betoneinstellungen"},
    {UndoStep::UValueSettings, "U-value settings", "Einstellungen der U-Werte"},
    {UndoStep::PickElement, "Pick element", "Element wählen"},
    {UndoStep::RectangularOpening, "Rectangular opening", "Rechteckige Öffnung"},
    {UndoStep::RoundOpening, "Round opening", "Runde Öffnung"},
    {UndoStep::PolygonalOpening, "Polygonal opening", "Polygonale Öffnung"},
    {UndoStep::AdditionalLoads, "Additional loads", "Zusatzlasten"},
    {UndoStep::RectangularOpeningCancelled, "Rectangular opening cancelled", "Rechteckige Öffnung abgebrochen"},
    {UndoStep::ChangePieces, "Change pieces", "Stückzahl ändern"},
    {UndoStep::NewPosition, "New position", "Neue Position"},
    {UndoStep::CopyPosition, "Copy position", "Position kopieren"},
    {UndoStep::AnchorCheckWarningOff, "Anchor check warning off", "Warnung der Ankerprüfung aus"},
    {UndoStep::Import3d, "3D import", "3D-Import"},
    {UndoStep::Import2d, "2D import", "2D-Import"},
    {UndoStep::LeaveImport, "Leave import", "Import beenden"},
    {UndoStep::TransportAnchors, "Transport anchors", "Transportanker"},
    {UndoStep::PlaceTransportAnchors, "Place transport anchors", "Transportanker setzen"},
    {UndoStep::MoveTransportAnchor, "Move transport anchor", "Transportanker verschieben"},
    {UndoStep::TransportAnchorSettings, "Transport-anchor settings", "Einstellungen der Transportanker"},
    {UndoStep::TransportAnchorPosition, "Transport-anchor position", "Lage der Transportanker"},
    {UndoStep::TransportAnchorLinking, "Transport-anchor linking", "Transportankerverknüpfung"},
    {UndoStep::TransportAnchorDimensions, "Transport-anchor dimensions", "Bemaßung der Transportanker"},
    {UndoStep::TransportAnchorEdgeCheck, "Transport-anchor edge check", "Randabstandsprüfung der Transportanker"},
    {UndoStep::AdditionalReinforcement, "Additional reinforcement", "Zulagebewehrung"},
}};

// Checks at compile time that row i holds the enum value i, which StepName relies on when it
// indexes without a search. Two swapped rows would otherwise give both steps the wrong name
// without any error.
constexpr bool RowsInEnumOrder()
{
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        // This also catches a forgotten row. The array size is fixed, so the missing row would be
        // filled with zeros at the end, and its step value 0 would not match its index.
        if (static_cast<std::size_t>(kSteps[i].step) != i)
            return false;
    }
    return true;
}
// Ties the array size to the last enumerator: 61 rows need AdditionalReinforcement to be 60. A
// step added after it must take its place here, or the check no longer covers the end of the enum.
static_assert(kSteps.size() == static_cast<std::size_t>(UndoStep::AdditionalReinforcement) + 1, "one row per step");
// A new step inserted in the middle of the enum needs its row at the same place in the table, not
// at the end.
static_assert(RowsInEnumOrder(), "the rows follow the enum");

}  // namespace

QString StepName(UndoStep step)
{
    // There is no range check, so the argument must be a real enumerator; a number cast from
    // elsewhere could read past the table.
    return QString::fromLatin1(kSteps[static_cast<std::size_t>(step)].english);
}

// Works from the text because the undo ring keeps names, not enum values. "Joints" with language 1
// gives "Fugen"; with another language it stays "Joints".
QString StepNameForUser(const QString& name, int language)
{
    if (language != 1)
        return name;
    // A linear search is enough for a table this small. The comparison is exact and
    // case-sensitive, so changing an English name in the table changes the key too.
    for (const StepNames& row : kSteps) {
        if (name == QLatin1String(row.english))
            return QString::fromUtf8(row.german);
    }
    // Reached when no row matches, which includes an empty name: it comes back empty.
    return name;
}
