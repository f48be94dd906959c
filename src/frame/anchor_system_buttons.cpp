/*
 * Applies a chosen anchor system to the position input, adjusting the result to concrete kind,
 * layer count or insulation thickness. Each chooser reports a system in Pressed, which can differ
 * from the one asked for. Where the system is changed, LeaveSystem has to run before AnchorSystem
 * is overwritten, because it compares the old value with the new one.
 */
#include "frame/anchor_system_buttons.h"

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

}  // namespace

AnchorSystemChoice ChooseBqWySystem(PositionInput& input)
{
    AnchorSystemChoice choice;
    choice.AddedAnchorRemoved = LeaveSystem(input, AnchorSystemCode::BqWy);
    // With limits of 25 and 15, insulation of 20 gives BqWy with WyWy, 15 leaves the arrangement
    // as it was, and 26 falls back to Krt.
    if (float(input.MaxInsulationBqWy) >= input.InsulationThickness) {
        input.AnchorSystem = AnchorSystemCode::BqWy;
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
    AnchorSystemChoice choice;
    // Lightweight concrete leaves the input untouched, added anchor included; only Pressed is set.
    if (input.LightweightConcrete != ConcreteKind::Normal) {
        choice.Pressed = AnchorSystemCode::BqWy;
        return choice;
    }
    choice.AddedAnchorRemoved = LeaveSystem(input, AnchorSystemCode::Krt);
    input.AnchorSystem = AnchorSystemCode::Krt;
    input.AnchorArrangement = ArrangementCode::WyWy;
    choice.Pressed = AnchorSystemCode::Krt;
    return choice;
}

AnchorSystemChoice ChooseDlxSystem(PositionInput& input)
{
    AnchorSystemChoice choice;
    if (input.LightweightConcrete != ConcreteKind::Normal) {
        choice.Pressed = AnchorSystemCode::BqWy;
        return choice;
    }
    // Dlx needs exactly three layers; otherwise the whole choice passes to Krt.
    if (input.LayerCount != 3)
        return ChooseKrtSystem(input);
    choice.AddedAnchorRemoved = LeaveSystem(input, AnchorSystemCode::Dlx);
    input.AnchorSystem = AnchorSystemCode::Dlx;
    input.AnchorArrangement = ArrangementCode::WyWy;
    choice.Pressed = AnchorSystemCode::Dlx;
    return choice;
}
