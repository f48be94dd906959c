/*
 * Checks how a pin length is derived and then rounded up to a stocked one. ComputePinLength
 * returns the unrounded length in mm and writes the embedments and the stocked length into the
 * state it was given, so each case starts from a fresh DesignState.
 */
#include "design/pin_length.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PinLength, RoundsUpToStockedLengths)
{
    using T = PinTypeCode;
    struct Case {
        T type;
        float mm, stocked;
    };
    // A stocked length is kept and a fraction more moves on: 160 stays, 160.5 gives 180. The
    // connector pin has no 250, so 245 gives 260 there but 250 for the other types. Beyond the
    // longest, 1000 still gives 680.
    const Case cases[] = {
        {T::ConnectorPin, 100, 160},     {T::ConnectorPin, 160, 160}, {T::ConnectorPin, 160.5f, 180},
        {T::ConnectorPin, 240, 240},     {T::ConnectorPin, 245, 260}, {T::ClipOnPin, 245, 250},
        {T::ConnectorStirrup, 245, 250}, {T::ClipOnPin, 250, 250},    {T::ClipOnPin, 250.5f, 260},
        {T::ConnectorStirrup, 231, 240}, {T::ConnectorPin, 660, 660}, {T::ConnectorPin, 661, 680},
        {T::ClipOnPin, 1000, 680},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundPinLength(c.type, c.mm), c.stocked) << int(c.type) << ": " << c.mm;
}

TEST(PinLength, FromInsulationStripAndEmbedments)
{
    struct Case {
        PinTypeCode type;
        // Layer thicknesses are in cm, the diameter in mm.
        float diameter, facing, insulation;
        int strip;
        // Embedments and length are in mm; the stocked length is in cm, so 231 rounds to 240 and
        // is stored as 24.
        float embedFacing, embedBearing, length, stockedCm;
    };
    const Case cases[] = {
        // 120 + 60 + 60
        {PinTypeCode::ConnectorPin, 5, 8, 12, 0, 60, 60, 240, 24},
        // 110 + (40 + 6) + 75
        {PinTypeCode::ClipOnPin, 6, 8, 10, 1, 46, 75, 231, 24},
        // a 6 mm connector pin: 75 in the facing layer, 60 in the other
        {PinTypeCode::ConnectorPin, 6, 7, 14, 0, 75, 60, 275, 28},
        // 100 + (35 + 4) + 60 = 199
        {PinTypeCode::ConnectorStirrup, 4, 7, 10, 0, 39, 60, 199, 20},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<DesignState>();
        s->Input.PinType = c.type;
        s->Input.PinDiameter = c.diameter;
        s->Input.VsThickness = c.facing;
        s->Input.InsulationThickness = c.insulation;
        s->Results.InsulationStripWidth = c.strip;
        const PinLengthResult r = ComputePinLength(*s);
        EXPECT_FLOAT_EQ(r.LengthMm, c.length);
        EXPECT_FLOAT_EQ(s->Results.PinEmbedment[0], c.embedFacing);
        EXPECT_FLOAT_EQ(s->Results.PinEmbedment[1], c.embedBearing);
        EXPECT_FLOAT_EQ(s->Results.PinLength, c.stockedCm);
    }
}

}  // namespace
