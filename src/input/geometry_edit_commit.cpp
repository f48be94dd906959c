#include "input/geometry_edit_commit.h"

#include "base/number_format.h"
#include "input/geometry_edits.h"
#include "input/entry/number_input.h"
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

// The field of a panel edit and whether it keeps the sign typed.
struct PanelField {
    float PanelInput::*Member = nullptr;
    bool Signed = false;
};

PanelField FieldOf(int edit)
{
    using P = PanelInput;
    switch (edit) {
    case 1: return {&P::HeightLeft, false};
    case 2: return {&P::HeightRight, false};
    case 3: return {&P::PanelLength, false};
    case 4: return {&P::VsThickness, false};
    case 5: return {&P::InsulationThickness, false};
    case 6: return {&P::TsThickness, false};
    case 7: return {&P::RidgeHeight, true};
    case 8: return {&P::RidgeX, false};
    case 9: return {&P::VsRidgeHeight, true};
    case 10: return {&P::VsRidgeX, false};
    case 11: return {&P::VsOffsetTopLeft, true};
    case 12: return {&P::VsOffsetTopRight, true};
    case 13: return {&P::VsOffsetLeft, true};
    case 14: return {&P::VsOffsetBottomLeft, true};
    case 15: return {&P::VsOffsetRight, true};
    case 16: return {&P::VsOffsetBottomRight, true};
    case 17: return {&P::CornerReturnLeftWidth, false};
    case 18: return {&P::CornerReturnLeftDepth, false};
    case 19: return {&P::CornerReturnRightWidth, false};
    case 20: return {&P::CornerReturnRightDepth, false};
    case 21: return {&P::BottomDetailA, false};
    case 22: return {&P::BottomDetailB, false};
    case 23: return {&P::BottomDetailE, false};
    case 24: return {&P::BottomDetailF, false};
    case 25: return {&P::BottomDetailC, false};
    case 26: return {&P::BottomDetailD, false};
    default: return {};
    }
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
float MaxVsThickness(const PositionInput& in)
{
    const FieldSpec& vs = RegisteredField(u"VsThickness");
    return vs.Max ? std::min(in.VsMaxThickness, float(*vs.Max)) : in.VsMaxThickness;
}

EditRefusal CheckThickness(const PositionInput& in, int edit, float v)
{
    switch (edit) {
    case 4:
        if (BelowMin(RegisteredField(u"VsThickness"), v))
            return EditRefusal::VsTooThin;
        if (v > MaxVsThickness(in))
            return EditRefusal::VsTooThick;
        return EditRefusal::None;
    case 5: {
        // The field's own bounds hold for every system.
        const FieldSpec& insulation = RegisteredField(u"InsulationThickness");
        if (BelowMin(insulation, v))
            return EditRefusal::InsulationTooThin;
        if (!insulation.WithinBounds(v))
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
    }
    case 6: return BelowMin(RegisteredField(u"TsThickness"), v) ? EditRefusal::TsTooThin : EditRefusal::None;
    default: return EditRefusal::None;
    }
}

EditCommit CommitThickness(DesignState& s, int edit, float PanelInput::*member, float v)
{
    PositionInput& in = s.Input;
    const float old = in.*member;
    EditCommit out;
    out.Refusal = CheckThickness(in, edit, v);
    if (out.Refusal == EditRefusal::None) {
        in.*member = v;
        if (edit == 5)
            in.HjAnchorDimensions[1] = v;
        in.HeightAddition = {0.0f, 0.0f};
        out.Stored = true;
    } else {
        s.View.RejectedLayerField = edit;
        // A too thick facing layer takes the limit; every other refusal keeps the old value.
        if (out.Refusal == EditRefusal::VsTooThick)
            in.VsThickness = MaxVsThickness(in);
        // The refusal shows every sketch field again, also those hidden by "*".
        s.View.ShowDimensionEdits = 1;
        SetAllDimensionVisibility(s.View, in);
        out.KeepFocus = true;
    }
    // Stored as the field shows it; the follow-up of the thickenings then
    // compares like with like.
    in.*member = RoundAsShown(in, in.*member, in.DisplayPrecision);
    if (edit == 4) {
        FollowFacingThickness(in, old);
        const float limit = float(in.WyWyInsulationLimit);
        if ((in.VsThickness == 11.0f && in.InsulationThickness == limit) ||
            (in.VsThickness > 11.0f && in.InsulationThickness >= limit - 1.0f)) {
            in.TorsionAnchorMode = 1;
            in.DlxTorsionChoice = 0;
        }
    }
    if (edit == 5) {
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

EditCommit CommitGeometryEdit(DesignState& s, int edit, const ParsedNumber& typed)
{
    const PanelField field = FieldOf(edit);
    if (!field.Member)
        return {};
    PositionInput& in = s.Input;
    if (typed.star)
        s.View.DimensionEditVisible[size_t(edit - 1)] = 0;
    const float old = in.*field.Member;
    float v = TypedValue(in, typed, field.Signed, old);

    if (edit == 4 || edit == 5 || edit == 6)
        return CommitThickness(s, edit, field.Member, v);

    EditCommit out;
    out.Stored = typed.valid;
    switch (edit) {
    case 1:
    case 2:
    case 3: {
        const FieldSpec& field = RegisteredField(edit == 1   ? u"HeightLeft"
                                                 : edit == 2 ? u"HeightRight"
                                                             : u"PanelLength");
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
    case 8:
        if (v >= in.PanelLength)
            v = old;
        break;
    case 10:
        if (v >= TotalLengthOf(in))
            v = old;
        break;
    case 18:
    case 20: v = std::min(v, TotalLengthOf(in)); break;
    case 21:
    case 25: v = std::max(v, in.VsThickness); break;
    default: break;
    }
    in.*field.Member = v;

    if (edit == 3)
        in.TransportAnchor.PlacePending = 1;
    if ((edit == 13 || edit == 15) && in.VsRidgeX > TotalLengthOf(in))
        in.VsRidgeX = TotalLengthOf(in);
    return out;
}

EditCommit CommitGeometryEditText(DesignState& state, int edit, const QString& text, Prompts& prompts,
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
