#include "gui/main_window/undo_steps.h"

#include <array>
#include <utility>

namespace {

// English and German, in the order of enum UndoStep.
constexpr std::array<std::pair<const char*, const char*>, 35> kNames = {{
    {"Input", "Eingabe"},
    {"Sketch option", "Skizzenoption"},
    {"Joints", "Fugen"},
    {"Additional load", "Zusatzlast"},
    {"Load point", "Lastangriffspunkt"},
    {"HJ anchors", "HJ-Anker"},
    {"HJ anchors of the opening", "HJ-Anker der Öffnung"},
    {"Move opening", "Öffnung verschieben"},
    {"Delete opening", "Öffnung löschen"},
    {"Opening functions off", "Funktionen deaktivieren"},
    {"Dimensions of the opening", "Maße der Öffnung"},
    {"Openings", "Öffnungen"},
    {"Facing layer limit", "Grenze der Vorsatzschicht"},
    {"Ridge", "First"},
    {"Anchor system", "Ankersystem"},
    {"Unit", "Maßeinheit"},
    {"Display settings", "Anzeigeeinstellungen"},
    {"Dimensions", "Maße"},
    {"Move anchors", "Anker verschieben"},
    {"Turn anchors", "Anker drehen"},
    {"Anchors on or off", "Anker aus oder ein"},
    {"Pins", "Nadeln"},
    {"Delete pins", "Nadeln löschen"},
    {"Add pin", "Nadel zeichnen"},
    {"Anchor settings", "Einstellungen der Ankerbemessung"},
    {"KRT length", "KRT-Länge"},
    {"Added anchor", "Zusatzanker"},
    {"Anchor options", "Ankeroptionen"},
    {"Project data", "Projektdaten"},
    {"Position", "Position"},
    {"Lock", "Sperre"},
    {"Calculate", "Berechnung"},
    {"Back to input", "Geometrieeingaben"},
    {"Panel view", "Ansicht"},
    {"Sketch layout", "Skizze"},
}};

static_assert(kNames.size() == static_cast<size_t>(UndoStep::SketchLayout) + 1, "one name per step");

// English and German of the steps that dialogs and commands name themselves.
constexpr std::pair<const char*, const char*> kOtherNames[] = {
    {"Add anchor", "Anker hinzufügen"},
    {"Anchor position", "Ankerposition"},
    {"Concrete settings", "Betoneinstellungen"},
    {"U-value settings", "Einstellungen der U-Werte"},
    {"Pick element", "Element wählen"},
    {"Rectangular opening", "Rechteckige Öffnung"},
    {"Round opening", "Runde Öffnung"},
    {"Polygonal opening", "Polygonale Öffnung"},
    {"Additional loads", "Zusatzlasten"},
    {"Polygonal opening cancelled", "Polygonale Öffnung abgebrochen"},
    {"Rectangular opening cancelled", "Rechteckige Öffnung abgebrochen"},
    {"Round opening cancelled", "Runde Öffnung abgebrochen"},
    {"Change pieces", "Stückzahl ändern"},
    {"New position", "Neue Position"},
    {"Copy position", "Position kopieren"},
    {"Anchor check warning off", "Warnung der Ankerprüfung aus"},
    {"3D import", "3D-Import"},
    {"2D import", "2D-Import"},
    {"Leave import", "Import beenden"},
    {"Transport anchors", "Transportanker"},
    {"Place transport anchors", "Transportanker setzen"},
    {"Move transport anchor", "Transportanker verschieben"},
    {"Transport-anchor settings", "Einstellungen der Transportanker"},
    {"Transport-anchor position", "Lage der Transportanker"},
    {"Transport-anchor linking", "Transportankerverknüpfung"},
    {"Transport-anchor dimensions", "Bemaßung der Transportanker"},
    {"Transport-anchor edge check", "Randabstandsprüfung der Transportanker"},
    {"Additional reinforcement", "Zulagebewehrung"},
};

}  // namespace

QString StepName(UndoStep step)
{
    return QString::fromLatin1(kNames[static_cast<size_t>(step)].first);
}

QString StepNameForUser(const QString& name, int language)
{
    if (language != 1)
        return name;
    for (const auto& [english, german] : kNames) {
        if (name == QLatin1String(english))
            return QString::fromUtf8(german);
    }
    for (const auto& [english, german] : kOtherNames) {
        if (name == QLatin1String(english))
            return QString::fromUtf8(german);
    }
    return name;
}
