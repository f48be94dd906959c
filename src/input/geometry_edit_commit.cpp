#include "input/geometry_edit_commit.h"

#include "base/number_format.h"
#include "input/entry/number_input.h"
#include "input/geometry_edits.h"
#include "input/sketch_field_table.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/length_units.h"
#include "model/message_catalogue.h"
#include "settings/krt_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// The thinnest insulation KRT and BQ-WY take, cm (DLX takes any within
// the field's bounds).
constexpr float kMinInsulation = 3.0f;

// Below the lower bound the registry declares for the field.
bool BelowMin(const FieldSpec& field, float v)
{
    return field.Min && (field.MinExclusive ? !(double(v) > *field.Min) : !(double(v) >= *field.Min));
}

float TotalLengthOf(const PanelInput& p)
{
    return p.PanelLength + p.VsOffsetLeft + p.VsOffsetRight;
}

// The typed number in cm with the field's sign rule, or the old value when
// nothing usable was typed.
float TypedValue(const UnitSettings& units, const ParsedNumber& typed, bool keepSign, float old)
{
    if (!typed.valid)
        return old;
    const float v = FromDisplay(units, float(typed.value));
    return keepSign ? v : std::fabs(v);
}

// The bottom thickenings equal to the old facing thickness mean "none" and
// follow it.
void FollowFacingThickness(PanelInput& p, float old)
{
    if (p.BottomDetailA == old)
        p.BottomDetailA = p.VsThickness;
    if (p.BottomDetailC == old)
        p.BottomDetailC = p.VsThickness;
}

// The largest facing layer the facing-layer switch allows now.
float MaxVsThickness(const PositionInput& in, const FieldSpec& vs)
{
    return vs.Max ? std::min(in.VsMaxThickness, float(*vs.Max)) : in.VsMaxThickness;
}

EditRefusal CheckThickness(const PositionInput& in, const SketchFieldRow& row, float v)
{
    const FieldSpec& field = RegistryFieldOf(row);
    switch (row.Rule) {
    case EditRule::FacingThickness:
        if (BelowMin(field, v))
            return EditRefusal::VsTooThin;
        if (v > MaxVsThickness(in, field))
            return EditRefusal::VsTooThick;
        return EditRefusal::None;
    case EditRule::InsulationThickness:
        // The field's own bounds hold for every system.
        if (BelowMin(field, v))
            return EditRefusal::InsulationTooThin;
        if (!field.WithinBounds(v))
            return in.AnchorSystem == AnchorSystemCode::BqWy ? EditRefusal::InsulationTooThickBqWy
                                                             : EditRefusal::InsulationTooThickKrt;
        if (in.AnchorSystem == AnchorSystemCode::Dlx)
            return EditRefusal::None;
        if (v < kMinInsulation)
            return EditRefusal::InsulationTooThin;
        if (in.AnchorSystem == AnchorSystemCode::BqWy && v > float(in.MaxInsulationBqWy))
            return EditRefusal::InsulationTooThickBqWy;
        if (in.AnchorSystem == AnchorSystemCode::Krt && v > float(in.MaxInsulationKrt))
            return EditRefusal::InsulationTooThickKrt;
        return EditRefusal::None;
    case EditRule::BearingThickness: return BelowMin(field, v) ? EditRefusal::TsTooThin : EditRefusal::None;
    default: return EditRefusal::None;
    }
}

EditCommit CommitThickness(DesignState& s, const SketchFieldRow& row, float v)
{
    PositionInput& in = s.Input;
    float& value = SketchFieldValue(in, row);
    const float old = value;
    const bool facing = row.Rule == EditRule::FacingThickness;
    const bool insulation = row.Rule == EditRule::InsulationThickness;
    EditCommit out;
    out.Refusal = CheckThickness(in, row, v);
    if (out.Refusal == EditRefusal::None) {
        value = v;
        if (insulation)
            in.HjAnchorDimensions[1] = v;
        in.HeightAddition = {0.0f, 0.0f};
        out.Stored = true;
    } else {
        s.View.RejectedLayerField = FieldNumber(row.Edit);
        // A too thick facing layer takes the limit; every other refusal keeps the old value.
        if (out.Refusal == EditRefusal::VsTooThick)
            value = MaxVsThickness(in, RegistryFieldOf(row));
        // The refusal shows every sketch field again, also those hidden by "*".
        s.View.ShowDimensionEdits = 1;
        SetAllDimensionVisibility(s.View, in);
        out.KeepFocus = true;
    }
    // A typed thickness is stored as the field shows it; the follow-up of
    // the thickenings then compares like with like. A kept one and the limit
    // a too thick one takes stay exactly as they are.
    if (out.Refusal == EditRefusal::None && value != old)
        value = RoundAsShown(in, value, in.DisplayPrecision);
    if (facing) {
        FollowFacingThickness(in, old);
        const float limit = float(in.WyWyInsulationLimit);
        if ((in.VsThickness == 11.0f && in.InsulationThickness == limit) ||
            (in.VsThickness > 11.0f && in.InsulationThickness >= limit - 1.0f)) {
            in.TorsionAnchorMode = 1;
            in.DlxTorsionChoice = 0;
        }
    }
    if (insulation) {
        if (in.InsulationThickness != old)
            s.Results.DesignPass = 1;
        if (in.InsulationThickness > float(in.WyWyInsulationLimit))
            in.AllAnchorsSameHeight = 0;
        // No standard height above 52 cm: such a type starts at 0, as a new position does.
        s.Results.KrtHeights = ComputeKrtStartHeights(in.InsulationThickness, in.KrtEmbedmentVs, in.KrtEmbedmentTs);
    }
    return out;
}

}  // namespace

QString RefusalMessage(const MessageCatalogue& m, EditRefusal refusal)
{
    switch (refusal) {
    case EditRefusal::None: return {};
    case EditRefusal::VsTooThin: return m.VsTooThinMessage;
    case EditRefusal::VsTooThick: return m.VsTooThickMessage;
    case EditRefusal::InsulationTooThin: return m.InsulationTooThinMessage;
    case EditRefusal::InsulationTooThickBqWy: return m.InsulationTooThick25Message;
    case EditRefusal::InsulationTooThickKrt: return m.InsulationTooThick40Message;
    case EditRefusal::TsTooThin: return m.TsTooThinMessage;
    case EditRefusal::PanelSizeNotPositive: return m.PanelSizeNotPositiveMessage;
    }
    return {};
}

float RoundAsShown(const UnitSettings& units, float cm, int precision)
{
    const QString shown = FormatFixed(double(ToDisplay(units, cm)), precision, units.DisplayDigits, QLatin1Char('.'));
    bool ok = false;
    const double value = shown.toDouble(&ok);
    return ok ? FromDisplay(units, float(value)) : cm;
}

EditCommit CommitGeometryEdit(DesignState& s, SketchField edit, const ParsedNumber& typed)
{
    const SketchFieldRow* row = SketchFieldRowOf(edit);
    if (!row || row->Group != SketchFieldGroup::Panel)
        return {};
    PositionInput& in = s.Input;
    if (typed.star)
        s.View.DimensionEditVisible[size_t(FieldNumber(edit) - 1)] = 0;
    float& value = SketchFieldValue(in, *row);
    const float old = value;
    // A minus sign before a height, the length or a layer thickness is no
    // slip to be mended: the number is refused as 0 is.
    const bool refusesNegative = row->Rule == EditRule::PanelSize || row->Rule == EditRule::FacingThickness ||
                                 row->Rule == EditRule::InsulationThickness || row->Rule == EditRule::BearingThickness;
    float v = TypedValue(in, typed, row->Sign == SignRule::AsTyped || refusesNegative, old);

    EditCommit out;
    out.Stored = typed.valid;
    switch (row->Rule) {
    case EditRule::FacingThickness:
    case EditRule::InsulationThickness:
    case EditRule::BearingThickness: return CommitThickness(s, *row, v);
    case EditRule::PanelSize: {
        const FieldSpec& field = RegistryFieldOf(*row);
        if (BelowMin(field, v)) {
            out.Stored = false;
            out.Refusal = EditRefusal::PanelSizeNotPositive;
            out.KeepFocus = true;
            return out;
        }
        // The longest panel the program designs: a longer one takes the limit.
        if (field.Max)
            v = std::min(v, float(*field.Max));
        break;
    }
    case EditRule::BeforePanelEnd:
        if (v >= in.PanelLength)
            v = old;
        break;
    case EditRule::BeforeTotalEnd:
        if (v >= TotalLengthOf(in))
            v = old;
        break;
    case EditRule::AtMostTotalLength: v = std::min(v, TotalLengthOf(in)); break;
    case EditRule::AtLeastFacingThickness: v = std::max(v, in.VsThickness); break;
    default: break;
    }
    value = v;

    // A new panel length places the transport anchors again; the facing
    // layer's ridge stays within its new total length.
    if (row->Member == &PanelInput::PanelLength)
        in.TransportAnchor.PlacePending = 1;
    if ((row->Member == &PanelInput::VsOffsetLeft || row->Member == &PanelInput::VsOffsetRight) &&
        in.VsRidgeX > TotalLengthOf(in))
        in.VsRidgeX = TotalLengthOf(in);
    return out;
}

EditCommit CommitGeometryEditText(DesignState& state, SketchField edit, const QString& text, Prompts& prompts,
                                  const InputTexts& texts)
{
    return CommitGeometryEdit(state, edit, ParseEditInput(text, prompts, texts));
}

bool CommitSketchCheckBox(PanelInput& panel, int box, bool checked)
{
    switch (box) {
    case 3: panel.CornerReturnLeft = checked ? 1 : 0; return true;
    case 4: panel.CornerReturnRight = checked ? 1 : 0; return true;
    case 5: panel.BottomDetailOn = checked ? 1.0f : 0.0f; return true;
    default: return false;
    }
}
