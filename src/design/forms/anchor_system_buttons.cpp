/*
 * Applies a press of an anchor-system button to the input and reports which button ends up
 * pressed, which need not be the one clicked. KRT and DLX share one helper that also forces flat
 * anchors, while BQ-WY gives way to KRT when the insulation is too thick. A refusal in lightweight
 * concrete leaves the input untouched.
 */
#include "design/forms/anchor_system_buttons.h"

#include "model/position_input.h"

namespace {

// Switching to another system drops the anchor the user added by hand.
bool LeaveSystem(PositionInput& input, AnchorSystemCode next)
{
    if (input.AnchorSystem == next)
        return false;
    input.AddedAnchorActive = 0;
    return true;
}

// KRT and DLX carry with flat-anchor places only.
AnchorSystemChoice TakeSystem(PositionInput& input, AnchorSystemCode system)
{
    AnchorSystemChoice choice;
    // Has to run before AnchorSystem is overwritten: afterwards old and new system would compare
    // equal and the added anchor would stay.
    choice.AddedAnchorRemoved = LeaveSystem(input, system);
    input.AnchorSystem = system;
    input.AnchorArrangement = ArrangementCode::WyWy;
    choice.Pressed = system;
    return choice;
}

// Lightweight concrete takes BQ-WY only: that button stays pressed.
AnchorSystemChoice RefusedInLightweightConcrete()
{
    AnchorSystemChoice choice;
    choice.Pressed = AnchorSystemCode::BqWy;
    return choice;
}

}  // namespace

AnchorSystemChoice ChooseBqWySystem(PositionInput& input)
{
    AnchorSystemChoice choice;
    choice.AddedAnchorRemoved = LeaveSystem(input, AnchorSystemCode::BqWy);
    if (float(input.MaxInsulationBqWy) >= input.InsulationThickness) {
        input.AnchorSystem = AnchorSystemCode::BqWy;
        // Up to the limit the arrangement already stored is kept; only thicker insulation forces
        // flat anchors.
        if (float(input.WyWyInsulationLimit) < input.InsulationThickness)
            input.AnchorArrangement = ArrangementCode::WyWy;
    } else {
        input.AnchorSystem = AnchorSystemCode::Krt;
        input.AnchorArrangement = ArrangementCode::WyWy;
    }
    choice.Pressed = input.AnchorSystem;
    return choice;
}

AnchorSystemChoice ChooseKrtSystem(PositionInput& input)
{
    if (input.LightweightConcrete != ConcreteKind::Normal)
        return RefusedInLightweightConcrete();
    return TakeSystem(input, AnchorSystemCode::Krt);
}

AnchorSystemChoice ChooseDlxSystem(PositionInput& input)
{
    if (input.LightweightConcrete != ConcreteKind::Normal)
        return RefusedInLightweightConcrete();
    // Any layer count other than 3 ends in KRT, so Pressed differs from the clicked button.
    if (input.LayerCount != 3)
        return TakeSystem(input, AnchorSystemCode::Krt);
    return TakeSystem(input, AnchorSystemCode::Dlx);
}
