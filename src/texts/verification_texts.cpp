/*
 * Holds the words of the verification pages in one constant table, each row with its enumerator,
 * the enumerator's name and the two texts. VerificationTextIn uses the enumerator as the row index
 * and does not compare the row's Key, so the table must keep the order of the enum.
 * VerificationTextRows gives read access to the same table. The table is built when the program
 * starts, so the initialiser of a static object in another source file must not rely on it being
 * filled.
 */
#include "texts/verification_texts.h"

namespace {

// Some English rows differ from their neighbours only by a stop or a colon
// (ArticleNumberShort, TorsionAnchorHeading): the pages have always printed
// them so.
// clang-format off
const std::vector<VerificationTextRow> kRows = {
    {VerificationText::Loads, "Loads", u"Belastungen:", u"Loads:"},
    {VerificationText::FromFacingWeight, "FromFacingWeight", u"aus VS-Gewicht:", u"of dead weight (facing layer):"},
    {VerificationText::FromAdditionalLoads, "FromAdditionalLoads", u"aus Zusatzlasten:", u"of additional loads:"},
    {VerificationText::FromWindPressure, "FromWindPressure", u"aus Winddruck:", u"of wind pressure:"},
    {VerificationText::FromWindSuction, "FromWindSuction", u"aus Windsog:", u"of wind suction:"},
    {VerificationText::FromTemperatureWind, "FromTemperatureWind", u"aus Temperatur / Wind:", u"of temperature / wind:"},
    {VerificationText::DesignFailed, "DesignFailed", u"Ankerberechnung ist fehlerhaft! Es liegen keine Nachweise vor.", u"Anchor calculation failed! There are no verifications."},
    {VerificationText::BearingAnchor, "BearingAnchor", u"Traganker:", u"Bearing anchor:"},
    {VerificationText::TorsionAnchor, "TorsionAnchor", u"Torsionsanker:", u"Torsion anchor:"},
    {VerificationText::TorsionAnchorHeading, "TorsionAnchorHeading", u"Torsionsanker:", u"Torsion anchor"},
    {VerificationText::OnePiece, "OnePiece", u"n = 1 Stück", u"n = 1 piece"},
    {VerificationText::PieceCount, "PieceCount", u"n = %1 Stück", u"n = %1 pieces"},
    {VerificationText::PieceSuffix, "PieceSuffix", u" Stück", u" piece"},
    {VerificationText::PiecesSuffix, "PiecesSuffix", u" Stück", u" pieces"},
    {VerificationText::SelectedAnchor, "SelectedAnchor", u"gewählte Anker:", u"Selected anchor:"},
    {VerificationText::SelectedPins, "SelectedPins", u"gewählte Nadeln:", u"Selected pins:"},
    {VerificationText::ArticleNumber, "ArticleNumber", u"Artikelnummer:", u"Article no.:"},
    {VerificationText::ArticleNumberShort, "ArticleNumberShort", u"Artikelnummer:", u"Article no:"},
    {VerificationText::MinimumPrefix, "MinimumPrefix", u"mind. ", u"min. "},
    {VerificationText::ChosenPrefix, "ChosenPrefix", u" (gew. ", u" (sel. "},
    {VerificationText::EmbedmentFacing, "EmbedmentFacing", u"Einbindetiefe Vorsatzschicht:", u"Embedment depth facing layer:"},
    {VerificationText::EmbedmentBearing, "EmbedmentBearing", u"Einbindetiefe Tragschicht:", u"Embedment depth bearing layer:"},
    {VerificationText::AdmissibleValues, "AdmissibleValues", u"zulässige Werte:", u"Admissible values:"},
    {VerificationText::PermissibleDistance, "PermissibleDistance", u"Zulässiger Abstand:", u"Permissible distance:"},
    {VerificationText::PresentIndex, "PresentIndex", u"vorh", u"pres"},
    {VerificationText::WithInsulationStrip, "WithInsulationStrip", u"mit %1 cm Dämmstreifen:", u"with %1 cm insulation strip:"},
    {VerificationText::BearingPointPrefix, "BearingPointPrefix", u"Tragpunkt ", u"Bearing point "},
    {VerificationText::PointPrefix, "PointPrefix", u"Punkt ", u"Point "},
    {VerificationText::PinPointNumbered, "PinPointNumbered", u"Punkt:%1", u"Point:"},
    {VerificationText::InteractionAnchor, "InteractionAnchor", u"Interaktion Anker:", u"Interaction anchor:"},
    {VerificationText::Interaction, "Interaction", u"Interaktion:", u"Interaction:"},
    {VerificationText::InteractionTension, "InteractionTension", u"Interaktion Zug:", u"Interaction-Tension:"},
    {VerificationText::InteractionPressure, "InteractionPressure", u"Interaktion Druck:", u"Interaction-Pressure:"},
    {VerificationText::InteractionDlx, "InteractionDlx", u"Interaktion DLX:", u"Interaction DLX:"},
    {VerificationText::ActionsTension, "ActionsTension", u"Einwirkungen Zug:", u"Actions-Tension:"},
    {VerificationText::ActionsPressure, "ActionsPressure", u"Einwirkungen Druck:", u"Actions-Pressure:"},
    {VerificationText::ConcreteCapacityTension, "ConcreteCapacityTension", u"Betontragfähigkeit Zug:", u"Conc. bearing capacity-Tension:"},
    {VerificationText::ConcreteCapacityPressure, "ConcreteCapacityPressure", u"Betontragfähigkeit Druck:", u"Conc. bearing capacity-Pressure:"},
    {VerificationText::ConcreteCapacityVertical, "ConcreteCapacityVertical", u"Betontragfähigkeit vertikal:", u"Conc. bearing capacity-vertical:"},
    {VerificationText::SteelCapacityPressure, "SteelCapacityPressure", u"Stahltragfähigkeit Druck:", u"Steel bearing capacity-Pressure:"},
    {VerificationText::SteelCapacityTension, "SteelCapacityTension", u"Stahltragfähigkeit Zug:", u"Steel bearing capacity-Tension:"},
    {VerificationText::CheckConeFailure, "CheckConeFailure", u"Nachweis gegen Betonausbruch", u"Verification of concrete cone failure"},
    {VerificationText::CheckSteelStability, "CheckSteelStability", u"Nachweis gegen Stahlversagen (Stabilität)", u"Verification of steel failure (stability)"},
    {VerificationText::CheckPullOut, "CheckPullOut", u"Nachweis gegen Herausziehen", u"Verification of pull-out"},
    {VerificationText::CheckConeMoment, "CheckConeMoment", u"Nachweis gegen Betonausbruch Zug-/Drucklast und Moment", u"Verification of concrete cone failure tensile/pressure load and moment"},
    {VerificationText::CheckConeShear, "CheckConeShear", u"Nachweis gegen Betonausbruch Zug-/Drucklast und Querlast", u"Verification of concrete cone failure tensile/pressure and shear load"},
    {VerificationText::CheckSteelBuckling, "CheckSteelBuckling", u"Nachweis gegen Stahlversagen (Schalenbeulen)", u"Verification of steel failure (buckling)"},
    {VerificationText::CheckConcreteUnderAnchor, "CheckConcreteUnderAnchor", u"Nachweis gegen Betonversagen unter dem Anker", u"Verification of concrete failure under the anchor"},
    {VerificationText::CheckSteelAndConcrete, "CheckSteelAndConcrete", u"Nachweis gegen Stahl- und Betonversagen", u"Verification of steel and concrete failure"},
    {VerificationText::NoKrtAnchor, "NoKrtAnchor", u"Kein KRT-Anker ist nutzbar: keine Bemessung.", u"No KRT anchor is usable: no design."},
    {VerificationText::NoPinAnchor, "NoPinAnchor", u"Kein Nadelanker trägt die Last: keine Bemessung.", u"No pin anchor carries the load: no design."},
    {VerificationText::NoPinDiameter, "NoPinDiameter", u"Kein Nadeldurchmesser ist zulässig; die Nadeln sind nicht nachgewiesen.", u"No pin diameter is admissible; the pins are not verified."},
    {VerificationText::ConnectorPins, "ConnectorPins", u"Verbundnadeln", u"Connector Pins"},
    {VerificationText::ClipOnPins, "ClipOnPins", u"Anstecknadeln", u"Clip-on Pins"},
    {VerificationText::ConnectorStirrups, "ConnectorStirrups", u"Verbundbügel", u"Connector Stirrups"},
};
// clang-format on

}  // namespace

// Hands out the table itself, not a copy, so the reference stays valid while the program runs.
// Walking it visits the rows in enum order. Since each row carries its Key, a caller can check the
// order that the lookup below relies on: the Key of row i must equal i.
const std::vector<VerificationTextRow>& VerificationTextRows()
{
    return kRows;
}

// Takes a bool, unlike the functions that take a language flag with 1 for German and 2 for
// English. A caller that holds such a flag must pass the result of comparing it with 1: the bare
// flag 2 would convert to true and select German.
QString VerificationTextIn(VerificationText key, bool german)
{
    // Loads is 0 and reads the first row; PieceCount is 11 and reads the twelfth. An enumerator
    // put in after Loads without its row would move FromFacingWeight from 1 to 2, where the words
    // for additional loads stand. One added at the end without a row would index past the table,
    // and operator[] does not check that.
    const VerificationTextRow& row = kRows[std::size_t(key)];
    // The text is returned as it stands in the row, with placeholders and blanks. The caller fills
    // in %1, so "n = %1 pieces" with 3 becomes "n = 3 pieces". Blanks at the ends belong to the
    // prefixes and suffixes: " pieces" can follow a number directly and "min. " can precede one,
    // and trimming them would run the words together.
    return QString::fromUtf16(german ? row.German : row.English);
}
