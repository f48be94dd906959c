#include "input/opening_layers.h"
#include "input/sketch_moves.h"

#include "input/opening_test_panel.h"
#include "input/round_opening_polygons.h"
#include "input/sketch_pens.h"

#include <gtest/gtest.h>

namespace {

// The new position: 600 x 300 cm, no offsets, so the limits are 0..600
// across and 0..300 up.
RectMoveLimits NewPanelLimits()
{
    const DesignState s = NewPanel();
    return ComputeRectMoveLimits(s.Input, s.Derived);
}

RectOpening Rect(float x, float y, float length, float height)
{
    RectOpening r;
    r.X = x;
    r.Y = y;
    r.Length = length;
    r.Height = height;
    return r;
}

}  // namespace

TEST(SketchMoves, RectangularOpeningByFlagAndKeyWithinTheLimits)
{
    using K = MoveKey;
    struct Case {
        int flag;
        MoveKey key;
        RectOpening in;
        float step;
        RectOpening out;
    };
    const RectOpening r = Rect(10, 20, 100, 50);
    const Case cases[] = {
        // Free steps of 5 cm.
        {1, K::Left, r, 5, Rect(5, 20, 100, 50)},
        {1, K::Right, r, 5, Rect(15, 20, 100, 50)},
        {1, K::Up, r, 5, Rect(10, 25, 100, 50)},
        {1, K::Down, r, 5, Rect(10, 15, 100, 50)},
        {2, K::Left, r, 5, Rect(5, 20, 105, 50)},
        {2, K::Right, r, 5, Rect(15, 20, 95, 50)},
        {2, K::Up, r, 5, Rect(10, 20, 100, 55)},
        {2, K::Down, r, 5, Rect(10, 20, 100, 45)},
        {3, K::Left, r, 5, Rect(10, 20, 95, 50)},
        {3, K::Right, r, 5, Rect(10, 20, 105, 50)},
        {3, K::Up, r, 5, Rect(10, 25, 100, 45)},
        {3, K::Down, r, 5, Rect(10, 15, 100, 55)},
        {0, K::Left, r, 5, r},
        // At the limits.
        {1, K::Left, Rect(1, 20, 100, 50), 5, Rect(0, 20, 100, 50)},
        {1, K::Right, Rect(550, 20, 100, 50), 5, Rect(500, 20, 100, 50)},  // 600 - 100
        {1, K::Up, Rect(10, 240, 100, 50), 20, Rect(10, 250, 100, 50)},    // 300 - 50
        {1, K::Down, Rect(10, 2, 100, 50), 5, Rect(10, 0, 100, 50)},
        {2, K::Left, Rect(2, 20, 100, 50), 5, Rect(0, 20, 100, 50)},  // length kept
        {2, K::Right, Rect(10, 20, 4, 50), 10, Rect(10, 20, 0, 50)},
        {2, K::Up, Rect(10, 200, 100, 90), 20, Rect(10, 200, 100, 100)},  // 300 - 200
        {2, K::Down, Rect(10, 20, 100, 3), 5, Rect(10, 20, 100, 0)},
        {3, K::Left, Rect(10, 20, 4, 50), 10, Rect(10, 20, 0, 50)},
        {3, K::Right, Rect(550, 20, 40, 20), 20, Rect(550, 20, 50, 20)},  // 600 - 550
        {3, K::Up, Rect(10, 20, 100, 3), 5, Rect(10, 20, 100, 0)},
        {3, K::Down, Rect(10, 2, 100, 50), 5, Rect(10, 0, 100, 50)},  // height kept
    };
    const RectMoveLimits limits = NewPanelLimits();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const RectOpening got = StepRectOpening(c.in, c.flag, c.key, c.step, limits);
        EXPECT_FLOAT_EQ(got.X, c.out.X) << i;
        EXPECT_FLOAT_EQ(got.Y, c.out.Y) << i;
        EXPECT_FLOAT_EQ(got.Length, c.out.Length) << i;
        EXPECT_FLOAT_EQ(got.Height, c.out.Height) << i;
    }
}

TEST(SketchMoves, RectangularLimitsTakeBothLayers)
{
    // The facing layer overhangs neither side: it is 3 cm shorter on the
    // left and 5 cm on the right, and the load-bearing layer reaches 4 cm
    // below it. Facing length 600 - 3 - 5 = 592; load-bearing layer from
    // x = -3 to 597, y = -4 to 296.
    DesignState s = NewPanel();
    s.Input.VsOffsetLeft = -3;
    s.Input.VsOffsetRight = -5;
    s.Input.VsOffsetBottomLeft = -4;
    UpdateSketchGeometry(s.Input, s.Derived);
    const RectMoveLimits l = ComputeRectMoveLimits(s.Input, s.Derived);
    EXPECT_FLOAT_EQ(l.XMin, -3);
    EXPECT_FLOAT_EQ(l.XMax, 597);
    EXPECT_FLOAT_EQ(l.YMin, -4);
    EXPECT_FLOAT_EQ(l.Top, 300);
    EXPECT_FLOAT_EQ(l.TopOffset, 4);
    // x = 1, s = 5 ends at the load-bearing edge -3; the top at 296.
    EXPECT_FLOAT_EQ(StepRectOpening(Rect(1, 20, 10, 10), 1, MoveKey::Left, 5, l).X, -3);
    EXPECT_FLOAT_EQ(StepRectOpening(Rect(1, 280, 10, 10), 1, MoveKey::Up, 50, l).Y, 286);
}

TEST(SketchMoves, FacingTopEdgeWithAndWithoutRidge)
{
    DesignState s = NewPanel();
    s.Input.HeightRight = 200;  // top falls 100 cm over 600: slope -1/6
    UpdateSketchGeometry(s.Input, s.Derived);
    EXPECT_NEAR(FacingTopAt(GetLayerEdges(s.Input, s.Derived), 300), 250, 1e-3);

    s = NewPanel();
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 200;
    s.Input.VsRidgeHeight = 60;  // rises 0.3 to 360, falls 60 over 400 (0.15)
    UpdateSketchGeometry(s.Input, s.Derived);
    EXPECT_NEAR(FacingTopAt(GetLayerEdges(s.Input, s.Derived), 100), 330, 1e-3);
    EXPECT_NEAR(FacingTopAt(GetLayerEdges(s.Input, s.Derived), 400), 330, 1e-3);
}

TEST(SketchMoves, RoundArcIsPushedBackAtTheEdgeAndAFullCircleStaysOnThePanel)
{
    const DesignState s = NewPanel();
    RoundOpening arc;  // upper half circle of radius 20
    arc.Diameter = 40;
    arc.StartAngle = 0;
    arc.EndAngle = 180;
    arc.FullCircle = 0;
    auto step = [&](float x, float y, MoveKey key, float by) {
        RoundOpening o = arc;
        o.X = x;
        o.Y = y;
        return StepRoundOpening(o, 1, key, by, s.Input, s.Derived);
    };
    // Left: the leftmost point 10 - 20 = -10 is pushed back to 0.
    EXPECT_NEAR(step(50, 100, MoveKey::Left, 40).X, 20, 1e-3);
    EXPECT_NEAR(step(570, 100, MoveKey::Right, 20).X, 580, 1e-3);
    // Up: the top of the arc 290 + 20 stands 10 above the edge.
    EXPECT_NEAR(step(50, 270, MoveKey::Up, 20).Y, 280, 1e-3);
    // Down: the lowest points are the arc's ends at the centre's height.
    EXPECT_NEAR(step(50, 10, MoveKey::Down, 20).Y, 0, 1e-3);
    // Free step.
    EXPECT_NEAR(step(50, 100, MoveKey::Down, 20).Y, 80, 1e-3);
    // Only the move flag moves it.
    RoundOpening o = arc;
    o.X = 50;
    EXPECT_FLOAT_EQ(StepRoundOpening(o, 2, MoveKey::Left, 5, s.Input, s.Derived).X, 50);

    // A full circle is not traced: it may stand over the edge, but its
    // centre never leaves the facing layer.
    RoundOpening circle = arc;
    circle.FullCircle = 1;
    circle.X = 10;
    circle.Y = 100;
    EXPECT_FLOAT_EQ(StepRoundOpening(circle, 1, MoveKey::Left, 5, s.Input, s.Derived).X, 5);
    EXPECT_FLOAT_EQ(StepRoundOpening(circle, 1, MoveKey::Left, 50, s.Input, s.Derived).X, 0);
    circle.Y = 295;
    EXPECT_FLOAT_EQ(StepRoundOpening(circle, 1, MoveKey::Up, 50, s.Input, s.Derived).Y, 300);
}

TEST(SketchMoves, PolygonIsPushedBackByItsExtremeVertex)
{
    const DesignState s = NewPanel();
    PolygonOpening p;  // right triangle with legs of 50 from the reference point
    p.X = 100;
    p.Y = 100;
    p.VertexCount = 3;
    p.VertexX = {0, 0, 50, 0};
    p.VertexY = {0, 0, 0, 50};
    auto moved = [&](PolygonOpening o, MoveKey key, float by) {
        return StepPolygonOpening(o, 1, key, by, s.Input, s.Derived);
    };
    EXPECT_FLOAT_EQ(moved(p, MoveKey::Left, 150).X, 0);
    EXPECT_FLOAT_EQ(moved(p, MoveKey::Right, 10).X, 110);
    p.Y = 240;
    EXPECT_FLOAT_EQ(moved(p, MoveKey::Up, 20).Y, 250);  // top vertex at 300
    // A polygon outside 3..20 vertices is left where it is.
    p.VertexCount = 2;
    EXPECT_FLOAT_EQ(moved(p, MoveKey::Right, 10).X, 100);
}

TEST(SketchMoves, SelectedOpeningStepsAndShowsItsDimensions)
{
    DesignState s = NewPanel();
    const int i = AddRect(s, 10, 20, 100, 50);
    s.View.RectOpeningMarks[size_t(i)].fill(0);
    s.Input.RectDimsOn = 1;
    s.View.RectOpeningSelected = i;
    s.View.OpeningMoveFlag = 1;
    EXPECT_TRUE(StepSelectedOpening(s.Input, s.Derived, s.View, MoveKey::Right, 10));
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].X, 20);
    EXPECT_EQ(s.View.RectOpeningMarks[1][0], 1.0f);
    s.View.RectOpeningSelected = 0;
    EXPECT_FALSE(StepSelectedOpening(s.Input, s.Derived, s.View, MoveKey::Right, 10));
}

TEST(SketchMoves, TransportAnchorStepsStopAtTheirLimits)
{
    const TransportAnchorPositions at{100, 400, 250, 100, 500};
    // The left anchor at the load-bearing edge, linked: neither moves.
    TransportAnchorPositions a = StepTransportAnchor(at, 1, true, MoveKey::Left, 5);
    EXPECT_FLOAT_EQ(a.LeftX, 100);
    EXPECT_FLOAT_EQ(a.RightX, 400);
    // A kept step moves the linked partner the other way.
    a = StepTransportAnchor(at, 1, true, MoveKey::Right, 5);
    EXPECT_FLOAT_EQ(a.LeftX, 105);
    EXPECT_FLOAT_EQ(a.RightX, 395);
    // The right anchor may not pass the centre of gravity.
    a = StepTransportAnchor(at, 2, false, MoveKey::Left, 160);
    EXPECT_FLOAT_EQ(a.RightX, 400);
    a = StepTransportAnchor(at, 2, false, MoveKey::Right, 100);
    EXPECT_FLOAT_EQ(a.RightX, 500);
    EXPECT_FLOAT_EQ(a.LeftX, 100);
}

TEST(SketchMoves, EndOpeningMoveModeClearsSelectionAndColour)
{
    DesignState s = NewPanel();
    s.View.OpeningColourTs = 0x0000FF;
    s.View.RoundOpeningSelected = 2;
    s.View.OpeningMoveFlag = 3;
    s.View.OpeningPenColour[2] = kSketchSelected;
    EndOpeningMoveMode(s.View, s.View);
    EXPECT_EQ(s.View.OpeningMoveFlag, 0);
    EXPECT_EQ(s.View.RoundOpeningSelected, 0);
    EXPECT_EQ(s.View.RectOpeningSelected, 0);
    EXPECT_EQ(s.View.OpeningPenColour[2], 0x0000FF);
}

TEST(SketchMoves, AnchorsLineUpAtTheEndOfTheMoveMode)
{
    DesignState s = NewPanel();
    AnchorInput& a = s.Input;
    DesignResults& r = s.Results;
    // WY-WY, horizontal pair: slot 1 right of slot 2 takes slot 2's y.
    a.AnchorArrangement = ArrangementCode::WyWy;
    r.FlatAnchor1XY = {400, 110};
    r.FlatAnchorXY = {200, 100};
    r.FlatAnchor2XY = {300, 50};
    r.FlatAnchor3XY = {310, 250};
    a.FourthAnchorActive = 1;
    a.AddedAnchorAngle = 90;
    a.AddedAnchorXY = {50, 60};
    AlignAnchorsAtEditEnd(a, r, s.View);
    EXPECT_FLOAT_EQ(r.FlatAnchor1XY[1], 100);
    EXPECT_FLOAT_EQ(s.View.AnchorSlotXY[1][1], 100);
    EXPECT_FLOAT_EQ(r.FlatAnchor3XY[0], 300);         // slot 4 under slot 3
    EXPECT_FLOAT_EQ(s.View.AnchorSlotXY[5][0], 300);  // slot 4 drawn where designed
    // The turned added anchor takes slot 3's x, and is drawn there.
    EXPECT_FLOAT_EQ(a.AddedAnchorXY[0], 300);
    EXPECT_FLOAT_EQ(a.AddedAnchorXY[1], 60);
    EXPECT_FLOAT_EQ(s.View.AnchorSlotXY[4][0], 300);
    EXPECT_FLOAT_EQ(s.View.AnchorSlotXY[4][1], 60);

    // BQ: slot 2 not turned takes slot 1's y.
    a.AnchorArrangement = ArrangementCode::Bq;
    r.SleeveAnchorXY = {100, 120};
    AlignAnchorsAtEditEnd(a, r, s.View);
    EXPECT_FLOAT_EQ(r.FlatAnchorXY[1], 120);
    EXPECT_FLOAT_EQ(s.View.AnchorSlotXY[2][1], 120);
}

// The added flat anchor is kept on a line through the fixed point: one of
// its coordinates is replaced by that of slot 1 (the pair's) or slot 3.
TEST(SketchMoves, TheAddedAnchorLinesUpByArrangementAndAngle)
{
    using Xy = std::array<float, 2>;
    constexpr ArrangementCode kBq = ArrangementCode::Bq, kBqWy = ArrangementCode::BqWy, kWyWy = ArrangementCode::WyWy;
    struct Case {
        const char* what;
        ArrangementCode arrangement;
        int active;
        float angle;
        int turnedSlot1;
        Xy added;
        int axis, slot;  // the line
    };
    // Sleeve anchor at (400, 120); pair: slot 1 (400, 110) and slot 2
    // (200, 100), or turned slot 1 (200, 250) above slot 2 (210, 50); slot 3
    // at (320, 40). The added anchor is proposed at (300, 250).
    // clang-format off
    const Case cases[] = {
        {"sleeve, 0 deg: slot 1's y",          kBqWy, 1, 0,  0, {300, 120}, 1, 1},
        {"sleeve, 90 deg: slot 1's x",         kBq,   1, 90, 0, {400, 250}, 0, 1},
        {"sleeve, no added anchor",            kBqWy, 0, 0,  0, {300, 250}, -1, 0},
        {"sleeve, angle neither 0 nor 90",     kBqWy, 1, 45, 0, {300, 250}, -1, 0},
        {"flat pair side by side, 0 deg",      kWyWy, 1, 0,  0, {300, 100}, 1, 1},
        {"flat pair side by side, 90 deg",     kWyWy, 1, 90, 0, {320, 250}, 0, 3},
        {"flat pair one above the other, 90",  kWyWy, 1, 90, 1, {210, 250}, 0, 1},
        {"flat pair one above the other, 0",   kWyWy, 1, 0,  1, {300, 40},  1, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignState s = NewPanel();
        AnchorInput& a = s.Input;
        DesignResults& r = s.Results;
        a.AnchorArrangement = c.arrangement;
        a.AddedAnchorActive = c.active;
        a.AddedAnchorAngle = c.angle;
        a.AddedAnchorXY = {300, 250};
        a.SlotRotated[1] = c.turnedSlot1;
        r.SleeveAnchorXY = {400, 120};
        r.FlatAnchor1XY = c.turnedSlot1 == 1 ? Xy{200, 250} : Xy{400, 110};
        r.FlatAnchorXY = c.turnedSlot1 == 1 ? Xy{210, 50} : Xy{200, 100};
        r.FlatAnchor2XY = {320, 40};
        const AddedAnchorLine line = AddedAnchorLineOf(a);
        EXPECT_EQ(line.Axis, c.axis);
        EXPECT_EQ(line.Slot, c.slot);
        const Xy foreseen = AlignedAddedAnchorXY(a, r);
        AlignAnchorsAtEditEnd(a, r, s.View);
        EXPECT_EQ(a.AddedAnchorXY, c.added);
        EXPECT_EQ(foreseen, c.added);
        EXPECT_EQ(s.View.AnchorSlotXY[4], c.added);  // drawn where designed
    }
}

TEST(SketchMoves, DeleteShiftsTheLaterOpeningsDown)
{
    DesignState s = NewPanel();
    AddRect(s, 10, 10, 20, 20);
    AddRect(s, 100, 10, 20, 20, OpeningLayer::FacingOnly);
    AddRect(s, 200, 10, 30, 40, OpeningLayer::BearingOnly);
    s.Input.RectOpenings[3].Hj = 0;
    s.Input.RectOpenings[3].ShowDims = 0;  // its marks follow: hidden after the shift
    s.View.RectOpeningSelected = 2;
    EXPECT_TRUE(DeleteSelectedOpening(s.Input, s.View));
    EXPECT_EQ(s.Input.RectOpeningCount, 2);
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].X, 10);
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[2].X, 200);
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[2].Length, 30);
    EXPECT_EQ(s.Input.RectOpenings[2].Hj, 0);
    EXPECT_EQ(s.Input.RectOpenings[2].Layer, OpeningLayer::BearingOnly);
    EXPECT_EQ(s.View.RectOpeningMarks[2], (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.View.RectOpeningMarks[1], (std::array<float, 4>{1, 1, 1, 1}));

    // The only polygon: count 0; no such opening: nothing happens.
    s.Input.PolyOpeningCount = 1;
    s.Input.PolyOpenings[1].VertexCount = 4;
    EXPECT_TRUE(DeletePolygonOpening(s.Input, s.View, 1));
    EXPECT_EQ(s.Input.PolyOpeningCount, 0);
    EXPECT_FALSE(DeletePolygonOpening(s.Input, s.View, 1));
    EXPECT_FALSE(DeleteRoundOpening(s.Input, s.View, 0));
    s.View.RectOpeningSelected = 0;
    EXPECT_FALSE(DeleteSelectedOpening(s.Input, s.View));
}

TEST(SketchMoves, KeyTableByViewLanguageAndModifiers)
{
    using A = KeyAction;
    using V = std::vector<KeyAction>;
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers cs = Qt::ControlModifier | Qt::ShiftModifier;
    KeyContext input;  // German, input view
    KeyContext result = input;
    result.ResultView = true;
    KeyContext english = input;
    english.LanguageFlag = 2;
    KeyContext englishResult = result;
    englishResult.LanguageFlag = 2;

    EXPECT_EQ(KeyActions(Qt::Key_S, none, input), V{A::ToggleIntersection});
    EXPECT_EQ(KeyActions(Qt::Key_V, cs, input), V{A::ToggleFacingLayer});
    EXPECT_EQ(KeyActions(Qt::Key_S, none, english), V{});
    EXPECT_EQ(KeyActions(Qt::Key_I, none, english), V{A::ToggleIntersection});
    EXPECT_EQ(KeyActions(Qt::Key_B, none, english), V{A::ToggleBearingLayer});
    EXPECT_EQ(KeyActions(Qt::Key_H, none, input), V{});
    EXPECT_EQ(KeyActions(Qt::Key_H, none, result), V{A::ToggleAuxiliaryLines});
    EXPECT_EQ(KeyActions(Qt::Key_A, none, englishResult), V{A::ToggleNormalForces});
    EXPECT_EQ(KeyActions(Qt::Key_C, none, result), V{A::CleanPanelView});
    EXPECT_EQ(KeyActions(Qt::Key_F4, none, input), V{});
    EXPECT_EQ(KeyActions(Qt::Key_3, Qt::KeypadModifier, result), V{});
    // Ctrl+Shift+T: the letter in the German input view, the shortcut in
    // the result view of either language.
    EXPECT_EQ(KeyActions(Qt::Key_T, cs, input), V{A::ToggleBearingLayer});
    EXPECT_EQ(KeyActions(Qt::Key_T, cs, result), V{A::ToggleExtraPinLabel});
    EXPECT_EQ(KeyActions(Qt::Key_T, cs, englishResult), V{A::ToggleExtraPinLabel});
    EXPECT_EQ(KeyActions(Qt::Key_T, Qt::ControlModifier, englishResult), V{});
    EXPECT_EQ(KeyActions(Qt::Key_G, cs, input), V{A::ToggleVsMaxThickness});
    EXPECT_EQ(KeyActions(Qt::Key_W, cs, result), V{A::ToggleResultTexts});
    EXPECT_EQ(KeyActions(Qt::Key_X, cs, result), V{});  // KRT
    KeyContext bqwy = result;
    bqwy.AnchorSystem = AnchorSystemCode::BqWy;
    EXPECT_EQ(KeyActions(Qt::Key_X, cs, bqwy), V{A::ToggleSlotOff});
    EXPECT_EQ(KeyActions(Qt::Key_Z, cs, input), V{});
    KeyContext load = input;
    load.ExtraLoadFocused = true;
    EXPECT_EQ(KeyActions(Qt::Key_Z, cs, load), V{A::ShowAdditionalLoadDialog});

    EXPECT_EQ(KeyActions(Qt::Key_Delete, none, input), V{});
    KeyContext selected = input;
    selected.OpeningSelected = true;
    EXPECT_EQ(KeyActions(Qt::Key_Delete, none, selected), V{A::DeleteSelectedOpening});
    EXPECT_EQ(KeyActions(Qt::Key_Escape, none, selected), (V{A::EndOpeningMoveMode, A::ResetActiveSlot}));
    EXPECT_EQ(KeyActions(Qt::Key_Escape, none, result), (V{A::ResetActiveSlot, A::EndEditAndRedraw}));
    KeyContext transport = input;
    transport.TransportAnchorMode = 1;
    transport.TransportAnchorSelected = 2;
    EXPECT_EQ(KeyActions(Qt::Key_Escape, none, transport), (V{A::ResetActiveSlot, A::EndTransportAnchorSelection}));
    EXPECT_EQ(KeyActions(Qt::Key_Up, none, result), V{A::StepUp});
    EXPECT_EQ(KeyActions(Qt::Key_Left, none, input), V{A::StepLeft});

    selected.InputLocked = 1;
    EXPECT_EQ(KeyActions(Qt::Key_Delete, none, selected), V{});
    EXPECT_EQ(KeyActions(Qt::Key_Left, none, selected), V{});

    EXPECT_FLOAT_EQ(ToggledVsMaxThickness(12), 20);
    EXPECT_FLOAT_EQ(ToggledVsMaxThickness(20), 12);
    EXPECT_EQ(Toggled(1), 0);
    EXPECT_EQ(Toggled(7), 1);
}

TEST(SketchMoves, ClickSelectsTheLastKindHitAndKeepsASelectionBeside)
{
    DesignState s = NewPanel();
    AddRect(s, 100, 100, 50, 50);
    AddCircle(s, 400, 200, 10);  // elsewhere: number 1
    AddCircle(s, 120, 120, 20);  // over the rectangle: number 2
    ApproximateRoundOpenings(s.Input, s.Derived);
    const FrontViewMapping m{1, 1, 0, 400};  // screen y = 400 - y
    const Point2F onBoth{120, 280};

    const OpeningHit hit = HitOpeningAt(s.Input, s.Derived, m, onBoth);
    EXPECT_EQ(hit.Kind, SketchOpeningKind::Round);
    EXPECT_EQ(hit.Index, 2);
    EXPECT_EQ(HitOpeningAt(s.Input, s.Derived, m, {140, 255}).Kind, SketchOpeningKind::Rectangular);

    s.View.RectOpeningSelected = 1;
    EXPECT_EQ(SelectOpeningAt(s.View, s.View, hit), SketchOpeningKind::Round);
    EXPECT_EQ(s.View.RectOpeningSelected, 0);
    EXPECT_EQ(s.View.RoundOpeningSelected, 2);
    EXPECT_EQ(s.View.OpeningMoveFlag, 1);
    EXPECT_EQ(s.View.OpeningPenColour[2], kSketchSelected);

    // A click beside every opening keeps the selection in move mode.
    s.View.OpeningMoveFlag = 3;
    const OpeningHit beside = HitOpeningAt(s.Input, s.Derived, m, {550, 50});
    EXPECT_EQ(beside.Kind, SketchOpeningKind::None);
    EXPECT_EQ(SelectOpeningAt(s.View, s.View, beside), SketchOpeningKind::Round);
    EXPECT_EQ(s.View.RoundOpeningSelected, 2);
    EXPECT_EQ(s.View.OpeningMoveFlag, 1);
}
