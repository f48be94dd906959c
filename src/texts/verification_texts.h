#pragma once

#include <QString>

#include <vector>

// The words of the verification pages, German and English, one row per
// text; a section asks for a text in the report's language.

enum class VerificationText {
    Loads,
    FromFacingWeight,
    FromAdditionalLoads,
    FromWindPressure,
    FromWindSuction,
    FromTemperatureWind,
    DesignFailed,
    BearingAnchor,
    TorsionAnchor,
    TorsionAnchorHeading,
    OnePiece,
    PieceCount,
    PieceSuffix,
    PiecesSuffix,
    SelectedAnchor,
    SelectedPins,
    ArticleNumber,
    ArticleNumberShort,
    MinimumPrefix,
    ChosenPrefix,
    EmbedmentFacing,
    EmbedmentBearing,
    AdmissibleValues,
    PermissibleDistance,
    PresentIndex,
    WithInsulationStrip,
    BearingPointPrefix,
    PointPrefix,
    PinPointNumbered,
    InteractionAnchor,
    Interaction,
    InteractionTension,
    InteractionPressure,
    InteractionDlx,
    ActionsTension,
    ActionsPressure,
    ConcreteCapacityTension,
    ConcreteCapacityPressure,
    ConcreteCapacityVertical,
    SteelCapacityPressure,
    SteelCapacityTension,
    CheckConeFailure,
    CheckSteelStability,
    CheckPullOut,
    CheckConeMoment,
    CheckConeShear,
    CheckSteelBuckling,
    CheckConcreteUnderAnchor,
    CheckSteelAndConcrete,
    NoKrtAnchor,
    NoPinAnchor,
    NoPinDiameter,
    ConnectorPins,
    ClipOnPins,
    ConnectorStirrups,
};

struct VerificationTextRow {
    VerificationText Key;
    const char* Name;
    const char16_t* German;
    const char16_t* English;
};

// Every text, in the order of the enum.
const std::vector<VerificationTextRow>& VerificationTextRows();

QString VerificationTextIn(VerificationText key, bool german);
