#include "view/pin_anchor_pictures.h"

#include "view/anchor_member_check.h"

#include "model/design_state.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMaroon = 0x000080;
constexpr int kSelected = 0x008000;

enum class Style { Plain, Selected, SwitchedOff };

// 2.6 px per cm across, 2.1 down; pins 180 mm, seen at 0.70711 of that:
// 12.72798 cm. Symbol 8 px wide (a = 2 px), strip 8 cm, edge distance
// 20 cm and spacing 35 cm.
class PinAnchorPictures : public ::testing::Test {
protected:
    DesignState state;
    AnchorPictureCall call;

    void SetUp() override
    {
        state.Input.AnchorSystem = AnchorSystemCode::Dlx;
        state.Input.FourthAnchorActive = 1;
        state.Input.AnchorStripWidth = 8;
        state.Input.DlxLayoutDistances = {20, 35, 40, 0};
        state.Input.SlotRotated = {};
        state.Results.DlxLength = 180;
        state.Results.DlxSlotSpacingStep = {};
        state.View.DlxSymbolPixels = 8;

        call.State = &state;
        call.Transform.ScaleX = 2.6f;
        call.Transform.ScaleY = 2.1f;
        call.Marker.Number = 3;
        state.Results.AnchorPointForce = {};
        state.Results.AnchorPointForce[0][3] = 1.5f;    // pressure
        state.Results.AnchorPointForce[1][3] = -0.75f;  // suction
        call.PenColour = kMaroon;
        call.Font = PanelFont(16);
    }
};

ExpectedPrimitive Polyline(std::vector<QPoint> points)
{
    QRect r;
    for (const QPoint& p : points)
        r = r.isNull() ? QRect(p, p) : r.united(QRect(p, p));
    return {Shape::Polyline, double(r.left()), double(r.top()), double(r.right()), double(r.bottom()), {}, 0, points};
}

ExpectedPrimitive Frame(int x1, int y1, int x2, int y2)
{
    return Polyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

TEST_F(PinAnchorPictures, PictureSizeAlongAndAcrossThePins)
{
    struct Case {
        const char* name;
        int slot;
        bool rotated;
        bool auxiliary;
        float w, h, label1, label2;
    };
    // Off: along the pins 12.72798 + 8 cm, across 2.5 x 8 = 20 cm.
    // On: 2 x 35 along by 2 x 20 across.
    const Case cases[] = {
        {"slot 1 tall", 1, false, false, 52.0f, 43.528759f, 20, 20.72798f},
        {"slot 2 tall", 2, false, false, 52.0f, 43.528759f, 20, 20.72798f},
        {"slot 2 turned: wide", 2, true, false, 53.892750f, 42.0f, 20.72798f, 20},
        {"slot 3 wide", 3, false, false, 53.892750f, 42.0f, 20.72798f, 20},
        {"slot 4 turned: tall", 4, true, false, 52.0f, 43.528759f, 20, 20.72798f},
        {"area wide", 3, false, true, 182, 84, 70, 40},
        {"area tall", 1, false, true, 104, 147, 40, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.Input.SlotRotated = {};
        state.Input.SlotRotated[size_t(c.slot)] = c.rotated ? 1 : 0;
        call.AuxiliaryLines = c.auxiliary;
        const AnchorPictureMember member = PlanMarker(call, c.slot);
        const AnchorPictureSize size = member.Size(call);
        EXPECT_FLOAT_EQ(size.W, c.w);
        EXPECT_FLOAT_EQ(size.H, c.h);
        EXPECT_EQ(size.Margin, 2);
        EXPECT_NEAR(size.FrameLabel1, c.label1, 1e-4);
        EXPECT_NEAR(size.FrameLabel2, c.label2, 1e-4);
        // The pins' pictures show the frame alone.
        EXPECT_EQ(member.AuxiliaryMarks, nullptr);
    }
}

TEST_F(PinAnchorPictures, BracketsAndStepFrames)
{
    struct Case {
        const char* name;
        int slot;
        bool resultText;
        std::vector<ExpectedPrimitive> want;
    };
    // Tall (52 x 43.53 px): centre (26, 21.76), half pin q = 13.36 px down;
    // steps of slot 1: 2, frames (2 + 8) x 2.6 = 26 px across.
    // Wide (53.89 x 42 px): centre (26.95, 21), q = 16.55 px across; steps
    // of slot 3: 3, frames (3 + 8) x 2.1 = 23.1 px down; its first frame
    // starts at 21 - 23.1 + 2 = -0.1, truncated to 0.
    const Case cases[] = {
        {"tall",
         1,
         false,
         {Polyline({{24, 12}, {24, 35}, {32, 35}, {32, 12}}), Polyline({{28, 31}, {28, 8}, {20, 8}, {20, 31}}),
          TextAt(35, 14, "3"), Frame(2, 5, 50, 38), Frame(4, 7, 48, 36)}},
        // The result pair is the frame's, above the drawing: the symbol
        // is the same with result texts on.
        {"tall with result texts on",
         1,
         true,
         {Polyline({{24, 12}, {24, 35}, {32, 35}, {32, 12}}), Polyline({{28, 31}, {28, 8}, {20, 8}, {20, 31}}),
          TextAt(35, 14, "3"), Frame(2, 5, 50, 38), Frame(4, 7, 48, 36)}},
        {"wide",
         3,
         true,
         {Polyline({{38, 19}, {10, 19}, {10, 27}, {38, 27}}), Polyline({{15, 23}, {43, 23}, {43, 15}, {15, 15}}),
          TextAt(23, 30, "3"), Frame(7, 0, 46, 42), Frame(9, 1, 44, 40), Frame(11, 3, 42, 38)}},
    };
    for (const Case& c : cases) {
        // Selected: all in green. Switched off (in another system before):
        // these pictures draw as ever.
        for (const Style style : {Style::Plain, Style::Selected, Style::SwitchedOff}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << int(style));
            SetUp();
            const int colour = style == Style::Selected ? kSelected : kMaroon;
            call.Marker.Selected = style == Style::Selected;
            call.Marker.Hidden = style == Style::SwitchedOff;
            state.Results.DlxSlotSpacingStep = {0, 2, 3, 0, 3};
            call.ResultText = c.resultText;
            call.PenColour = colour;
            const std::vector<DrawnPrimitive> got = PaintSymbol(PlanMarker(call, c.slot), call);
            ExpectPrimitives(got, c.want, 0.5);
            ExpectSymbolPens(got, colour);
        }
    }
}

TEST_F(PinAnchorPictures, EachSlotCountsTheStepsOfItsOwnAnchorPoint)
{
    // The steps are kept in the order WY, WY1, WY2, WY3: slot 2, 1, 3, 4;
    // element 4 is their largest and belongs to no slot. A count beyond
    // the five steps there are stops at five.
    state.Results.DlxSlotSpacingStep = {1, 0, 4, 9, 9};
    const int frames[] = {0, 0, 1, 4, 5};
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        int closed = 0;
        for (const DrawnPrimitive& p : PaintSymbol(PlanMarker(call, slot), call))
            closed += p.kind == Shape::Polyline && p.points.size() == 5 ? 1 : 0;
        EXPECT_EQ(closed, frames[slot]);
    }
}

TEST_F(PinAnchorPictures, PinsWithoutLengthHaveNoPicture)
{
    // No pin length: no size, so that the frame shows its stand-in.
    state.Results.DlxLength = 0;
    for (const bool auxiliary : {false, true}) {
        call.AuxiliaryLines = auxiliary;
        const AnchorPictureMember member = PlanMarker(call, 1);
        const AnchorPictureSize size = member.Size(call);
        EXPECT_EQ(size.W, 0);
        EXPECT_EQ(size.H, 0);
        EXPECT_TRUE(PaintSymbol(member, call).empty());
    }
}

}  // namespace
