// The fields of the design results.

#include "model/field_declarations.h"

#include <numbers>

namespace fields {
namespace {

// Registers the stored design results under text names, each with a reset moment and a default, so
// that code working through the field registry can read, write and reset them without knowing
// their C++ types. DeclareResultFields binds one GroupFields helper to DesignState::Results and
// passes it through the Declare functions in turn. Simple members are given as member pointers,
// nested ones as a Path, and tables with special bounds through an accessor that receives the
// results object at the time of use. kKeep marks values that a new position leaves alone; the
// functions for position-dependent results define kNew beside it.
constexpr FieldReset kKeep = FieldReset::Construction;

// Everything here is in the construction group, so a reset for a new position does not clear these
// values. Code that needs them fresh has to write them itself.
void DeclareAnchorResults(GroupFields<DesignResults>& out)
{
    // The pass starts at 1 while the two fields after it start at 0, so a freshly constructed
    // state already reads as being in pass 1.
    out.Value("DesignPass", &DesignResults::DesignPass, kKeep, 1);
    out.Value("BearingSearchResult", &DesignResults::BearingSearchResult, kKeep, 0);
    out.Value("KrtError", &DesignResults::KrtError, kKeep, 0);

    out.Array("SleeveAnchorXY[]", &DesignResults::SleeveAnchorXY, kKeep, 0.0f);
    out.Array("FlatAnchorXY[]", &DesignResults::FlatAnchorXY, kKeep, 0.0f);
    out.Array("FlatAnchor1XY[]", &DesignResults::FlatAnchor1XY, kKeep, 0.0f);
    out.Array("FlatAnchor2XY[]", &DesignResults::FlatAnchor2XY, kKeep, 0.0f);
    out.Array("FlatAnchor3XY[]", &DesignResults::FlatAnchor3XY, kKeep, 0.0f);
    out.Array("AnchorEValue[]", &DesignResults::AnchorEValue, kKeep, 0.0f);
    out.Value("SleeveAnchorShare", &DesignResults::SleeveAnchorShare, kKeep, 0.0f);
    out.Array("FlatAnchorShare[]", &DesignResults::FlatAnchorShare, kKeep, 0.0f);
    out.Value("FlatAnchor3Share", &DesignResults::FlatAnchor3Share, kKeep, 0.0f);
    out.Value("KrtTorsionShare", &DesignResults::KrtTorsionShare, kKeep, 0.0f);
    // The last argument is the first valid index. This array counts from 1, while the neighbouring
    // arrays without that argument count from 0. Element 0 is therefore not part of this field,
    // and a reset through the registry does not touch it.
    out.Array("AnchorGroupSize[]", &DesignResults::AnchorGroupSize, kKeep, 0.0f, 1);
    out.Array("AnchorDesignFailed[]", &DesignResults::AnchorDesignFailed, kKeep, 0);
    out.Array("KrtSize[]", &DesignResults::KrtSize, kKeep, 0.0f);
    out.Array("KrtDesignationTexts[]", &DesignResults::KrtDesignationTexts, kKeep, QString());
    out.Array("DlxTexts[]", &DesignResults::DlxTexts, kKeep, QString());
    // This index and FlatAnchorLengthIndex start at 1, not at 0 like most of the numbers here.
    // Keep that in mind when 0 is used to test for a value that has not been set.
    out.Value("SleeveAnchorDiameterIndex", &DesignResults::SleeveAnchorDiameterIndex, kKeep, 1);
    out.Array("FlatAnchorLengthIndex[]", &DesignResults::FlatAnchorLengthIndex, kKeep, 1);
    out.Value("FlatAnchorThickness", &DesignResults::FlatAnchorThickness, kKeep, 0.0f);
    out.Array("AnchorDistanceLimit[]", &DesignResults::AnchorDistanceLimit, kKeep, 0.0f);
    out.Value("KrtLookupType", &DesignResults::KrtLookupType, kKeep, 0);
}

void DeclareKrtResults(GroupFields<DesignResults>& out)
{
    // This index starts at 0, although the height arrays below count from 1. Until it has been
    // set, it does not point at a declared height.
    out.Value("KrtHeightIndex", &DesignResults::KrtHeightIndex, kKeep, 0);
    // Start heights come from the tables at start (ApplyTableStartValues).
    out.Array("KrtHeights.Computed[]", Path(&DesignResults::KrtHeights, &KrtHeightValues::Computed), kKeep, 0.0f, 1);
    out.Array("KrtHeights.Chosen[]", Path(&DesignResults::KrtHeights, &KrtHeightValues::Chosen), kKeep, 0.0f, 1);
    out.Value("KrtMinHeight", &DesignResults::KrtMinHeight, kKeep, 0.0f);
    // The per-slot texts count from 1 and start empty. The texts in the loop further down are
    // single strings without an index, which is why they go through Value and not Array.
    out.Array("KrtTexts.Bearing[]", Path(&DesignResults::KrtTexts, &KrtTextValues::Bearing), kKeep, QString(), 1);
    out.Array("KrtTexts.Torsion[]", Path(&DesignResults::KrtTexts, &KrtTextValues::Torsion), kKeep, QString(), 1);
    out.Array("KrtTexts.AddedDesignation[]", Path(&DesignResults::KrtTexts, &KrtTextValues::AddedDesignation), kKeep,
              QString(), 1);
    out.Array("KrtTexts.AddedArticle[]", Path(&DesignResults::KrtTexts, &KrtTextValues::AddedArticle), kKeep, QString(),
              1);
    out.Array("KrtTexts.AddedPartName[]", Path(&DesignResults::KrtTexts, &KrtTextValues::AddedPartName), kKeep,
              QString(), 1);
    // The braces form one initializer list, so all the pairs must have the same type: a name and a
    // pointer to a member of one common type. A text member of another type cannot join this list
    // and needs its own call. The list lives as long as the loop, and each member pointer is
    // passed on by value.
    for (const auto& [name, member] : {std::pair{"KrtTexts.BearingArticle", &KrtTextValues::BearingArticle},
                                       std::pair{"KrtTexts.BearingPartName", &KrtTextValues::BearingPartName},
                                       std::pair{"KrtTexts.TorsionArticle", &KrtTextValues::TorsionArticle},
                                       std::pair{"KrtTexts.TorsionPartName", &KrtTextValues::TorsionPartName},
                                       std::pair{"KrtTexts.FacingRebarArticle", &KrtTextValues::FacingRebarArticle}})
        out.Value(name, Path(&DesignResults::KrtTexts, member), kKeep, QString());
    out.Value("KrtType", &DesignResults::KrtType, kKeep, 0);
    out.Value("KrtKind", &DesignResults::KrtKind, kKeep, 0);
    out.Value("KrtTorsionKind", &DesignResults::KrtTorsionKind, kKeep, 0);
    out.Value("KrtWireDiameter", &DesignResults::KrtWireDiameter, kKeep, 0.0f);
    out.Value("KrtHeight", &DesignResults::KrtHeight, kKeep, 0.0f);
    out.Value("KrtLength", &DesignResults::KrtLength, kKeep, 0.0f);
    // Shortens the path through KrtSelected. The parameter is auto because the members do not all
    // have the same type: the dimensions take a float default, the bar entries an int.
    const auto selected = [](auto member) { return Path(&DesignResults::KrtSelected, member); };
    // The registered name differs from the C++ path: KrtTypeDimensions.SelectedO is stored in
    // KrtSelected.O. Code that looks a field up by name needs the registered form, so renaming the
    // C++ member must leave the string as it is.
    out.Value("KrtTypeDimensions.SelectedO", selected(&KrtSelectedValues::O), kKeep, 0.0f);
    out.Value("KrtTypeDimensions.SelectedN", selected(&KrtSelectedValues::N), kKeep, 0.0f);
    out.Value("KrtTypeDimensions.SelectedP", selected(&KrtSelectedValues::P), kKeep, 0.0f);
    out.Value("KrtTypeDimensions.SelectedRlg", selected(&KrtSelectedValues::Rlg), kKeep, 0.0f);
    out.Value("KrtTypeDimensions.SelectedSlg", selected(&KrtSelectedValues::Slg), kKeep, 0.0f);
    // Rds and Sds lie in the same KrtSelected structure as the five values above, but are
    // registered under KrtTypeBars and with an integer default.
    out.Value("KrtTypeBars.SelectedRds", selected(&KrtSelectedValues::Rds), kKeep, 0);
    out.Value("KrtTypeBars.SelectedSds", selected(&KrtSelectedValues::Sds), kKeep, 0);
    out.Array("KrtSlotActive[]", &DesignResults::KrtSlotActive, kKeep, 0, 1);
    // The two trailing ones are the first row and the first column, so the smallest valid element
    // is [1][1]. Row 0 and column 0 are outside the field.
    out.Grid("KrtDistanceClass[][]", &DesignResults::KrtDistanceClass, kKeep, 0, 1, 1);
    const auto resistance = [](auto member) { return Path(&DesignResults::KrtResistance, member); };
    out.Array("KrtResistance.VRdcKRT1[]", resistance(&KrtResistanceValues::VRdcKRT1), kKeep, 0.0f, 1);
    out.Array("KrtResistance.NRdcKRT1[]", resistance(&KrtResistanceValues::NRdcKRT1), kKeep, 0.0f, 1);
    out.Array("KrtResistance.VRdcKRT2[]", resistance(&KrtResistanceValues::VRdcKRT2), kKeep, 0.0f, 1);
    out.Array("KrtResistance.NRdcKRT2[]", resistance(&KrtResistanceValues::NRdcKRT2), kKeep, 0.0f, 1);
}

void DeclareWeight(GroupFields<DesignResults>& out)
{
    // The volume has a double default, while the arrays after it have float defaults. The default
    // has to suit the member's type, so change both together.
    out.Value("FacingLayerVolume", &DesignResults::FacingLayerVolume, kKeep, 0.0);
    out.Array("FacingLayerWeight[]", &DesignResults::FacingLayerWeight, kKeep, 0.0f);
    out.Array("FacingLayerCentroid[]", &DesignResults::FacingLayerCentroid, kKeep, 0.0f);
    out.Array("JointLengthArea[]", &DesignResults::JointLengthArea, kKeep, 0.0f);
}

// Rows and columns 1..32 of the pin grid, listed as far as the grid goes.
std::vector<FieldDimension> GridDims()
{
    // The listed range follows the grid size in the input and is worked out anew for each state. A
    // size of 8 gives 1..8, 40 is cut to kMaxPinRows, and 0 or a negative size gives 1..0, an
    // empty range. The clamp keeps a size from the input from leading past the end of the table.
    const auto rows = [](const DesignState& s, FieldIndex) {
        return std::pair{1, std::clamp(s.Input.PinGridSize[0], 0, kMaxPinRows)};
    };
    const auto columns = [](const DesignState& s, FieldIndex) {
        return std::pair{1, std::clamp(s.Input.PinGridSize[1], 0, kMaxPinColumns)};
    };
    // Each dimension holds the fixed bounds, an empty size function and the listed range. The
    // fixed bounds span the whole table, so the size of the current grid narrows only what is
    // listed.
    return {{1, kMaxPinRows, {}, rows}, {1, kMaxPinColumns, {}, columns}};
}

// Covers the pin grid, the single pins and the values belonging to their layout. All of it is
// reset for a new position, since it describes the arrangement of one position only.
void DeclarePins(GroupFields<DesignResults>& out)
{
    constexpr FieldReset kNew = FieldReset::NewPosition;
    // Declares one table of PinGrid. The element type is deduced from the member, so the same
    // helper serves tables of different number types, and T{} yields a zero of the right type. The
    // accessor copies only the member pointer. It must not hold the helper's reference to out,
    // because the accessor is used after out has ceased to exist.
    const auto grid = [&out, kNew](const QString& name, auto member) {
        using T = std::remove_cvref_t<decltype((std::declval<PinGrid&>().*member)[0][0])>;
        out.At<T>(
            name, GridDims(), kNew,
            [member](DesignResults& r, FieldIndex i) -> T& { return (r.Pins.*member)[size_t(i[0])][size_t(i[1])]; },
            T{});
    };
    grid("PinGrid.X[][]", &PinGrid::X);
    grid("PinGrid.Y[][]", &PinGrid::Y);
    grid("PinGrid.State[][]", &PinGrid::State);
    grid("PinGrid.StiffnessSteps[][]", &PinGrid::StiffnessSteps);
    // The gap arrays count from 1, as the grid does. PinSpacing and PinSpacingMax have no start
    // argument and count from 0.
    out.Array("PinRowGaps[]", Path(&DesignResults::Pins, &PinGrid::PinRowGaps), kNew, 0.0f, 1);
    out.Array("PinColumnGaps[]", Path(&DesignResults::Pins, &PinGrid::PinColumnGaps), kNew, 0.0f, 1);
    out.Array("PinSpacing[]", Path(&DesignResults::Pins, &PinGrid::PinSpacing), kNew, 0.0f);
    out.Array("PinSpacingMax[]", Path(&DesignResults::Pins, &PinGrid::PinSpacingMax), kNew, 0.0f);

    // The count is a field of its own and also sets how many of the SinglePin elements below are
    // listed. Code that fills the single pins must set it too, or they stay out of the listing.
    out.Value("SinglePinCount", Path(&DesignResults::Singles, &SinglePins::SinglePinCount), kNew, 0);
    const FieldDimension singles{
        1, kMaxSinglePins, {}, [](const DesignState& s, FieldIndex) {
            // The range comes from the results and not from the input, unlike that of the grid.
            // With 5 single pins it is 1..5, and with none it is 1..0 and nothing is listed. The
            // upper clamp holds even if the stored count is larger than the arrays.
            return std::pair{1, std::clamp(s.Results.Singles.SinglePinCount, 0, kMaxSinglePins)};
        }};
    // The single pins are stored as one array per property, so each property becomes a field of
    // its own with a shared dimension. The pin with index 3 is element 3 of every one of these
    // arrays, without a shift, and element 0 stays outside the fields.
    const auto single = [&out, kNew, singles](const QString& name, auto member) {
        using T = std::remove_cvref_t<decltype((std::declval<SinglePins&>().*member)[0])>;
        out.At<T>(
            name, {singles}, kNew,
            [member](DesignResults& r, FieldIndex i) -> T& { return (r.Singles.*member)[size_t(i[0])]; }, T{});
    };
    single("SinglePin[].X", &SinglePins::X);
    single("SinglePin[].Y", &SinglePins::Y);
    single("SinglePin[].State", &SinglePins::State);
    single("SinglePin[].StiffnessSteps", &SinglePins::StiffnessSteps);
    single("SinglePin[].ForcePressure", &SinglePins::ForcePressure);
    single("SinglePin[].ForceSuction", &SinglePins::ForceSuction);

    out.Value("FacingOverhangExceeded", &DesignResults::FacingOverhangExceeded, kNew, 0);
    out.Value("PinGridLimited", &DesignResults::PinGridLimited, kNew, 0);
    out.Value("InsulationStripWidth", &DesignResults::InsulationStripWidth, kNew, 0);
    out.Array("PinEmbedment[]", &DesignResults::PinEmbedment, kNew, 0.0f);
    out.Value("PinLength", &DesignResults::PinLength, kNew, 0.0f);
}

// These are the forces, capacities and limits of the pin check. The pin tables share their bounds
// with the grid in DeclarePins, so a force at [r][c] belongs to the pin with the same indices.
void DeclarePinCheck(GroupFields<DesignResults>& out)
{
    constexpr FieldReset kNew = FieldReset::NewPosition;
    // The pointer is to a member of PinCheckResults but is applied to a DesignResults. That works
    // because DesignResults derives from it, and it is why no Path is needed. Unlike the helper in
    // DeclarePins, this one is fixed to float tables.
    const auto grid = [&out, kNew](const QString& name, PinTable<float> PinCheckResults::*member) {
        out.At<float>(
            name, GridDims(), kNew,
            [member](DesignResults& r, FieldIndex i) -> float& { return (r.*member)[size_t(i[0])][size_t(i[1])]; },
            0.0f);
    };
    grid("PinForcePressure[][]", &PinCheckResults::PinForcePressure);
    grid("PinForceSuction[][]", &PinCheckResults::PinForceSuction);
    grid("PinDesignCompression[][]", &PinCheckResults::PinDesignCompression);
    grid("PinDesignTension[][]", &PinCheckResults::PinDesignTension);
    out.Value("TemperatureForceUnit", &DesignResults::TemperatureForceUnit, kNew, 0.0f);
    out.Value("PinForceLabelFactor", &DesignResults::PinForceLabelFactor, kNew, 0.0f);
    out.Array("TemperatureForces[]", &DesignResults::TemperatureForces, kNew, 0.0f);
    out.Array("ExternalPressureCoefficients[]", &DesignResults::ExternalPressureCoefficients, kNew, 0.0f);
    out.Array("WindPressureValues[]", &DesignResults::WindPressureValues, kNew, 0.0f);
    out.Array("PinDesignForce[]", &DesignResults::PinDesignForce, kNew, 0.0f);
    out.Value("PinGoverningForce", &DesignResults::PinGoverningForce, kNew, 0.0f);
    out.Value("PinSecondForce", &DesignResults::PinSecondForce, kNew, 0.0f);
    out.Value("PinMaxDistance", &DesignResults::PinMaxDistance, kNew, 0);
    out.Array("PinLabelValues[]", &DesignResults::PinLabelValues, kNew, 0.0f);
    out.Array("PinDrawFlags[]", &DesignResults::PinDrawFlags, kNew, 0);
    // With a single trailing 1 only the row starts at 1; the column keeps its start at 0. The
    // first element is therefore [1][0]. WindActionPerSlot is laid out in the same way.
    out.Grid("BearingDesignForce[][]", &DesignResults::BearingDesignForce, kNew, 0.0f, 1);
    out.Array("BearingTemperatureForce[]", &DesignResults::BearingTemperatureForce, kNew, 0.0f, 1);
    out.Grid("WindActionPerSlot[][]", &DesignResults::WindActionPerSlot, kNew, 0.0f, 1);
    out.Array("TorsionDesignForce[]", &DesignResults::TorsionDesignForce, kNew, 0.0f);
    out.Array("TorsionWindAction[]", &DesignResults::TorsionWindAction, kNew, 0.0f);
    out.Value("PinDiameterClass", &DesignResults::PinDiameterClass, kNew, 0);
    out.Grid("PinCapacityIndex[][]", &DesignResults::PinCapacityIndex, kNew, 0);
    out.Grid("PinMaxSpacing[][]", &DesignResults::PinMaxSpacing, kNew, 0.0f);
    out.Value("DesignErrorCount", &DesignResults::DesignErrorCount, kNew, 0);
    out.Array("SlotPinCount[]", &DesignResults::SlotPinCount, kNew, 0, 1);

    out.Grid("ElementCentroidArea[][]", &DesignResults::ElementCentroidArea, kNew, 0.0f);
    out.Array("AnchorPointNumber[]", &DesignResults::AnchorPointNumber, kNew, 0, 1);
    // Here the bases are the other way round: the row counts from 0 and the column from 1, so the
    // first element is [0][1]. AnchorPointNumber above has a single index that counts from 1.
    out.Grid("AnchorPointForce[][]", &DesignResults::AnchorPointForce, kNew, 0.0f, 0, 1);
}

void DeclareSpacingCheck(GroupFields<DesignResults>& out)
{
    constexpr FieldReset kNew = FieldReset::NewPosition;
    // The two step arrays count from 0, while the KrtCapacityIndex arrays below count from 1. An
    // index taken from one group cannot be used unchanged in the other.
    out.Array("SlotSpacingStep[]", &DesignResults::SlotSpacingStep, kNew, 0);
    out.Array("DlxSlotSpacingStep[]", &DesignResults::DlxSlotSpacingStep, kNew, 0);
    out.Value("KrtMaxDistanceClass", &DesignResults::KrtMaxDistanceClass, kNew, 0);
    out.Value("BqWyMaxSpacingStep", &DesignResults::BqWyMaxSpacingStep, kNew, 0);
    out.Value("AnchorMaxDistanceBearing", &DesignResults::AnchorMaxDistanceBearing, kNew, 0.0f);
    out.Value("AnchorMaxDistanceTorsion", &DesignResults::AnchorMaxDistanceTorsion, kNew, 0.0f);
    // Anchor, Bearing and Torsion are separate arrays in the one KrtCapacityIndex structure. The
    // helper supplies the common first part of the path.
    const auto index = [](auto member) { return Path(&DesignResults::KrtCapacityIndex, member); };
    out.Array("KrtCapacityIndex.Anchor[]", index(&KrtInsulationIndices::Anchor), kNew, 0, 1);
    out.Array("KrtCapacityIndex.Bearing[]", index(&KrtInsulationIndices::Bearing), kNew, 0, 1);
    out.Array("KrtCapacityIndex.Torsion[]", index(&KrtInsulationIndices::Torsion), kNew, 0, 1);
    out.Array("DesignClasses[]", &DesignResults::DesignClasses, kNew, 0);
}

void DeclareKrtShear(GroupFields<DesignResults>& out)
{
    constexpr FieldReset kNew = FieldReset::NewPosition;
    // Supplies the path into KrtBearingShear for the one-dimensional arrays. The four-dimensional
    // Reduced table does not fit Array or Grid and is declared through At with its own accessor.
    const auto bearing = [](auto member) { return Path(&DesignResults::KrtBearingShear, member); };
    out.Array("KrtBearingShear.Kind1[]", bearing(&KrtBearingShearValues::Kind1), kNew, 0.0f, 1);
    out.Array("KrtBearingShear.Kind2[]", bearing(&KrtBearingShearValues::Kind2), kNew, 0.0f, 1);
    out.Array("KrtBearingShear.Kind2Single[]", bearing(&KrtBearingShearValues::Kind2Single), kNew, 0.0f, 1);
    out.Array("KrtBearingShear.Kind2Double[]", bearing(&KrtBearingShearValues::Kind2Double), kNew, 0.0f, 1);
    // The bounds give 2 x 4 x 4 x 4 = 128 elements. The first three indices count from 1 and the
    // last from 0, so the table runs from [1][1][1][0] to [2][4][4][3].
    out.At<float>(
        "KrtBearingShear.Reduced[][][][]",
        {FieldDimension{1, 2, {}, {}}, FieldDimension{1, 4, {}, {}}, FieldDimension{1, 4, {}, {}},
         FieldDimension{0, 3, {}, {}}},
        kNew,
        [](DesignResults& r, FieldIndex i) -> float& {
            // The indices are used as they come, without subtracting 1. The C++ array must
            // therefore have at least 3, 5, 5 and 4 elements in its dimensions, and its elements
            // with a 0 in one of the first three places are not part of the field.
            return r.KrtBearingShear.Reduced[size_t(i[0])][size_t(i[1])][size_t(i[2])][size_t(i[3])];
        },
        0.0f);
    const auto torsion = [](auto member) { return Path(&DesignResults::KrtTorsionShear, member); };
    out.Array("KrtTorsionShear.Kind1[]", torsion(&KrtTorsionShearValues::Kind1), kNew, 0.0f, 1);
    out.Array("KrtTorsionShear.Kind2[]", torsion(&KrtTorsionShearValues::Kind2), kNew, 0.0f, 1);
    // The torsion table has one dimension fewer than the bearing table: 2 x 4 x 4 = 32 elements
    // from [1][1][0] to [2][4][3]. Again only the last index counts from 0.
    out.At<float>(
        "KrtTorsionShear.Reduced[][][]",
        {FieldDimension{1, 2, {}, {}}, FieldDimension{1, 4, {}, {}}, FieldDimension{0, 3, {}, {}}}, kNew,
        [](DesignResults& r, FieldIndex i) -> float& {
            return r.KrtTorsionShear.Reduced[size_t(i[0])][size_t(i[1])][size_t(i[2])];
        },
        0.0f);
    // The first index starts at 2 and the second at 1, so [2][1] is the first element. Rows 0 and
    // 1 are not covered, and a reset through this field leaves them as they are.
    out.Grid("KrtCountInImage[][]", &DesignResults::KrtCountInImage, kNew, 0, 2, 1);
    out.Array("KrtStockColumn[]", &DesignResults::KrtStockColumn, kNew, 0, 1);
    out.Array("KrtCandidateValid[]", &DesignResults::KrtCandidateValid, kNew, 0, 1);
    out.Array("KrtKind1Count[]", &DesignResults::KrtKind1Count, kNew, 0, 1);
    out.Array("KrtKind2Count[]", &DesignResults::KrtKind2Count, kNew, 0, 1);
    out.Array("KrtTorsionKind1Fit[]", &DesignResults::KrtTorsionKind1Fit, kNew, 0, 1);
    out.Array("KrtTorsionKind2Fit[]", &DesignResults::KrtTorsionKind2Fit, kNew, 0, 1);
    // This array starts at index 2, unlike the arrays around it, which start at 1. Elements 0 and
    // 1 cannot be reached under this name.
    out.Array("AnchorLoadShare[]", &DesignResults::AnchorLoadShare, kNew, 0.0f, 2);
    out.Array("KrtInteraction[]", &DesignResults::KrtInteraction, kNew, 0.0f, 1);
}

// Mixes both reset groups. Most values go back to their defaults for a new position, but the
// article texts, the parts counts and DlxEmbedment stay, so check the third argument when adding a
// line here.
void DeclareSleeveFlatAnchors(GroupFields<DesignResults>& out)
{
    constexpr FieldReset kNew = FieldReset::NewPosition;
    using F = FlatAnchorResultRows;
    // Builds the name and the path for one row of FlatAnchorResults, for example "WYnNca" becomes
    // "FlatAnchorResults.WYnNca[]". The default is a zero of the row's own element type, so rows
    // of different number types can use the same helper. The index counts from 1.
    const auto row = [&out, kNew](const QString& name, auto member) {
        out.Array("FlatAnchorResults." + name + "[]", Path(&DesignResults::FlatAnchorResults, member), kNew,
                  std::remove_cvref_t<decltype((std::declval<F&>().*member)[0])>{}, 1);
    };
    row("MFNEdZD", &F::MFNEdZD);
    row("WYnNca", &F::WYnNca);
    row("WYnNMVs", &F::WYnNMVs);
    row("WYMEds", &F::WYMEds);
    row("WYnNlc", &F::WYnNlc);
    row("WYnVlc", &F::WYnVlc);
    row("WYnMlc", &F::WYnMlc);
    row("WYnNVMlc", &F::WYnNVMlc);
    row("MEdclc", &F::MEdclc);
    row("WYnNs", &F::WYnNs);
    row("WYnMVs", &F::WYnMVs);
    row("WYnNVMlcOut", &F::WYnNVMlcOut);
    row("WYnNMVsOut", &F::WYnNMVsOut);
    row("WYnNMVci", &F::WYnNMVci);
    row("WYnNMVci1", &F::WYnNMVci1);
    row("WYnNMVci2", &F::WYnNMVci2);
    row("WYnNMca", &F::WYnNMca);
    row("WYnNMca1", &F::WYnNMca1);
    row("WYnNMca2", &F::WYnNMca2);
    row("WYnNVca", &F::WYnNVca);
    row("WYnNVca1", &F::WYnNVca1);
    row("WYnNVca2", &F::WYnNVca2);
    row("VarianteVci", &F::VarianteVci);
    row("VarianteMca", &F::VarianteMca);
    row("VarianteVca", &F::VarianteVca);
    row("WYBerFall", &F::WYBerFall);
    row("maxWYInteraktion", &F::maxWYInteraktion);
    using S = F::Split;
    // The split values lie two levels deep: a stage selects one Split inside FlatAnchorResults,
    // and a part selects one row inside that Split. The two tables hold member pointers, so the
    // nested loop can form every combination.
    const std::pair<const char*, F::Split F::*> stages[] = {{"Vci", &F::Vci}, {"Mca", &F::Mca}, {"Vca", &F::Vca}};
    const std::pair<const char*, F::Row S::*> parts[] = {
        {"MEdp1", &S::MEdp1}, {"MEdp2", &S::MEdp2}, {"MEdc1", &S::MEdc1}, {"MEdc2", &S::MEdc2},
        {"VEdp1", &S::VEdp1}, {"VEdp2", &S::VEdp2}, {"VEdc1", &S::VEdc1}, {"VEdc2", &S::VEdc2}};
    // Eight parts times three stages give 24 fields. The part is the outer loop, so they are
    // declared as MEdp1Vci, MEdp1Mca, MEdp1Vca, MEdp2Vci and so on. The part also comes first in
    // the name, although the C++ path goes through the stage first.
    for (const auto& [partName, part] : parts) {
        for (const auto& [stageName, stage] : stages) {
            out.At<float>(
                QStringLiteral("FlatAnchorResults.%1%2[]").arg(QLatin1String(partName), QLatin1String(stageName)),
                {FieldDimension{1, 4, {}, {}}}, kNew,
                [stage = stage, part = part](DesignResults& r, FieldIndex i) -> float& {
                    // The first member pointer yields the Split and the second the row in it. Both
                    // were copied into the accessor, which outlives the loop variables. The index
                    // 1..4 is used unshifted, so a row needs at least five elements.
                    return ((r.FlatAnchorResults.*stage).*part)[size_t(i[0])];
                },
                0.0f);
        }
    }

    out.Value("SleeveAnchorDiameter", &DesignResults::SleeveAnchorDiameter, kNew, 0.0f);
    out.Value("FlatAnchor1Length", &DesignResults::FlatAnchor1Length, kNew, 0.0f);
    out.Value("FlatAnchorLength", &DesignResults::FlatAnchorLength, kNew, 0.0f);
    out.Value("FlatAnchor2Length", &DesignResults::FlatAnchor2Length, kNew, 0.0f);
    out.Value("FlatAnchor3Length", &DesignResults::FlatAnchor3Length, kNew, 0.0f);
    out.Array("SleeveAnchorResults[]", &DesignResults::SleeveAnchorResults, kNew, 0.0f);
    out.Value("SleeveAnchorCase", &DesignResults::SleeveAnchorCase, kNew, 0);
    out.Array("BqWyDesignState[]", &DesignResults::BqWyDesignState, kNew, 0);
    out.Array("RebarLength[]", &DesignResults::RebarLength, kNew, 0.0f);
    out.Grid("RebarDiameterAndCount[][]", &DesignResults::RebarDiameterAndCount, kNew, 0);
    out.Array("SlotOverlayCount[]", &DesignResults::SlotOverlayCount, kNew, 0, 1);
    out.Grid("OverlayPinX[][]", &DesignResults::OverlayPinX, kNew, 0.0f, 1, 1);
    out.Grid("OverlayPinY[][]", &DesignResults::OverlayPinY, kNew, 0.0f, 1, 1);
    out.Value("ExtraPinCount", &DesignResults::ExtraPinCount, kNew, 0);
    out.Array("ExtraPinX[]", &DesignResults::ExtraPinX, kNew, 0.0f, 1);
    out.Array("ExtraPinY[]", &DesignResults::ExtraPinY, kNew, 0.0f, 1);
    // From here to ActivePinCount the fields are in the construction group, so a new position does
    // not clear them. The heights after them are position-dependent again.
    out.Array("ArticleNumbers[]", &DesignResults::ArticleNumbers, kKeep, QString());
    out.Array("PartNumbers[]", &DesignResults::PartNumbers, kKeep, QString());
    out.Array("FlatAnchorDesignation[]", &DesignResults::FlatAnchorDesignation, kKeep, QString(), 1);
    out.Value("KrtReinforcementArticleTs", &DesignResults::KrtReinforcementArticleTs, kKeep, QString());
    out.Array("PartsRebarCounts[]", &DesignResults::PartsRebarCounts, kKeep, 0);
    out.Value("ActivePinCount", &DesignResults::ActivePinCount, kKeep, 0);
    out.Value("SleeveAnchorHeight", &DesignResults::SleeveAnchorHeight, kNew, 0.0f);
    out.Value("FlatAnchorBaseHeight", &DesignResults::FlatAnchorBaseHeight, kNew, 0.0f);
    out.Array("FlatAnchorHeight[]", &DesignResults::FlatAnchorHeight, kNew, 0.0f);
    out.Value("FlatAnchorEmbedment", &DesignResults::FlatAnchorEmbedment, kNew, 0.0f);
    out.Value("SleeveAnchorEmbedment", &DesignResults::SleeveAnchorEmbedment, kNew, 0.0f);
    // Six angles in radians: the first is pi/4, or 45 degrees, and the other five are pi/6, or 30
    // degrees. The array needs a default for each element because a single common value would not
    // fit.
    out.Array("AnchorInclination[]", &DesignResults::AnchorInclination, kNew,
              std::vector<double>{std::numbers::pi / 4, std::numbers::pi / 6, std::numbers::pi / 6,
                                  std::numbers::pi / 6, std::numbers::pi / 6, std::numbers::pi / 6});
    // Starts at the same 45 degrees as element 0 of AnchorInclination. They are separate fields,
    // so a change to one default does not carry over to the other.
    out.Value("BaseInclination", &DesignResults::BaseInclination, kNew, std::numbers::pi / 4);

    out.Value("BackToInput", &DesignResults::BackToInput, kNew, 0);
    out.Value("MinDimensionRequired", &DesignResults::MinDimensionRequired, kNew, 0.0f);
    // Both load limits return to 200 for a new position, not to zero like most values here.
    out.Value("SleeveAnchorLoadLimit", &DesignResults::SleeveAnchorLoadLimit, kNew, 200.0f);
    out.Value("FlatAnchorLoadLimit", &DesignResults::FlatAnchorLoadLimit, kNew, 200.0f);

    out.Array("DlxFits[]", &DesignResults::DlxFits, kNew, 0, 1);
    out.Value("DlxDesignFailed", &DesignResults::DlxDesignFailed, kNew, 0);
    // This is the one Dlx field here that a new position leaves alone; the fields around it are
    // reset.
    out.Array("DlxEmbedment[]", &DesignResults::DlxEmbedment, kKeep, 0.0f);
    out.Value("DlxLength", &DesignResults::DlxLength, kNew, 0.0f);
    out.Array("DlxInteraction[]", &DesignResults::DlxInteraction, kNew, 0.0f, 1);
}

// All thermal values stay when a new position begins. The U table needs more than a member pointer
// because its length changes at run time: one computed field controls the row count, and the
// fields after it reach into the rows that exist.
void DeclareThermal(GroupFields<DesignResults>& out)
{
    out.Array("UValueSummary[]", &DesignResults::UValueSummary, kKeep, 0.0f);
    out.Array("JointPsi[]", &DesignResults::JointPsi, kKeep, 0.0f);
    out.Array("HalfJointLength[]", &DesignResults::HalfJointLength, kKeep, 0.0f);
    // Records treats the table as a list of rows, and each Field call registers one member across
    // all of them. The index stands in the middle of the name, as in InsertThermalTable[].Area.
    auto inserts = Records(out, &DesignResults::InsertThermalTable, kKeep);
    inserts.Field("InsertThermalTable[].Count", &InsertThermalRow::Count);
    inserts.Field("InsertThermalTable[].Area", &InsertThermalRow::Area);
    inserts.Field("InsertThermalTable[].PositionChi", &InsertThermalRow::PositionChi);
    inserts.Field("InsertThermalTable[].TotalChi", &InsertThermalRow::TotalChi);
    // The U table grows with the positions evaluated; its rows count from 1.
    constexpr int kMaxUTableRows = 1000000;
    // The row count is not stored; it is read from the size of the table, and writing it resizes
    // the table. Set it before filling rows: writing 3 makes rows 1 to 3 available, while a
    // smaller count drops rows from the end. The field works on the whole DesignState and bypasses
    // GroupFields, so its kind has to be named here.
    DeclareComputed<int>(
        out.Registry(), "UTableRowCount", FieldKind::Result, kKeep, {},
        [](const DesignState& s, FieldIndex) { return int(s.Results.UTable.size()); },
        [](DesignState& s, FieldIndex, int n) {
            // A count outside 0..1000000 is refused before the table is touched. Without this test
            // a negative number would turn into a huge size_t, and an absurd count would ask for
            // as much memory.
            if (n < 0 || n > kMaxUTableRows)
                return false;
            s.Results.UTable.resize(size_t(n));
            return true;
        },
        MakeDefault<int>(0));
    // The fixed upper bound is only a ceiling. The third entry supplies the current number of
    // rows, which is the real limit, and the pin tables leave it empty because their size is
    // fixed.
    const FieldDimension rows{
        1, kMaxUTableRows, [](const DesignState& s, FieldIndex) { return int(s.Results.UTable.size()); }, {}};
    // Rows count from 1 in the registry but from 0 in the container, so row 1 is UTable[0]. There
    // is no range check here: the index must lie between 1 and the current row count. Do not keep
    // the returned reference across a change of the row count, which may move the rows.
    const auto row = [](DesignResults& r, FieldIndex i) -> UValueTableRow& { return r.UTable[size_t(i[0] - 1)]; };
    out.At<QString>(
        "UTablePositionName[]", {rows}, kKeep,
        [row](DesignResults& r, FieldIndex i) -> QString& { return row(r, i).PositionName; }, QString());
    // Only the row index is shifted. The column runs from 0 to 8 and is used as it is, so [2][0]
    // is UTable[1].Columns[0]. The accessor copies the row helper, since that local is gone when
    // the accessor runs.
    out.At<float>(
        "UTableRow[][]", {rows, FieldDimension{0, 8, {}, {}}}, kKeep,
        [row](DesignResults& r, FieldIndex i) -> float& { return row(r, i).Columns[size_t(i[1])]; }, 0.0f);
    out.At<float>(
        "UTableShare[]", {rows}, kKeep, [row](DesignResults& r, FieldIndex i) -> float& { return row(r, i).Share; },
        0.0f);
    out.Array("AveragedUValue[]", &DesignResults::AveragedUValue, kKeep, 0.0f);
    out.Array("UTableLargestShares[]", &DesignResults::UTableLargestShares, kKeep, 0.0f);
    // Shortens the path into UBuildUp for the build-up values. The scalar members go through Value
    // and the joint members, which have several elements, through Array with indices from 0.
    const auto b = [](auto member) { return Path(&DesignResults::UBuildUp, member); };
    out.Value("UBuildUp.FacingArea", b(&ThermalBuildUp::FacingArea), kKeep, 0.0f);
    out.Array("UBuildUp.JointLength[]", b(&ThermalBuildUp::JointLength), kKeep, 0.0f);
    out.Value("UBuildUp.VsThickness", b(&ThermalBuildUp::VsThickness), kKeep, 0.0f);
    out.Value("UBuildUp.InsulationThickness", b(&ThermalBuildUp::InsulationThickness), kKeep, 0.0f);
    out.Value("UBuildUp.TsThickness", b(&ThermalBuildUp::TsThickness), kKeep, 0.0f);
    out.Value("UBuildUp.LambdaFacing", b(&ThermalBuildUp::LambdaFacing), kKeep, 0.0f);
    out.Value("UBuildUp.LambdaInsulation", b(&ThermalBuildUp::LambdaInsulation), kKeep, 0.0f);
    out.Value("UBuildUp.LambdaBearing", b(&ThermalBuildUp::LambdaBearing), kKeep, 0.0f);
    out.Value("UBuildUp.LambdaAnchor", b(&ThermalBuildUp::LambdaAnchor), kKeep, 0.0f);
    out.Array("UBuildUp.LambdaJoint[]", b(&ThermalBuildUp::LambdaJoint), kKeep, 0.0f);
    out.Array("UBuildUp.JointWidth[]", b(&ThermalBuildUp::JointWidth), kKeep, 0.0f);
    out.Value("UBuildUp.Rsi", b(&ThermalBuildUp::Rsi), kKeep, 0.0f);
    out.Value("UBuildUp.Rse", b(&ThermalBuildUp::Rse), kKeep, 0.0f);
    out.Array("UJointDesign[]", &DesignResults::UJointDesign, kKeep, 0);
}

}  // namespace

// Makes the pin grid bounds available outside this unit, so that other tables over the same grid
// can use the same limits and listed range. Each call returns a new vector, which the caller may
// change without affecting the fields here.
std::vector<FieldDimension> PinGridDimensions()
{
    return GridDims();
}

// Registers every group once, in this fixed order. A new Declare function takes effect only when
// it is called here.
void DeclareResultFields(FieldRegistry& registry)
{
    // The helper joins the registry, the kind and the Results member, so the functions below name
    // only members of DesignResults. It ends with this function; accessors handed to the registry
    // must not refer to it.
    GroupFields<DesignResults> out(registry, FieldKind::Result, &DesignState::Results);
    DeclareAnchorResults(out);
    DeclareKrtResults(out);
    DeclareWeight(out);
    DeclarePins(out);
    DeclarePinCheck(out);
    DeclareSpacingCheck(out);
    DeclareKrtShear(out);
    DeclareSleeveFlatAnchors(out);
    DeclareThermal(out);
}

}  // namespace fields
