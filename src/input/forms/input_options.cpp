/*
 * Applies single clicks and typed values from the input forms to the state structs passed in;
 * nothing is kept here between calls. The return values tell the caller what came of it: the new
 * flag, whether something changed, or that the request was refused. Two sequences matter: a joint
 * box must be armed before its change can cascade, and a load point's bounds are worked out first
 * and then handed to the commit that clamps to them.
 */
#include "input/forms/input_options.h"

#include "input/geometry_edits.h"
#include "input/opening_layers.h"
#include "model/length_units.h"

#include <algorithm>
#include <limits>

// ---- Joint-edge check boxes ------------------------------------------------

namespace {

constexpr std::array<JointEdgeBox, 4> kEdges = {JointEdgeBox::Top, JointEdgeBox::Left, JointEdgeBox::Bottom,
                                                JointEdgeBox::Right};

// Armed flags are indexed by the enumerator's own value, ticked states by JointStateIndex; the two
// indices must not be swapped.
size_t ArmIndex(JointEdgeBox box)
{
    return size_t(box);
}

// Where a box keeps its ticked state in JointCheckBoxes: the position
// file's order, all, left, top, right, bottom.
int JointStateIndex(JointEdgeBox box)
{
    switch (box) {
    case JointEdgeBox::All: return 0;
    case JointEdgeBox::Left: return 1;
    case JointEdgeBox::Top: return 2;
    case JointEdgeBox::Right: return 3;
    case JointEdgeBox::Bottom: return 4;
    }
    return 0;
}

}  // namespace

bool JointCheckBoxChecked(const PanelInput& panel, JointEdgeBox box)
{
    return panel.JointCheckBoxes[size_t(JointStateIndex(box))] == 1;
}

void ArmJointCheckBox(UiState& ui, JointEdgeBox box)
{
    ui.CheckBoxArmed[ArmIndex(box)] = 1;
}

void DisarmJointCheckBoxes(UiState& ui)
{
    ui.CheckBoxArmed.fill(0);
}

bool ChangeJointCheckBox(UiState& ui, PanelInput& panel, JointEdgeBox box, bool checked)
{
    auto& joints = panel.JointCheckBoxes;
    // Stored before the armed test, so an unarmed change is still recorded; it just leaves the
    // other boxes alone.
    joints[size_t(JointStateIndex(box))] = checked ? 1 : 0;
    int& armed = ui.CheckBoxArmed[ArmIndex(box)];
    // Loading a position or the cascade itself sets boxes without a mouse
    // over them: those changes must not start another cascade.
    if (armed != 1)
        return false;
    // One arming pays for one cascade. Cleared before the other boxes change, so a further change
    // of this box returns false until it is armed again.
    armed = 0;
    const auto all = size_t(JointStateIndex(JointEdgeBox::All));
    if (box == JointEdgeBox::All) {
        for (JointEdgeBox edge : kEdges)
            joints[size_t(JointStateIndex(edge))] = joints[all];
    } else {
        // With top, left and bottom at 1, ticking right sets "all" to 1; unticking right sets it
        // back to 0 and keeps the other three.
        const bool every = std::all_of(kEdges.begin(), kEdges.end(), [&joints](JointEdgeBox edge) {
            return joints[size_t(JointStateIndex(edge))] == 1;
        });
        joints[all] = every ? 1 : 0;
    }
    return true;
}

// ---- HJ anchors at openings --------------------------------------------------

bool HjAnchorModeAllowed(const PositionInput& input, const UiState& ui)
{
    const bool anyOpening = input.RectOpeningCount != 0 || input.RoundOpeningCount != 0 || input.PolyOpeningCount != 0;
    return ui.InputLocked != 1 && ui.CadImportState[0] != 1 && input.LightweightConcrete == ConcreteKind::Normal &&
           anyOpening && input.InsulationThickness >= 6.0f;
}

HjModeChange ToggleHjAnchorMode(PositionInput& input, ViewState& view)
{
    // Tested before the current state is looked at, so switching off is refused under the same
    // conditions as switching on.
    if (!HjAnchorModeAllowed(input, view))
        return HjModeChange::Refused;
    if (input.HjAnchorState[0] == 1) {
        input.HjAnchorState[0] = 0;
        return HjModeChange::SwitchedOff;
    }
    input.HjAnchorState[0] = 1;
    // The anchors are drawn with every dimension of the openings.
    view.ShowDimensionEdits = 1;
    SetAllDimensionVisibility(view, input);
    return HjModeChange::SwitchedOn;
}

int ToggleOpeningHj(OpeningInput& openings, OpeningKind kind, int selected)
{
    // Openings are numbered from 1 and the number indexes the array directly. The -1 for no valid
    // selection cannot be confused with a flag of 0 or 1.
    if (selected < 1 || selected > kMaxOpeningsPerKind)
        return -1;
    const auto i = size_t(selected);
    int* flag = nullptr;
    switch (kind) {
    case OpeningKind::Rect: flag = &openings.RectOpenings[i].Hj; break;
    case OpeningKind::Round: flag = &openings.RoundOpenings[i].Hj; break;
    case OpeningKind::Polygon: flag = &openings.PolyOpenings[i].Hj; break;
    }
    *flag = *flag == 1 ? 0 : 1;
    return *flag;
}

// ---- Additional load -------------------------------------------------------

ExtraLoadCommit CommitExtraLoad(PanelInput& panel, const std::array<float, 3>& centroid, const ParsedNumber& parsed)
{
    ExtraLoadCommit out;
    auto& load = panel.ExtraLoad;
    // Must look at the old load, before it is overwritten below. A point without a load goes to
    // the centroid even when the typed text is invalid.
    if (load[0] == 0.0f) {
        load[1] = centroid[0];
        load[2] = centroid[1];
        out.pointToCentroid = true;
    }
    if (parsed.valid) {
        float f = float(parsed.value);
        if (f >= 1000.0f)
            f = kExtraLoadCap;
        // Compared after the cap: typing 1500 and then 2000 stores the same capped load, so the
        // second entry reports no change.
        out.changed = f != load[0];
        load[0] = f;
    }
    out.showPoint = load[0] != 0.0f;
    return out;
}

// The vertical limits hold only for the given x, so they must be fetched again once the point has
// moved sideways.
LoadPointBounds HandEnteredLoadPointBounds(const PanelInput& panel, const SketchGeometry& sketch, float x)
{
    const LayerEdges edges = GetLayerEdges(panel, sketch);
    return {0.0f, sketch.TotalLength, FacingBottomAt(edges, x), FacingTopAt(edges, x)};
}

LoadPointBounds ImportedLoadPointBounds(const ImportModel& model, int part)
{
    // Without such a part nothing is known to hold the point to.
    if (part < 0 || part >= int(model.Parts.size())) {
        // The negated maximum is the lowest finite float; numeric_limits min() would be the
        // smallest positive one.
        constexpr float kFar = std::numeric_limits<float>::max();
        return {-kFar, kFar, -kFar, kFar};
    }
    const ImportPart& p = model.Parts[size_t(part)];
    return {p.MinX, p.MaxX, p.MinY, p.MaxY};
}

bool CommitLoadPoint(PanelInput& panel, const UnitSettings& units, int axis, const ParsedNumber& parsed,
                     const LoadPointBounds& bounds)
{
    // Element 0 is the load itself, so the coordinates start at 1.
    float& value = panel.ExtraLoad[axis == 0 ? 1 : 2];
    if (parsed.valid)
        value = FromDisplay(units, float(parsed.value));
    const float low = axis == 0 ? bounds.MinX : bounds.MinY;
    const float high = axis == 0 ? bounds.MaxX : bounds.MaxY;
    // Also runs when the text was invalid, pulling an old coordinate inside the present bounds:
    // 7.5 with a maximum of 5 becomes 5 although the result is false. Bounds are compared with the
    // converted value, not the displayed one.
    if (value < low)
        value = low;
    if (value > high)
        value = high;
    return parsed.valid;
}

// ---- View toggles ----------------------------------------------------------

int ToggleView(UiState& ui, ViewToggle toggle)
{
    // Picking the address first leaves one shared line to flip whichever flag was chosen.
    int* flag = nullptr;
    switch (toggle) {
    case ViewToggle::FacingLayer: flag = &ui.ShowFacingLayer; break;
    case ViewToggle::BearingLayer: flag = &ui.ShowBearingLayer; break;
    case ViewToggle::Intersection: flag = &ui.ShowIntersection; break;
    case ViewToggle::AuxiliaryLines: flag = &ui.ViewToggles[0]; break;
    case ViewToggle::NormalForces: flag = &ui.ViewToggles[1]; break;
    }
    *flag = ToggledFlag(*flag);
    return *flag;
}

// ---- Anchor popup ----------------------------------------------------------

int ToggleAllAnchorsSameSize(AnchorInput& anchors)
{
    // Changes the flag alone; this call adjusts no anchor.
    anchors.AllAnchorsSameSize = ToggledFlag(anchors.AllAnchorsSameSize);
    return anchors.AllAnchorsSameSize;
}

int ToggleEdgeDistanceCheck(AnchorInput& anchors)
{
    anchors.EdgeDistanceCheck = ToggledFlag(anchors.EdgeDistanceCheck);
    return anchors.EdgeDistanceCheck;
}
