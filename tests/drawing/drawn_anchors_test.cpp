#include "drawing/drawing_plan.h"

#include "model/design_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The anchors of a plan as "slot:number symbol", the symbol S sleeve, F
// flat, P pins, K sandwich, with "r" for pins that stand in for a KRT
// torsion anchor and "*" for a slot switched off.
std::string Drawn(const DesignState& s, DrawingOutput output)
{
    std::string out;
    for (const AnchorMarker& a : BuildDrawingPlan(s, output).DrawnAnchors) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(a.Slot) + ':' + std::to_string(a.Number) + "SFPK"[int(a.Symbol)];
        if (a.Colour == AnchorColourRole::StandInPins)
            out += 'r';
        if (a.Hidden)
            out += '*';
    }
    return out;
}

// Which anchors each output draws, with which number and symbol: the view
// every one, marked where switched off; the page leaves switched-off
// slots and the number of pins in the torsion beside flat anchors, and an
// added anchor at an angle other than 0 or 90; the DXF leaves only a
// switched-off sleeve anchor and slot 2. Every output draws the pins that
// the design puts in place of a KRT torsion anchor, and the added anchor
// as the kind it is.
TEST(DrawnAnchors, WhatEachOutputDrawsTable)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        ArrangementCode arrangement;
        std::array<int, 6> hidden;
        float addedAngle;
        const char* view;
        const char* report;
        const char* dxf;
    };
    // clang-format off
    const Case cases[] = {
        {"WY-WY, pins in slot 3, slots 1 and 4 off, added anchor at 45 degrees", AnchorSystemCode::BqWy,
         ArrangementCode::WyWy, {0, 1, 0, 0, 1, 0}, 45,
         "1:1F* 2:2F 3:3P 4:4F* 5:5F", "2:2F 3:0P", "1:1F* 2:2F 3:3P 4:4F* 5:5F"},
        {"BQ, pins in slot 2, both slots off", AnchorSystemCode::BqWy, ArrangementCode::Bq, {0, 1, 1, 0, 0, 0}, 90,
         "1:1S* 2:2P* 5:3F", "2:0P* 5:3F", "5:3F"},
        {"KRT, pins in slot 3, slot 2 off, an added flat anchor", AnchorSystemCode::Krt, ArrangementCode::WyWy,
         {0, 0, 1, 0, 0, 0}, 0, "1:1K 2:2K* 3:3Pr 4:4K 5:5F", "1:1K 2:2K* 3:3Pr 4:4K 5:5F", "1:1K 2:2K* 3:3Pr 4:4K 5:5F"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<DesignState>();
        PositionInput& in = s->Input;
        in.AnchorSystem = c.system;
        in.AnchorArrangement = c.arrangement;
        in.TorsionAnchorMode = 2;
        in.TurnPanel = 0;
        in.FourthAnchorActive = 1;
        in.AddedAnchorActive = 1;
        in.AddedAnchorKind = 0;
        in.AddedAnchorAngle = c.addedAngle;
        in.SlotHidden = c.hidden;
        EXPECT_EQ(Drawn(*s, DrawingOutput::View), c.view);
        EXPECT_EQ(Drawn(*s, DrawingOutput::Report), c.report);
        EXPECT_EQ(Drawn(*s, DrawingOutput::Dxf), c.dxf);
    }
}

}  // namespace
