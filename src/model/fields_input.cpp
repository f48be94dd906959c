// The fields of the position input: what the user entered for a position.
// Construction gives every field its default in this order, so a default
// that derives from another field comes after it.

#include "model/field_declarations.h"

namespace fields {
namespace {

// The field gets its default at construction only, so a new position carries on with the last
// value. Use it for settings and presets the user expects to find again, such as the layer
// thicknesses or the anchor system.
constexpr FieldReset kKeep = FieldReset::Construction;
// The field gets its default at construction and again for each new position. Use it for what
// describes one particular panel, such as its heights, openings and extra load.
constexpr FieldReset kNew = FieldReset::NewPosition;

// Gives the first and last slot of an opening list that are in use, both ends included. Slot 0 is
// left out because entered openings start at 1.
std::pair<int, int> InUse(int count)
{
    // A count of 3 gives {1, 3}. A count of 0, or a negative one raised to 0, gives {1, 0}, whose
    // end lies before its start, so the range is empty. The upper clamp keeps a count that is too
    // large from reaching past the last slot of the list.
    return {1, std::clamp(count, 0, kMaxOpeningsPerKind)};
}

// None of these fields depends on another one, so the group can come first. All are kept, and the
// number of pieces must lie between 1 and 999.
void DeclareProject(GroupFields<PositionInput>& in)
{
    // The list gives one default per element, in index order: element 0 starts as "W1", element 1
    // as an empty string.
    in.Array("PositionName[]", &PositionInput::PositionName, kKeep, Values<QString>({QStringLiteral("W1"), QString()}));
    // The header belongs to the project: a new position keeps it (a new
    // project empties number, building project and note itself).
    in.Array("ProjectHeader[]", &PositionInput::ProjectHeader, kKeep, QString());
    // Pieces of the position, as the position dialog takes them.
    in.Value("PositionQuantity", &PositionInput::PositionQuantity, kKeep, 1).Bounded(1, 999);
}

// All four are kept, so switching to a new position does not change the unit or the number format
// the user works with.
void DeclareUnits(GroupFields<PositionInput>& in)
{
    // The bounds and defaults of the panel are written in centimetres, which matches this starting
    // unit.
    in.Value("LengthUnit", &PositionInput::LengthUnit, kKeep, LengthUnitCode::Cm);
    in.Value("DisplayPrecision", &PositionInput::DisplayPrecision, kKeep, 5);
    in.Value("DisplayDigits", &PositionInput::DisplayDigits, kKeep, 2);
    // A factor of 1 leaves lengths as they are, which fits a start without any change of unit.
    in.Value("UnitChangeFactor", &PositionInput::UnitChangeFactor, kKeep, 1.0f);
}

// Declares the layers first, then the outline, then the details whose defaults are worked out from
// both. The layers are kept while the outline and details start afresh, so a new position gets a
// default outline with corner returns that fit the thicknesses last entered.
void DeclarePanel(GroupFields<PositionInput>& in)
{
    // Layers: kept, so a new position inherits the thicknesses of the last.
    // Bounds: a load-bearing layer of at least 10 cm; an insulation above
    // 0 and at most 40 cm (the tables end there; KRT and BQ-WY ask for 3 cm
    // and their own limits besides); a facing layer of 7 cm up to the
    // largest limit the facing-layer switch offers.
    in.Value("TsThickness", &PositionInput::TsThickness, kKeep, 14.0f).Bounded(10, std::nullopt);
    // The third argument of Bounded shuts out the lower bound itself: 0 is refused, 0.5 and 40 are
    // accepted. Without it both ends belong to the range, as for the facing layer.
    in.Value("InsulationThickness", &PositionInput::InsulationThickness, kKeep, 8.0f).Bounded(0, 40, true);
    // The upper bound is the fixed 20 and not VsMaxThickness, which is a separate field starting
    // at 12. A facing layer of 15 therefore passes this bound whatever limit is currently set.
    in.Value("VsThickness", &PositionInput::VsThickness, kKeep, 8.0f).Bounded(7, 20);
    in.Value("VsMaxThickness", &PositionInput::VsMaxThickness, kKeep, 12.0f);
    in.Value("DesignVsThickness", &PositionInput::DesignVsThickness, kKeep, 12.0f);
    in.Value("DesignVsFixed", &PositionInput::DesignVsFixed, kKeep, 0);

    // Every slope and scale of the sketch divides by the heights and the
    // length; the panel is at most 15 m long.
    in.Value("HeightLeft", &PositionInput::HeightLeft, kNew, 300.0f).Bounded(0, std::nullopt, true);
    // Only the lower end is limited, and 0 itself is excluded because the sketch divides by this
    // height.
    in.Value("HeightRight", &PositionInput::HeightRight, kNew, 300.0f).Bounded(0, std::nullopt, true);
    // The 15 m limit is 1500 in centimetres. That value is still accepted, while 0 is not.
    in.Value("PanelLength", &PositionInput::PanelLength, kNew, 600.0f).Bounded(0, 1500, true);
    in.Value("RidgeHeight", &PositionInput::RidgeHeight, kNew, 30.0f);
    // Half of the default panel length of 600, written as a constant. Nothing here derives it, so
    // a new default for PanelLength needs a matching change here and in VsRidgeX.
    in.Value("RidgeX", &PositionInput::RidgeX, kNew, 300.0f);
    in.Value("RidgeInTs", &PositionInput::RidgeInTs, kNew, 0.0f);
    in.Value("VsOffsetLeft", &PositionInput::VsOffsetLeft, kNew, 0.0f);
    in.Value("VsOffsetRight", &PositionInput::VsOffsetRight, kNew, 0.0f);
    in.Value("VsOffsetBottomLeft", &PositionInput::VsOffsetBottomLeft, kNew, 0.0f);
    in.Value("VsOffsetBottomRight", &PositionInput::VsOffsetBottomRight, kNew, 0.0f);
    in.Value("VsOffsetTopLeft", &PositionInput::VsOffsetTopLeft, kNew, 0.0f);
    in.Value("VsOffsetTopRight", &PositionInput::VsOffsetTopRight, kNew, 0.0f);
    // The ridge of the facing layer starts with the same height and position as RidgeHeight and
    // RidgeX, 30 and 300. They are independent fields, so both pairs must be changed together if
    // the outlines are to start alike.
    in.Value("VsRidgeHeight", &PositionInput::VsRidgeHeight, kNew, 30.0f);
    in.Value("VsRidgeX", &PositionInput::VsRidgeX, kNew, 300.0f);
    in.Value("RidgeInVs", &PositionInput::RidgeInVs, kNew, 0.0f);

    // Corner returns and the bottom detail start from the current layers.
    const auto wall = [](const DesignState& s) {
        // With the construction defaults this is 8 + 8 + 14 = 30. If the user has since set the
        // insulation to 12, a new position gets 8 + 12 + 14 = 34. The three layers are declared
        // above, so they already hold their values when this default is first worked out.
        return s.Input.VsThickness + s.Input.InsulationThickness + s.Input.TsThickness;
    };
    // Passed as a function rather than as a number, so the thickness is read when the default is
    // applied and not when the field is declared.
    const auto facing = [](const DesignState& s) { return s.Input.VsThickness; };
    in.Value("CornerReturnLeft", &PositionInput::CornerReturnLeft, kNew, 0);
    in.Value("CornerReturnRight", &PositionInput::CornerReturnRight, kNew, 0);
    // The width is a default only: it is taken from the layers at the reset, and this declaration
    // does not tie it to later changes of a thickness.
    in.Value("CornerReturnLeftWidth", &PositionInput::CornerReturnLeftWidth, kNew, wall);
    in.Value("CornerReturnRightWidth", &PositionInput::CornerReturnRightWidth, kNew, wall);
    in.Value("CornerReturnLeftDepth", &PositionInput::CornerReturnLeftDepth, kNew, facing);
    in.Value("CornerReturnRightDepth", &PositionInput::CornerReturnRightDepth, kNew, facing);
    in.Value("BottomDetailOn", &PositionInput::BottomDetailOn, kNew, 0.0f);
    // A and C follow the facing layer, 8 at construction, while B, D, E and F start from
    // constants. A new position after a change of the facing layer to 10 thus starts with A and C
    // at 10 and D and F still at 8.
    in.Value("BottomDetailA", &PositionInput::BottomDetailA, kNew, facing);
    in.Value("BottomDetailB", &PositionInput::BottomDetailB, kNew, 20.0f);
    in.Value("BottomDetailC", &PositionInput::BottomDetailC, kNew, facing);
    in.Value("BottomDetailD", &PositionInput::BottomDetailD, kNew, 8.0f);
    in.Value("BottomDetailE", &PositionInput::BottomDetailE, kNew, 0.0f);
    in.Value("BottomDetailF", &PositionInput::BottomDetailF, kNew, 8.0f);

    // F = 0 at half the panel length and half the left height.
    in.Array("ExtraLoad[]", &PositionInput::ExtraLoad, kNew, [](const DesignState& s, FieldIndex i) {
        // The element index picks the value, so the array may hold at most three elements. With
        // the default outline they are 0, 600 / 2 = 300 and 300 / 2 = 150. PanelLength and
        // HeightLeft must be declared before this field, as they are above.
        const float values[] = {0.0f, s.Input.PanelLength / 2, s.Input.HeightLeft / 2};
        return values[i[0]];
    });
    in.Value("ExtraLoadPointCount", &PositionInput::ExtraLoadPointCount, kNew, 0);
    // Unlike the extra load before it, this choice is kept for a new position.
    in.Array("JointCheckBoxes[]", &PositionInput::JointCheckBoxes, kKeep, 0);
}

// The counts come before the lists, because the range of each list is worked out from its count.
// Each kind of opening has its own count, list and switch for dimensions.
void DeclareOpenings(GroupFields<PositionInput>& in)
{
    // A new position sets the three counts to 0, which by itself leaves the three lists with an
    // empty range in use.
    in.Value("RectOpeningCount", &PositionInput::RectOpeningCount, kNew, 0);
    in.Value("RoundOpeningCount", &PositionInput::RoundOpeningCount, kNew, 0);
    in.Value("PolyOpeningCount", &PositionInput::PolyOpeningCount, kNew, 0);
    in.Value("RectDimsOn", &PositionInput::RectDimsOn, kNew, 1);
    in.Value("RoundDimsOn", &PositionInput::RoundDimsOn, kNew, 1);
    in.Value("PolyDimsOn", &PositionInput::PolyDimsOn, kNew, 1);

    // The range is a function of the state and not a fixed pair, so it follows the count the state
    // holds when it is asked for. The field calls below then describe one member of a record each
    // and share this range and the reset rule.
    auto rect = Records(in, &PositionInput::RectOpenings, kNew,
                        [](const DesignState& s, FieldIndex) { return InUse(s.Input.RectOpeningCount); });
    rect.Field("RectOpenings[].X", &RectOpening::X);
    rect.Field("RectOpenings[].Y", &RectOpening::Y);
    rect.Field("RectOpenings[].Length", &RectOpening::Length);
    rect.Field("RectOpenings[].Height", &RectOpening::Height);
    rect.Field("RectOpeningLayer[]", &RectOpening::Layer);
    rect.Field("RectOpeningHj[]", &RectOpening::Hj);
    rect.Field("RectOpeningShowDims[]", &RectOpening::ShowDims);

    // Slot 0 of the round and polygonal lists is the template of a new
    // opening: diameter 100 on the whole circle, reference point (100, 100).
    auto round = Records(in, &PositionInput::RoundOpenings, kNew,
                         [](const DesignState& s, FieldIndex) { return InUse(s.Input.RoundOpeningCount); });
    round.Field("RoundOpenings[].X", &RoundOpening::X);
    round.Field("RoundOpenings[].Y", &RoundOpening::Y);
    // The default depends on the slot: only the template gets a diameter, the others start at 0.
    // The same pattern serves the end angle and the polygon's reference point.
    round.Field("RoundOpenings[].Diameter", &RoundOpening::Diameter,
                [](int slot) { return slot == 0 ? 100.0f : 0.0f; });
    round.Field("RoundOpenings[].StartAngle", &RoundOpening::StartAngle);
    // Together with a start angle left at its own default, 360 makes the template a whole circle.
    // The other slots start with an end angle of 0.
    round.Field("RoundOpenings[].EndAngle", &RoundOpening::EndAngle,
                [](int slot) { return slot == 0 ? 360.0f : 0.0f; });
    round.Field("RoundOpeningMovable[]", &RoundOpening::FullCircle);
    round.Field("RoundOpeningLayer[]", &RoundOpening::Layer);
    round.Field("RoundOpeningHj[]", &RoundOpening::Hj);
    round.Field("RoundOpeningShowDims[]", &RoundOpening::ShowDims);

    // As with the other two kinds, the count of this kind alone decides which slots are in use.
    auto poly = Records(in, &PositionInput::PolyOpenings, kNew,
                        [](const DesignState& s, FieldIndex) { return InUse(s.Input.PolyOpeningCount); });
    poly.Field("PolyOpenings[].X", &PolygonOpening::X, [](int slot) { return slot == 0 ? 100.0f : 0.0f; });
    poly.Field("PolyOpenings[].Y", &PolygonOpening::Y, [](int slot) { return slot == 0 ? 100.0f : 0.0f; });
    poly.Field("PolyOpeningVertexCount[]", &PolygonOpening::VertexCount);
    // There are two indices here: the first is the opening, the second the vertex within it. The
    // end of the vertex index is set on the declaration that the call returns, since the range
    // given to Records covers the openings only.
    poly.Array("PolyOpeningVertices[][].X", &PolygonOpening::VertexX, 1).Dims[1].Last = kMaxPolygonVertices;
    // Must end at the same index as the X coordinates, or some vertices would have one coordinate
    // declared and not the other. The end is the fixed maximum and does not depend on VertexCount.
    poly.Array("PolyOpeningVertices[][].Y", &PolygonOpening::VertexY, 1).Dims[1].Last = kMaxPolygonVertices;
    poly.Field("PolyOpeningLayer[]", &PolygonOpening::Layer);
    poly.Field("PolyOpeningHj[]", &PolygonOpening::Hj);
    poly.Field("PolyOpeningShowDims[]", &PolygonOpening::ShowDims);
}

// Mixes both reset rules line by line. Limits, margins and most presets are kept, while the
// arrangement and what was placed or turned on one panel start afresh. Check the rule of the
// single field before moving or copying a line. It has to run after the panel fields, because one
// default reads the insulation thickness.
void DeclareAnchors(GroupFields<PositionInput>& in)
{
    in.Value("AnchorSystem", &PositionInput::AnchorSystem, kKeep, AnchorSystemCode::Krt);
    // The system is kept but the arrangement is not: a new position stays with the chosen system
    // and begins again with WyWy.
    in.Value("AnchorArrangement", &PositionInput::AnchorArrangement, kNew, ArrangementCode::WyWy);
    in.Value("TurnPanel", &PositionInput::TurnPanel, kNew, 0);
    in.Value("FourthAnchorActive", &PositionInput::FourthAnchorActive, kNew, 0);
    in.Value("AutoBearingSystem", &PositionInput::AutoBearingSystem, kNew, 1);
    in.Value("AllowBearingChange", &PositionInput::AllowBearingChange, kNew, 1);

    // The four limits are independent settings. The largest, 40, equals the upper bound of
    // InsulationThickness, and the default insulation of 8 lies below all of them.
    in.Value("WyWyInsulationLimit", &PositionInput::WyWyInsulationLimit, kKeep, 15);
    in.Value("MaxInsulationBqWy", &PositionInput::MaxInsulationBqWy, kKeep, 25);
    in.Value("MaxInsulationKrt", &PositionInput::MaxInsulationKrt, kKeep, 40);
    in.Value("MaxInsulationDlx", &PositionInput::MaxInsulationDlx, kKeep, 40);
    in.Value("MaxFacingOverhang", &PositionInput::MaxFacingOverhang, kKeep, 60.0f);
    in.Value("MaxDistanceClass", &PositionInput::MaxDistanceClass, kKeep, 4);
    in.Value("EdgeDistanceCheck", &PositionInput::EdgeDistanceCheck, kKeep, 1);
    in.Value("AllAnchorsSameSize", &PositionInput::AllAnchorsSameSize, kKeep, 1);
    // Starts afresh although the matching switch for the size, just above, is kept.
    in.Value("AllAnchorsSameHeight", &PositionInput::AllAnchorsSameHeight, kNew, 0);
    in.Value("CheckAnchorsWarning", &PositionInput::CheckAnchorsWarning, kKeep, 1);
    in.Value("LoadFactor", &PositionInput::LoadFactor, kKeep, 1.35f);

    in.Value("SleeveAnchorDiameterPreset", &PositionInput::SleeveAnchorDiameterPreset, kKeep, 5.1f);
    // A single value instead of a list is the default of every element of the array.
    in.Array("FlatAnchorLengthPreset[]", &PositionInput::FlatAnchorLengthPreset, kKeep, 8.0f);
    in.Value("FlatAnchorThicknessPreset", &PositionInput::FlatAnchorThicknessPreset, kNew, 1.5f);
    in.Value("FlatAnchorEmbedmentPreset", &PositionInput::FlatAnchorEmbedmentPreset, kNew, 5.5f);
    in.Array("HeightAddition[]", &PositionInput::HeightAddition, kNew, 0.0f);
    in.Value("HeightAdditionStep", &PositionInput::HeightAdditionStep, kNew, 0.0f);
    in.Value("TorsionAnchorMode", &PositionInput::TorsionAnchorMode, kKeep, 1);
    in.Value("DlxTorsionChoice", &PositionInput::DlxTorsionChoice, kKeep, 0);
    // Starts equal to DlxTorsionChoice. If one default changes, the other has to follow for the
    // two to agree at construction.
    in.Value("DlxTorsionChoiceSaved", &PositionInput::DlxTorsionChoiceSaved, kKeep, 0);
    in.Value("DlxDiameter", &PositionInput::DlxDiameter, kKeep, 4.0f);
    in.Value("DlxDiameterPreset", &PositionInput::DlxDiameterPreset, kKeep, 4.0f);
    in.Value("DlxDiameterIndex", &PositionInput::DlxDiameterIndex, kKeep, 1);
    in.Value("DlxSymbolWidth", &PositionInput::DlxSymbolWidth, kKeep, 6.0f);
    in.Value("DlxLengthPreset", &PositionInput::DlxLengthPreset, kNew, 0.0f);
    // Goes back to 1 together with the preset length going back to 0, so a new position does not
    // combine the cleared preset with a computation that was switched off before.
    in.Value("DlxLengthComputed", &PositionInput::DlxLengthComputed, kNew, 1);
    in.Value("KrtPreset", &PositionInput::KrtPreset, kKeep, 5.5f);
    in.Value("KrtEmbedmentMode", &PositionInput::KrtEmbedmentMode, kKeep, 0);
    in.Value("AnchorStripWidth", &PositionInput::AnchorStripWidth, kKeep, 8.0f);
    in.Value("KrtSpacing", &PositionInput::KrtSpacing, kKeep, 30.0f);
    in.Value("AnchorPairSpacing", &PositionInput::AnchorPairSpacing, kKeep, 40.0f);
    // Position in the list matters, since each number becomes the default of the element with that
    // index: 11 goes to element 0, 30 to element 3.
    in.Array("KrtLayoutDistances[]", &PositionInput::KrtLayoutDistances, kKeep, Values<float>({11, 15, 22, 30}));
    in.Array("DlxLayoutDistances[]", &PositionInput::DlxLayoutDistances, kKeep, Values<float>({20, 0, 40, 0}));
    in.Array("KrtHeightMargins[]", &PositionInput::KrtHeightMargins, kKeep, Values<float>({1.5f, 2.5f}));
    in.Value("BqWyHeightMargin", &PositionInput::BqWyHeightMargin, kKeep, 1.5f);
    in.Value("PinLengthMargin", &PositionInput::PinLengthMargin, kKeep, 1.0f);

    // Hidden slots stay hidden for a new position, while the rotation in the next line is cleared.
    in.Array("SlotHidden[]", &PositionInput::SlotHidden, kKeep, 0);
    in.Array("SlotRotated[]", &PositionInput::SlotRotated, kNew, 0);
    in.Value("AnchorLinking", &PositionInput::AnchorLinking, kNew, 1);
    in.Value("AddedAnchorKind", &PositionInput::AddedAnchorKind, kKeep, 0);
    in.Array("AddedAnchorXY[]", &PositionInput::AddedAnchorXY, kNew, 50.0f);
    in.Value("AddedAnchorLength", &PositionInput::AddedAnchorLength, kNew, 8.0f);
    in.Value("AddedAnchorAngle", &PositionInput::AddedAnchorAngle, kNew, 0.0f);
    in.Value("AddedAnchorActive", &PositionInput::AddedAnchorActive, kNew, 0);

    in.Array("HjAnchorState[]", &PositionInput::HjAnchorState, kKeep, 0);
    // The second dimension is the insulation thickness.
    in.Array("HjAnchorDimensions[]", &PositionInput::HjAnchorDimensions, kKeep, [](const DesignState& s, FieldIndex i) {
        // Nine values, picked by the element index, so the array may hold at most nine elements.
        // Element 1 is the insulation thickness, 8 at construction. As the field is kept, this
        // default is not taken again for a new position, even if the insulation has changed by
        // then.
        const float values[] = {10, s.Input.InsulationThickness, 7.3f, 1.5f, 20, 30, 70, 20, 50};
        return values[i[0]];
    });
    in.Value("HjAnchorArticle", &PositionInput::HjAnchorArticle, kKeep, QString());

    // The table start values come in at start (ApplyTableStartValues).
    in.Array("KrtEmbedmentVs[]", &PositionInput::KrtEmbedmentVs, kKeep, 0.0f, 1);
    // Both embedment arrays are 0 only until the start values arrive. They have to be kept: with
    // the other reset rule, a new position would put them back to 0 and lose those values.
    in.Array("KrtEmbedmentTs[]", &PositionInput::KrtEmbedmentTs, kKeep, 0.0f, 1);
}

// Limits, distances and search ranges come first and are kept. The diameter and the grid of the
// single position follow from PinDiameter on and start afresh.
void DeclarePins(GroupFields<PositionInput>& in)
{
    in.Value("PinType", &PositionInput::PinType, kKeep, PinTypeCode::ConnectorPin);
    in.Value("PinLengthPreset", &PositionInput::PinLengthPreset, kKeep, 0.0f);
    in.Value("FormworkSurface", &PositionInput::FormworkSurface, kKeep, 1);
    in.Value("PinMaxSpacingLimit", &PositionInput::PinMaxSpacingLimit, kKeep, 120.0f);
    // Has the same default as PinMaxSpacingLimit, so current and previous limit agree at
    // construction.
    in.Value("PinMaxSpacingLimitPrevious", &PositionInput::PinMaxSpacingLimitPrevious, kKeep, 120.0f);
    in.Value("PinMinSpacing", &PositionInput::PinMinSpacing, kKeep, 15.0f);
    in.Array("PinEdgeDistance[]", &PositionInput::PinEdgeDistance, kKeep, 15.0f);
    // The default edge distance of 15 lies between these two values, and the upper one equals the
    // default of PinEdgeDistanceLimit. They are stored separately, so a change to one default
    // means checking the other two.
    in.Array("PinEdgeDistanceBounds[]", &PositionInput::PinEdgeDistanceBounds, kKeep, Values<float>({10, 30}));
    in.Value("PinEdgeDistanceLimit", &PositionInput::PinEdgeDistanceLimit, kKeep, 30.0f);
    // In rising order, ending at 40, the largest insulation thickness the input accepts.
    in.Array("PinMaxInsulation[]", &PositionInput::PinMaxInsulation, kKeep, Values<int>({18, 26, 40}));
    // The bounds are attached to the array and apply to its elements. Both ends are allowed, so an
    // element may be 0, unlike the insulation thickness.
    in.Array("PinSearchRange[]", &PositionInput::PinSearchRange, kKeep, 20.0f).Bounded(0, 30);
    in.Value("PinGridSpacingMode", &PositionInput::PinGridSpacingMode, kKeep, 1);
    in.Value("PinGridAspectCheck", &PositionInput::PinGridAspectCheck, kKeep, 1.0f);
    in.Value("PinDiameter", &PositionInput::PinDiameter, kNew, 4.0f);
    // Starts afresh with the same 4 as PinDiameter, so the diameter of a new position is not below
    // its minimum.
    in.Value("PinDiameterMin", &PositionInput::PinDiameterMin, kNew, 4.0f);
    in.Value("PinLengthComputed", &PositionInput::PinLengthComputed, kNew, 1);
    in.Value("PinGridSpacing", &PositionInput::PinGridSpacing, kNew, 15.0f);
    // The first offset is half of the default grid spacing of 15. It is a constant and does not
    // follow a changed spacing.
    in.Array("PinGridOffset[]", &PositionInput::PinGridOffset, kNew, Values<float>({7.5f, 2.5f}));
    in.Value("PinGridMode", &PositionInput::PinGridMode, kNew, 1);
    in.Array("PinGridSize[]", &PositionInput::PinGridSize, kNew, 0);
}

// Apart from the concrete cover, these fields start afresh for a new position. The tables are
// given element by element, so the order of the numbers in each list is part of the data.
void DeclareConcreteAndThermal(GroupFields<PositionInput>& in)
{
    // Holds a ConcreteKind and not a yes or no, despite its name.
    in.Value("LightweightConcrete", &PositionInput::LightweightConcrete, kNew, ConcreteKind::Normal);
    in.Value("ConcreteClassIndex", &PositionInput::ConcreteClassIndex, kNew, 1);
    // Index, grade, unit weight and density are stored side by side and none is derived from
    // another here. They are reset together, and a change to one default calls for a look at the
    // other three.
    in.Value("ConcreteGrade", &PositionInput::ConcreteGrade, kNew, QStringLiteral("C30/37"));
    in.Value("ConcreteUnitWeight", &PositionInput::ConcreteUnitWeight, kNew, 25.0f);
    in.Value("ConcreteDensity", &PositionInput::ConcreteDensity, kNew, 2500.0f);
    // The one value of this group that is kept.
    in.Value("ConcreteCover", &PositionInput::ConcreteCover, kKeep, 3.5f);
    in.Value("TemperatureDifference", &PositionInput::TemperatureDifference, kNew, 5.0f);
    in.Value("LayerCount", &PositionInput::LayerCount, kNew, 3);
    in.Value("WindLoadMode", &PositionInput::WindLoadMode, kNew, 0);
    in.Value("WindZone", &PositionInput::WindZone, kNew, 2).Bounded(1, 4);
    in.Value("TerrainCategory", &PositionInput::TerrainCategory, kNew, 1);
    in.Value("AltitudeMode", &PositionInput::AltitudeMode, kNew, 0);
    in.Array("SiteHeights[]", &PositionInput::SiteHeights, kNew, Values<float>({1000, 7}));
    in.Value("VelocityPressure", &PositionInput::VelocityPressure, kNew, 1.2f);

    in.Array("LayerConductivity[]", &PositionInput::LayerConductivity, kNew,
             Values<float>({2.3f, 2.3f, 1.35f, 0.035f, 2.3f, 2.3f, 1.35f}));
    // The added rule narrows the reset to element 0: a new position sets it back to 17, while
    // elements 1 to 4 keep what they hold.
    in.Array("JointConductivity[]", &PositionInput::JointConductivity, kNew, Values<float>({17, 0, 0, 0, 0}))
        .ResetsElement = [](FieldIndex i) { return i[0] == 0; };
    in.Array("JointDesign[]", &PositionInput::JointDesign, kNew, 1);
    in.Value("HeatFlowDirection", &PositionInput::HeatFlowDirection, kNew, 2);
    // The elements do not share one scale: the first two start at 0.035, the last two at 20.
    // Changing the order would swap quantities of very different size.
    in.Array("JointInsulation[]", &PositionInput::JointInsulation, kNew, Values<float>({0.035f, 0.035f, 20, 20}));
    in.Array("SurfaceResistance[]", &PositionInput::SurfaceResistance, kNew, Values<float>({0.13f, 0.04f}));
    // Four rows of six coefficients; the seventh of each row is 0.
    static constexpr double kCoefficients[4][6] = {
        {411.478964702514, 0.689646891817975, 0.972806189796563, 1.414942590122, 12.0, 6.40107905568163},
        {411.463462556745, 0.744143347557733, 0.897757310181715, 2.21569796987472, 12.0, 6.40107905627001},
        {722.100727745388, 0.834099389059096, 0.926692442568236, 1.78848574249876, 12.0, 6.41784865498919},
        {599.296166547516, 0.897446971869049, 0.943738132749216, 2.68647044040747, 12.0, 6.39510231136314},
    };
    // Rows count from 1 and columns from 0, hence the - 1 on the first index only. Index (2, 3)
    // reads kCoefficients[1][3], 2.21569796987472. Index (2, 6) gives 0.0 without touching the
    // table, which has six columns. A row outside 1 to 4 would read beyond it. The table is static
    // so that the function can use it without a capture and still find it after this declaration
    // has returned.
    in.Grid(
        "PointTransmittanceCoefficients[][]", &PositionInput::PointTransmittanceCoefficients, kNew,
        [](const DesignState&, FieldIndex i) { return i[1] < 6 ? kCoefficients[i[0] - 1][i[1]] : 0.0; }, 1);
}

void DeclareTransport(GroupFields<PositionInput>& in)
{
    // Kept for every position and never written to a file.
    using T = TransportAnchorSettings;
    // Joins two steps, from the position to its TransportAnchor and from there to the member, so
    // that the nested settings can be declared in the same group as the direct members. The
    // parameter is auto because the members differ in type.
    const auto at = [](auto member) { return Path(&PositionInput::TransportAnchor, member); };
    in.Value("TransportAnchorPlacePending", at(&T::PlacePending), kKeep, 1);
    in.Value("TransportAnchorDimsOn", at(&T::DimsOn), kKeep, 1);
    in.Value("TransportAnchorEdgeCheck", at(&T::EdgeCheck), kKeep, 1);
    in.Value("TransportAnchorLinked", at(&T::Linked), kKeep, 1);
    in.Value("TransportAnchorCount", at(&T::Count), kKeep, 2);
    in.Value("TransportAnchorSystem", at(&T::System), kKeep, 1).Bounded(1, 4);
    // The bounds give the lowest and highest code, both allowed. The default of 12 lies inside
    // them, as a default should.
    in.Value("TransportAnchorVariantCode", at(&T::VariantCode), kKeep, 12).Bounded(11, 41);
    in.Value("TransportAnchorCadExport", at(&T::CadExport), kKeep, 1);
    in.Value("TransportAnchorSlingPicture", at(&T::SlingPicture), kKeep, 1);
    in.Value("TransportAnchorRebarLinesOn", at(&T::RebarLinesOn), kKeep, 1);
    in.Value("TransportAnchorRebarShown", at(&T::RebarShown), kKeep, 0);
    in.Value("TransportAnchorLengthIndex", at(&T::LengthIndex), kKeep, 3).Bounded(1, 4);
    in.Value("TransportAnchorMaterialIndex", at(&T::MaterialIndex), kKeep, 1).Bounded(1, 3);
    // Chosen flag and chosen class both start at 0, so at construction no class counts as chosen.
    in.Value("TransportAnchorClassChosen", at(&T::ClassChosen), kKeep, 0);
    in.Value("TransportAnchorDialogOpen", at(&T::DialogOpen), kKeep, 0);
    in.Value("TransportAnchorChosenClass", at(&T::ChosenClass), kKeep, 0.0f);
    in.Value("TransportAnchorExportAngle", at(&T::ExportAngle), kKeep, 20.0f);
    in.Value("TransportAnchorExportScale", at(&T::ExportScale), kKeep, 1.0f);
    // The four coordinates start at 0 while TransportAnchorPlacePending starts at 1, so zeros here
    // together with that flag do not stand for a position the user entered.
    in.Value("TransportAnchorLeftX", at(&T::LeftX), kKeep, 0.0f);
    in.Value("TransportAnchorLeftY", at(&T::LeftY), kKeep, 0.0f);
    in.Value("TransportAnchorRightX", at(&T::RightX), kKeep, 0.0f);
    in.Value("TransportAnchorRightY", at(&T::RightY), kKeep, 0.0f);
    in.Value("TransportAnchorManual", at(&T::Manual), kKeep, 0);
    in.Value("TransportAnchorPullPlant", at(&T::PullPlant), kKeep, 1).Bounded(1, 3);
    // Plant and site have separate fields with their own defaults: 2 here, 1 for the plant. The
    // rigging differs as well, 2 for the plant and 1 for the site, so do not copy one side to the
    // other.
    in.Value("TransportAnchorPullSite", at(&T::PullSite), kKeep, 2).Bounded(1, 3);
    in.Value("TransportAnchorObliqueStirrup", at(&T::ObliqueStirrup), kKeep, 1);
    in.Value("TransportAnchorRebarAngle", at(&T::RebarAngle), kKeep, 20.0f);
    in.Value("TransportAnchorAdhesion", at(&T::Adhesion), kKeep, 1.0f);
    in.Value("TransportAnchorLiftFactorPlant", at(&T::LiftFactorPlant), kKeep, 1.3f);
    in.Value("TransportAnchorStrengthPlant", at(&T::StrengthPlant), kKeep, 15.0f);
    // Both ends are allowed, so 0 and 90 degrees can be entered. The same bounds hold for the
    // site.
    in.Value("TransportAnchorRopeAnglePlant", at(&T::RopeAnglePlant), kKeep, 30.0f).Bounded(0, 90);
    in.Value("TransportAnchorHookHeightPlant", at(&T::HookHeightPlant), kKeep, 0.0f);
    in.Value("TransportAnchorRopeAngleSite", at(&T::RopeAngleSite), kKeep, 30.0f).Bounded(0, 90);
    in.Value("TransportAnchorHookHeightSite", at(&T::HookHeightSite), kKeep, 0.0f);
    in.Value("TransportAnchorLiftFactorSite", at(&T::LiftFactorSite), kKeep, 1.3f);
    in.Value("TransportAnchorStrengthSite", at(&T::StrengthSite), kKeep, 15.0f);
    // The Item fields are stored beside the values they are named after, and nothing here derives
    // one from the other. Rope angle 30 stands beside item 5, lift factor 1.3 beside item 1. When
    // a default value changes, check its item too.
    in.Value("TransportAnchorAdhesionItem", at(&T::AdhesionItem), kKeep, 2);
    in.Value("TransportAnchorLiftFactorPlantItem", at(&T::LiftFactorPlantItem), kKeep, 1);
    in.Value("TransportAnchorStrengthPlantItem", at(&T::StrengthPlantItem), kKeep, 1);
    in.Value("TransportAnchorRopeAnglePlantItem", at(&T::RopeAnglePlantItem), kKeep, 5);
    in.Value("TransportAnchorProduction", at(&T::Production), kKeep, 1).Bounded(1, 2);
    in.Value("TransportAnchorRiggingPlant", at(&T::RiggingPlant), kKeep, 2).Bounded(1, 2);
    in.Value("TransportAnchorAngleModePlant", at(&T::AngleModePlant), kKeep, 1);
    in.Value("TransportAnchorLiftFactorSiteItem", at(&T::LiftFactorSiteItem), kKeep, 1);
    in.Value("TransportAnchorRopeAngleSiteItem", at(&T::RopeAngleSiteItem), kKeep, 5);
    in.Value("TransportAnchorStrengthSiteItem", at(&T::StrengthSiteItem), kKeep, 1);
    in.Value("TransportAnchorAngleModeSite", at(&T::AngleModeSite), kKeep, 1);
    in.Value("TransportAnchorRiggingSite", at(&T::RiggingSite), kKeep, 1).Bounded(1, 2);
}

}  // namespace

// Registers the whole group in one fixed order, which is also the order in which construction
// assigns the defaults. A default may read only what an earlier call, or an earlier line of the
// same function, has declared.
void DeclareInputFields(FieldRegistry& registry)
{
    // Ties the following declarations to the registry, the input kind and the Input member of the
    // state. The object is local and passed by reference, so the functions below share it and it
    // ends with this call.
    GroupFields<PositionInput> in(registry, FieldKind::Input, &DesignState::Input);
    DeclareProject(in);
    DeclareUnits(in);
    // Has to stay before DeclareAnchors, where the default of HjAnchorDimensions reads the
    // insulation thickness. In the other order it would be read before it has its default.
    DeclarePanel(in);
    DeclareOpenings(in);
    DeclareAnchors(in);
    DeclarePins(in);
    DeclareConcreteAndThermal(in);
    DeclareTransport(in);
}

}  // namespace fields
