#include "drawing/drawing_plan.h"

#include "model/design_state.h"
#include "model/design_tables.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The anchors of a plan as "slot:number symbol", the symbol S sleeve, F
// flat, P pins, K sandwich, with "r" for pins that stand in for a KRT
// torsion anchor, "*" for a slot switched off and "@" the angle the symbol
// lies at where it is not 0 (along y).
std::string Drawn(const DesignState& s, DrawingOutput output)
{
    std::string out;
    for (const AnchorMarker& a : BuildDrawingPlan(s, ShippedTables(), output).DrawnAnchors) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(a.Slot) + ':' + std::to_string(a.Number) + "SFPK"[int(a.Symbol)];
        if (a.Colour == AnchorColourRole::StandInPins)
            out += 'r';
        if (a.Hidden)
            out += '*';
        if (a.Angle != 0)
            out += '@' + std::to_string(int(a.Angle));
    }
    return out;
}

// Which anchors each output draws, with which number and symbol: the view
// every one, marked where switched off; the page leaves switched-off
// slots and the number of pins in the torsion beside flat anchors, and an
// added anchor at an angle other than 0 or 90; the DXF leaves only a
// switched-off sleeve anchor and slot 2. Every output draws the pins that
// the design puts in place of a KRT torsion anchor, and the added anchor
// as the kind it is. Slots 1 and 2 lie along y, 3 and 4 along x, each
// turned the other way, a sleeve anchor never; the added anchor at its
// angle, which the DXF turns to 90 for a sandwich anchor neither at 0 nor
// at 90 degrees.
TEST(DrawnAnchors, WhatEachOutputDrawsTable)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        ArrangementCode arrangement;
        std::array<int, 6> hidden;
        std::array<int, 6> rotated;
        int addedKind;
        float addedAngle;
        const char* view;
        const char* report;
        const char* dxf;
    };
    // clang-format off
    const Case cases[] = {
        {"WY-WY, pins in slot 3, slots 1 and 4 off, added anchor at 45 degrees", AnchorSystemCode::BqWy,
         ArrangementCode::WyWy, {0, 1, 0, 0, 1, 0}, {}, 0, 45,
         "1:1F* 2:2F 3:3P@90 4:4F*@90 5:5F@45", "2:2F 3:0P@90", "1:1F* 2:2F 3:3P@90 4:4F*@90 5:5F@45"},
        {"BQ, pins in slot 2, both slots off", AnchorSystemCode::BqWy, ArrangementCode::Bq, {0, 1, 1, 0, 0, 0}, {},
         0, 90, "1:1S* 2:2P* 5:3F@90", "2:0P* 5:3F@90", "5:3F@90"},
        {"KRT, pins in slot 3, slot 2 off, an added flat anchor", AnchorSystemCode::Krt, ArrangementCode::WyWy,
         {0, 0, 1, 0, 0, 0}, {}, 0, 0, "1:1K 2:2K* 3:3Pr@90 4:4K@90 5:5F", "1:1K 2:2K* 3:3Pr@90 4:4K@90 5:5F",
         "1:1K 2:2K* 3:3Pr@90 4:4K@90 5:5F"},
        {"KRT, slots 1 and 3 turned, an added KRT-2 anchor at 45 degrees", AnchorSystemCode::Krt,
         ArrangementCode::WyWy, {}, {0, 1, 0, 1, 0, 0}, 2, 45,
         "1:1K@90 2:2K 3:3Pr 4:4K@90 5:5K@45", "1:1K@90 2:2K 3:3Pr 4:4K@90", "1:1K@90 2:2K 3:3Pr 4:4K@90 5:5K@90"},
        {"BQ-WY, slots 1 and 2 turned", AnchorSystemCode::BqWy, ArrangementCode::BqWy, {}, {0, 1, 1, 0, 0, 0}, 0, 90,
         "1:1S 2:2F@90 5:3F@90", "1:1S 2:2F@90 5:3F@90", "1:1S 2:2F@90 5:3F@90"},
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
        in.AddedAnchorKind = c.addedKind;
        in.AddedAnchorAngle = c.addedAngle;
        in.SlotHidden = c.hidden;
        in.SlotRotated = c.rotated;
        EXPECT_EQ(Drawn(*s, DrawingOutput::View), c.view);
        EXPECT_EQ(Drawn(*s, DrawingOutput::Report), c.report);
        EXPECT_EQ(Drawn(*s, DrawingOutput::Dxf), c.dxf);
    }
}

// The body of a sandwich anchor: the width of the chosen type in the
// tables (10 cm; the design's copy says 8), else, with no type chosen, the
// copy; the S bars (24 cm; copy 22) on the view and the page, the R bars
// (36 cm; copy 34) in the DXF; the length 30 cm as the design gives it.
TEST(DrawnAnchors, SandwichBodyTable)
{
    struct Case {
        int type;
        DrawingOutput output;
        float width;
        float bar;
    };
    const Case cases[] = {
        {2, DrawingOutput::View, 10, 24}, {2, DrawingOutput::Report, 10, 24}, {2, DrawingOutput::Dxf, 10, 36},
        {0, DrawingOutput::View, 8, 22},  {0, DrawingOutput::Report, 8, 22},  {0, DrawingOutput::Dxf, 8, 34},
    };
    DesignTables tables;
    tables.KrtTypeDimensions.N[2] = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", output " << int(c.output));
        auto s = std::make_unique<DesignState>();
        s->Input.AnchorSystem = AnchorSystemCode::Krt;
        DesignResults& r = s->Results;
        r.KrtType = c.type;
        r.KrtLength = 30;
        r.KrtSelected.N = 8;
        r.KrtSelected.Slg = 22;
        r.KrtSelected.Rlg = 34;
        s->Derived.KrtTypes.Slg[2] = 24;
        s->Derived.KrtTypes.Rlg[2] = 36;
        const DrawingPlan plan = BuildDrawingPlan(*s, tables, c.output);
        ASSERT_FALSE(plan.DrawnAnchors.empty());
        for (const SandwichBody& b : {plan.Sandwich, plan.DrawnAnchors.front().Sandwich.Body}) {
            EXPECT_EQ(b.Width, c.width);
            EXPECT_EQ(b.Length, 30);
            EXPECT_EQ(b.BarLength, c.bar);
        }
    }
}

}  // namespace
