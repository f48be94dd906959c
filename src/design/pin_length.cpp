/*
 * Adds insulation, strip and two embedments into a needed length in millimetres, rounds it up to a
 * stocked length and stores that in centimetres.
 */
#include "design/pin_length.h"

#include "model/design_state.h"

float RoundPinLength(PinTypeCode type, float lengthMm)
{
    // The negated comparison sends NaN here as well.
    if (!(lengthMm > 160))
        return 160;
    if (lengthMm > 660)
        return 680;
    // A need of 245 gives 250 here, while a connector pin goes on to the loop and gets 260.
    if (lengthMm > 240 && lengthMm <= 250 && type != PinTypeCode::ConnectorPin)
        return 250;
    // Steps of 20 from 160: the first step not below the length.
    float stocked = 160;
    while (stocked < lengthMm)
        stocked += 20;
    return stocked;
}

PinLengthResult ComputePinLength(DesignState& state)
{
    PositionInput& in = state.Input;
    const bool sixMm = in.PinDiameter == 6.0f;
    PinLengthResult r;
    if (in.PinType == PinTypeCode::ConnectorPin)
        r.Embedment[0] = sixMm ? 75 : 60;
    else
        r.Embedment[0] = in.VsThickness * 10 * 0.5f + in.PinDiameter;
    r.Embedment[1] = sixMm && in.PinType != PinTypeCode::ConnectorPin ? 75 : 60;
    // The strip and the insulation are in cm, the embedments already in mm.
    r.LengthMm =
        (float(state.Results.InsulationStripWidth) + in.InsulationThickness) * 10 + r.Embedment[0] + r.Embedment[1];
    r.StockedMm = RoundPinLength(in.PinType, r.LengthMm);
    state.Results.PinEmbedment = r.Embedment;
    state.Results.PinLength = r.StockedMm / 10;
    return r;
}
