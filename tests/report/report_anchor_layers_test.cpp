#include "model/design_context.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "report/drawing/report_drawing.h"
#include "report/engine/page_model.h"
#include "support/fixed_text_measure.h"
#include "support/shipped_data.h"
#include "support/shown_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A drawing at 2 units per cm with the facing layer's origin at (100, 500).
struct Layers {
    std::unique_ptr<DesignState> s = StartedState();
    ReportDocument report;
    ReportDrawing drawing{report, *report.FindPage(QStringLiteral("Page1")), *s, ShippedContext()};

    Layers()
    {
        ReportDrawTransform& t = drawing.Transform;
        t.DrawScaleX = t.DrawScaleY = 2;
        t.VsOriginX = t.TsOriginX = 100;
        t.VsOriginY = t.TsOriginY = 500;
        t.DrawBottomY = 500;
        t.DimChainOffset = 60;
        s->Input.AnchorSystem = AnchorSystemCode::BqWy;
        s->Input.AnchorArrangement = ArrangementCode::BqWy;
        s->Results.SleeveAnchorXY = {50, 100};
        s->Results.FlatAnchor1XY = {50, 100};
        s->Results.FlatAnchorXY = {250, 80};
        s->Results.FlatAnchor2XY = {150, 200};
        s->Results.FlatAnchor3XY = {200, 220};
        s->Input.AddedAnchorXY = {120, 150};
        s->View.ReportColour = 1;
        s->View.AnchorColour = 0xFF0000;  // blue
    }
    const std::vector<ReportObject>& Objects() const { return report.Page(0).Objects; }
    std::vector<const ReportObject*> OfKind(ReportObjectKind kind) const
    {
        std::vector<const ReportObject*> out;
        for (const ReportObject& o : Objects())
            if (o.Kind == kind)
                out.push_back(&o);
        return out;
    }
    QStringList Texts() const
    {
        QStringList out;
        for (const ReportObject* m : OfKind(ReportObjectKind::Memo))
            out << m->Text;
        return out;
    }
    // The anchors and their numbers as the page writes them.
    void Draw()
    {
        DrawReportAnchors(drawing);
        DrawReportAnchorNumbers(drawing);
    }
    // The symbols drawn, by what only each kind draws: sleeve circles,
    // flat-anchor plates (lines of width 2), pins (six lines each in
    // `pinColour`), sandwich-anchor bodies (white rounded rectangles).
    QString Symbols(const QColor& pinColour = Qt::blue) const
    {
        int sleeves = 0, plates = 0, pinLines = 0, bodies = 0;
        for (const ReportObject& o : Objects()) {
            if (o.Kind == ReportObjectKind::Ellipse && o.Pen.Width == 2)
                ++sleeves;
            if (o.Kind == ReportObjectKind::Line && o.Pen.Width == 2)
                ++plates;
            if (o.Kind == ReportObjectKind::Line && o.Pen.Width == 1 && o.Pen.Colour == pinColour)
                ++pinLines;
            if (o.Kind == ReportObjectKind::Rectangle && o.Fill == QColor(Qt::white) && o.Corner > 0)
                ++bodies;
        }
        return QStringLiteral("%1 sleeve %2 plate %3 pins %4 body")
            .arg(sleeves)
            .arg(plates)
            .arg(pinLines / 6)
            .arg(bodies);
    }
    // The lines in one colour and width, each as its two ends.
    std::vector<QLineF> Lines(const QColor& colour, double width = 1) const
    {
        std::vector<QLineF> out;
        for (const ReportObject* o : OfKind(ReportObjectKind::Line))
            if (o->Pen.Colour == colour && o->Pen.Width == width)
                out.push_back(LineOf(*o));
        return out;
    }
    static QLineF LineOf(const ReportObject& o)
    {
        return {o.Bounds.topLeft(), o.Bounds.topLeft() + QPointF(o.Bounds.width(), o.Bounds.height())};
    }
};

// Whether two lines are the same stroke, whichever end comes first.
bool SameLine(const QLineF& a, const QLineF& b, double tolerance = 1e-3)
{
    const auto near = [&](QPointF p, QPointF q) { return QLineF(p, q).length() < tolerance; };
    return (near(a.p1(), b.p1()) && near(a.p2(), b.p2())) || (near(a.p1(), b.p2()) && near(a.p2(), b.p1()));
}

// The strokes of `want` that `got` lacks, as text.
QString Missing(const std::vector<QLineF>& got, const std::vector<QLineF>& want)
{
    QStringList missing;
    for (const QLineF& w : want)
        if (std::none_of(got.begin(), got.end(), [&](const QLineF& g) { return SameLine(g, w); }))
            missing << QStringLiteral("(%1,%2)-(%3,%4)").arg(w.x1()).arg(w.y1()).arg(w.x2()).arg(w.y2());
    return missing.join(QLatin1Char(' '));
}

}  // namespace

// Which anchors each system shows and which numbers stand beside them.
TEST(ReportAnchors, AnchorsAndNumbersPerSystemTable)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int torsion, fourth, added, addedKind;
        float addedAngle;
        std::array<int, 6> hidden;
        const char* symbols;
        QString numbers;
    };
    // clang-format off
    const Case cases[] = {
        {"BQ, pins for the torsion anchor even with slot 2 off", AnchorSystemCode::BqWy, ArrangementCode::Bq, 2, 0, 0,
         0, 0, {0, 0, 1, 0, 0, 0}, "1 sleeve 0 plate 1 pins 0 body", "1"},
        {"BQ-WY, slot 1 off, added WY anchor numbered 3", AnchorSystemCode::BqWy, ArrangementCode::BqWy, 1, 0, 1, 0,
         90, {0, 1, 0, 0, 0, 0}, "0 sleeve 2 plate 0 pins 0 body", "2|3"},
        {"WY-WY with slot 4, slot 3 off, added anchor 5", AnchorSystemCode::BqWy, ArrangementCode::WyWy, 1, 1, 1, 0,
         0, {0, 0, 0, 1, 0, 0}, "0 sleeve 4 plate 0 pins 0 body", "1|2|4|5"},
        {"WY-WY, pins in slot 3 without number, added anchor at 45 degrees", AnchorSystemCode::BqWy,
         ArrangementCode::WyWy, 2, 0, 1, 0, 45, {}, "0 sleeve 2 plate 1 pins 0 body", "1|2"},
        {"added sandwich anchor is not a BQ-WY anchor", AnchorSystemCode::BqWy, ArrangementCode::BqWy, 1, 0, 1, 2, 0,
         {}, "1 sleeve 1 plate 0 pins 0 body", "1|2"},
        {"KRT: every slot whatever is switched off", AnchorSystemCode::Krt, ArrangementCode::WyWy, 1, 1, 1, 1, 0,
         {0, 1, 1, 1, 1, 0}, "0 sleeve 0 plate 0 pins 5 body", "1|2|3|4|5"},
        {"KRT: an added flat anchor drawn as one", AnchorSystemCode::Krt, ArrangementCode::WyWy, 1, 0, 1, 0, 0, {},
         "0 sleeve 1 plate 0 pins 3 body", "1|2|3|4"},
        {"DLX: bearing points 1 to 3", AnchorSystemCode::Dlx, ArrangementCode::BqWy, 1, 0, 1, 0, 0, {},
         "0 sleeve 0 plate 3 pins 0 body", "1|2|3"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Layers f;
        PositionInput& in = f.s->Input;
        in.AnchorSystem = c.system;
        in.AnchorArrangement = c.arrangement;
        in.TorsionAnchorMode = c.torsion;
        in.FourthAnchorActive = c.fourth;
        in.AddedAnchorActive = c.added;
        in.AddedAnchorKind = c.addedKind;
        in.AddedAnchorAngle = c.addedAngle;
        in.SlotHidden = c.hidden;
        f.s->Results.KrtSelected.N = 10;
        f.s->Results.KrtLength = 30;
        f.Draw();
        EXPECT_EQ(f.Symbols(), QString::fromUtf8(c.symbols)) << c.what;
        EXPECT_EQ(f.Texts().join(QLatin1Char('|')), c.numbers) << c.what;
    }
}

// Each plate is centred on its anchor: slot 2 at (250, 80) cm lies at
// (100 + 500, 500 - 160) = (600, 340); plates of 24 cm reach 24 units
// either way at 2 units per cm, along y while upright (slots 1 and 2 not
// turned), along x for slots 3 and 4.
TEST(ReportAnchors, PlatesCentredOnTheirAnchors)
{
    Layers f;
    f.s->Input.AnchorArrangement = ArrangementCode::WyWy;
    f.s->Input.FourthAnchorActive = 1;
    f.s->Results.FlatAnchor1Length = f.s->Results.FlatAnchorLength = 24;
    f.s->Results.FlatAnchor2Length = f.s->Results.FlatAnchor3Length = 24;
    f.Draw();
    const std::vector<QLineF> plates = f.Lines(Qt::blue, 2);
    const std::vector<QLineF> want = {
        {200, 324, 200, 276}, {600, 364, 600, 316}, {376, 100, 424, 100}, {476, 60, 524, 60}};
    ASSERT_EQ(plates.size(), 4u);
    EXPECT_EQ(Missing(plates, want), QString());
}

// Where each system writes an anchor's number, by hand at 2 units per cm
// with texts 5 units per character and 12 high ("1": 5 x 12).
TEST(ReportAnchors, NumberPlacesPerSystemTable)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int slot;
        int rotated;
        int torsion;
        QPointF corner;
    };
    const Case cases[] = {
        // DLX (width 6 cm = 12 units), slot 1 at (200, 300): right of
        // upright pins, below turned ones.
        {"DLX upright", AnchorSystemCode::Dlx, ArrangementCode::BqWy, 1, 0, 1, {200 + 12, 300 - 6}},
        {"DLX turned", AnchorSystemCode::Dlx, ArrangementCode::BqWy, 1, 1, 1, {200 - 2.5, 300 + 12}},
        // KRT, body width N 10 cm: a single slot-1 anchor's number centred
        // 2N (40 units) left of it; slot 3 at (400, 100) from 2N above the
        // anchor, 1.3 text heights down: 500 - 440 + 15.6.
        {"KRT slot 1", AnchorSystemCode::Krt, ArrangementCode::WyWy, 1, 0, 1, {160 - 2.5, 300 - 6}},
        {"KRT slot 3", AnchorSystemCode::Krt, ArrangementCode::WyWy, 3, 0, 1, {400 - 2.5, 75.6}},
        // BQ-WY: below the sleeve (diameter 10: 10 units); slot 2 at
        // (600, 340), plate 24 cm (half 24 units) with frames of strip 8
        // cm (a quarter of 16 units), which pins in the torsion leave out.
        {"BQ sleeve", AnchorSystemCode::BqWy, ArrangementCode::BqWy, 1, 0, 1, {200 - 2.5 - 1, 310}},
        {"WY slot 2 upright with frames", AnchorSystemCode::BqWy, ArrangementCode::BqWy, 2, 0, 1, {600 - 3.5, 368}},
        {"WY slot 2 with pins in the torsion",
         AnchorSystemCode::BqWy,
         ArrangementCode::BqWy,
         2,
         0,
         2,
         {600 - 3.5, 364}},
        {"WY slot 2 turned", AnchorSystemCode::BqWy, ArrangementCode::BqWy, 2, 1, 1, {600 + 28 + 2, 340 - 6}},
    };
    FixedTextMeasure measure;
    for (const Case& c : cases) {
        Layers f;
        f.drawing.Measure = &measure;
        PositionInput& in = f.s->Input;
        DesignResults& r = f.s->Results;
        in.AnchorSystem = c.system;
        in.AnchorArrangement = c.arrangement;
        in.TorsionAnchorMode = c.torsion;
        in.SlotRotated[size_t(c.slot)] = c.rotated;
        in.DlxSymbolWidth = 6;
        in.AnchorStripWidth = 8;
        r.DlxLength = 200;
        r.KrtType = 0;
        r.KrtSelected.N = 10;
        r.SleeveAnchorDiameter = 10;
        r.FlatAnchorLength = 24;
        r.SlotSpacingStep[0] = 2;
        f.Draw();
        const QString number = QString::number(c.slot);
        const ReportObject* memo = nullptr;
        for (const ReportObject* m : f.OfKind(ReportObjectKind::Memo))
            if (m->Text == number)
                memo = m;
        ASSERT_NE(memo, nullptr) << c.what;
        EXPECT_NEAR(memo->Bounds.left(), c.corner.x(), 1e-3) << c.what;
        EXPECT_NEAR(memo->Bounds.top(), c.corner.y(), 1e-3) << c.what;
    }
}

// A flat anchor by hand, at 2 units per cm: slot 2 at (600, 340), a pair
// 30 cm apart (x 570 and 630), plates of 24 cm (half 24 units), bars of
// 40 cm at 30 degrees (a = 20 tan 30 x 2 = 23.094 along, b = 40 across),
// five bars. The end bars leave the plate 1 cm inside its ends (22 units
// from the centre); the three straight bars stand 2 cm inside the ends
// and (24 - 4) / (5 - 3) = 10 cm apart: at y 360, 340, 320. Two
// insulation steps of strip 8 cm (16 units) frame the point once, round
// the second anchor: 16 - 1.5 = 14.5 across and 24 + 4 - 1.5 = 26.5
// along, then 13 and 25.
TEST(ReportAnchors, FlatAnchorStrokesByHand)
{
    Layers f;
    DesignResults& r = f.s->Results;
    f.s->Input.SlotHidden[1] = 1;
    f.s->Input.AnchorStripWidth = 8;
    f.s->Input.AnchorPairSpacing = 30;
    r.FlatAnchorLength = 24;
    r.AnchorGroupSize[2] = 2;
    r.RebarLength[1] = 40;
    r.AnchorInclination[1] = 0.52359878;  // 30 degrees
    r.RebarDiameterAndCount[1][1] = 5;
    r.SlotSpacingStep[0] = 2;
    f.Draw();

    const std::vector<QLineF> plates = {{570, 316, 570, 364}, {630, 316, 630, 364}};
    EXPECT_EQ(f.Lines(Qt::blue, 2).size(), 2u);
    EXPECT_EQ(Missing(f.Lines(Qt::blue, 2), plates), QString());
    const std::vector<QLineF> black = {// End bars of the left anchor, then of the right one.
                                       {570, 318, 530, 294.906},
                                       {570, 318, 610, 294.906},
                                       {570, 362, 530, 385.094},
                                       {570, 362, 610, 385.094},
                                       {630, 318, 590, 294.906},
                                       {630, 318, 670, 294.906},
                                       {630, 362, 590, 385.094},
                                       {630, 362, 670, 385.094},
                                       // Straight bars.
                                       {530, 360, 610, 360},
                                       {530, 340, 610, 340},
                                       {530, 320, 610, 320},
                                       {590, 360, 670, 360},
                                       {590, 340, 670, 340},
                                       {590, 320, 670, 320},
                                       // The two frames round the right anchor.
                                       {615.5, 366.5, 644.5, 366.5},
                                       {615.5, 313.5, 644.5, 313.5},
                                       {615.5, 313.5, 615.5, 366.5},
                                       {644.5, 313.5, 644.5, 366.5},
                                       {617, 365, 643, 365},
                                       {617, 315, 643, 315},
                                       {617, 315, 617, 365},
                                       {643, 315, 643, 365}};
    EXPECT_EQ(Missing(f.Lines(Qt::black), black), QString());
    EXPECT_EQ(f.Lines(Qt::black).size(), black.size());  // no frame round the left anchor
}

// The anchor added by hand, turned (90 degrees): 30 cm long at (120, 150)
// cm, page (340, 200); bars of 20 cm at 0 degrees, four of them: the two
// straight ones 2 cm inside the ends (26 units from the centre), the end
// bars 1 cm inside (28 units) and straight across. No frames.
TEST(ReportAnchors, TurnedFlatAnchorStrokesByHand)
{
    Layers f;
    PositionInput& in = f.s->Input;
    DesignResults& r = f.s->Results;
    in.SlotHidden = {0, 1, 1, 0, 0, 0};
    in.AddedAnchorActive = 1;
    in.AddedAnchorAngle = 90;
    in.AddedAnchorLength = 30;
    r.RebarLength[5] = 20;
    r.AnchorInclination[5] = 0;
    r.RebarDiameterAndCount[5][1] = 4;
    f.Draw();
    EXPECT_EQ(Missing(f.Lines(Qt::blue, 2), {{310, 200, 370, 200}}), QString());
    const std::vector<QLineF> black = {{312, 200, 312, 180}, {312, 200, 312, 220}, {368, 200, 368, 180},
                                       {368, 200, 368, 220}, {314, 180, 314, 220}, {366, 180, 366, 220}};
    EXPECT_EQ(Missing(f.Lines(Qt::black), black), QString());
    EXPECT_EQ(f.Lines(Qt::black).size(), black.size());
}

// Slot 1 of the WY-WY arrangement frames each anchor of its pair, slot 2
// only the second one: one step (strip 8 cm) is a frame 14.5 units either
// side of its anchor across, its top edge 29 units long.
TEST(ReportAnchors, FramesRoundEachAnchorOrOnceRoundTheLast)
{
    Layers f;
    PositionInput& in = f.s->Input;
    DesignResults& r = f.s->Results;
    in.AnchorArrangement = ArrangementCode::WyWy;
    in.SlotHidden = {0, 0, 0, 1, 0, 0};
    in.AnchorStripWidth = 8;
    in.AnchorPairSpacing = 30;
    r.FlatAnchor1Length = r.FlatAnchorLength = 24;
    r.AnchorGroupSize[1] = r.AnchorGroupSize[2] = 2;
    r.SlotSpacingStep[0] = 1;  // slot 2
    r.SlotSpacingStep[1] = 1;  // slot 1
    f.Draw();
    std::vector<double> middles;
    for (const QLineF& l : f.Lines(Qt::black))
        if (l.dy() == 0 && std::fabs(std::fabs(l.dx()) - 29) < 1e-6)
            middles.push_back(l.center().x());
    std::sort(middles.begin(), middles.end());
    // Slot 1 at x 200 (anchors 170 and 230), slot 2 at 600 (630 only):
    // the top and the bottom edge of each frame.
    EXPECT_EQ(middles, (std::vector<double>{170, 170, 230, 230, 630, 630}));
}

// The sleeve anchor by hand: diameter 10 cm at (200, 300), a circle of
// radius 10 units in the anchor colour, width 2, not filled; four bars of
// 30 cm at 45 degrees (c = d = 15 cos 45 x 2 = 21.2132) in two pairs, each
// bar 2 / 1.42 cm (2.8169 units) off the diagonal along both axes; two bars
// cross at the centre.
TEST(ReportAnchors, SleeveAnchorStrokesByHand)
{
    Layers f;
    DesignResults& r = f.s->Results;
    f.s->Input.SlotHidden[2] = 1;
    r.SleeveAnchorDiameter = 10;
    r.RebarLength[0] = 30;
    r.AnchorInclination[0] = 0.78539816;
    r.RebarDiameterAndCount[0][1] = 4;
    f.Draw();
    const auto circles = f.OfKind(ReportObjectKind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->Bounds, QRectF(190, 290, 20, 20));
    EXPECT_EQ(circles[0]->Pen.Width, 2);
    EXPECT_EQ(circles[0]->Pen.Colour, QColor(Qt::blue));
    EXPECT_FALSE(circles[0]->Fill.isValid());
    const std::vector<QLineF> four = {{175.9699, 318.3963, 218.3963, 275.9699},
                                      {181.6037, 324.0301, 224.0301, 281.6037},
                                      {224.0301, 318.3963, 181.6037, 275.9699},
                                      {218.3963, 324.0301, 175.9699, 281.6037}};
    EXPECT_EQ(Missing(f.Lines(Qt::black), four), QString());
    EXPECT_EQ(f.Lines(Qt::black).size(), 4u);

    Layers two;
    two.s->Input.SlotHidden[2] = 1;
    two.s->Results = r;
    two.s->Results.RebarDiameterAndCount[0][1] = 2;
    two.Draw();
    const std::vector<QLineF> cross = {{178.7868, 321.2132, 221.2132, 278.7868},
                                       {221.2132, 321.2132, 178.7868, 278.7868}};
    EXPECT_EQ(Missing(two.Lines(Qt::black), cross), QString());
    EXPECT_EQ(two.Lines(Qt::black).size(), 2u);
}

// The pin anchor by hand: 6 cm wide (w = 12 units) at (200, 300), pins of
// 200 mm seen at cos 45 deg: t = 0.70711 x 0.05 x 200 x 2 = 14.1422 units.
// The first pin's legs run 2t down from 1.15t above the centre at x -w/4
// and 3w/4, closed at the top; the second's 2t down from 0.85t above at
// w/4 and -3w/4, closed at the bottom (1.15t below). Turned (slot 1 turned
// in the pin-anchor system), x and y change places. One step of strip
// 8 cm frames it 16 - 1.5 across and t + 4 - 1.5 along.
TEST(ReportAnchors, PinAnchorStrokesByHand)
{
    // Offsets from the centre: x1, y1, x2, y2.
    const double strokes[6][4] = {{-3, -16.2635, -3, 12.0209}, {-3, -16.2635, 9, -16.2635},
                                  {9, -16.2635, 9, 12.0209},   {3, -12.0209, 3, 16.2635},
                                  {-9, 16.2635, 3, 16.2635},   {-9, -12.0209, -9, 16.2635}};
    for (const int turned : {0, 1}) {
        Layers f;
        PositionInput& in = f.s->Input;
        in.AnchorSystem = AnchorSystemCode::Dlx;
        in.SlotRotated = {0, turned, 0, 0, 0, 0};
        in.SlotHidden = {};
        in.DlxSymbolWidth = 6;
        in.AnchorStripWidth = 8;
        f.s->Results.DlxLength = 200;
        f.s->Results.DlxSlotSpacingStep[1] = 1;                                 // bearing point 1
        f.s->Results.FlatAnchorXY = f.s->Results.FlatAnchor2XY = {1000, 1000};  // the others far away
        f.Draw();
        std::vector<QLineF> pins;
        for (const auto& p : strokes)
            pins.push_back(turned == 1 ? QLineF(200 + p[1], 300 + p[0], 200 + p[3], 300 + p[2])
                                       : QLineF(200 + p[0], 300 + p[1], 200 + p[2], 300 + p[3]));
        EXPECT_EQ(Missing(f.Lines(Qt::blue), pins), QString()) << turned;
        const double across = 14.5, along = 16.6422;
        const double hx = turned == 1 ? along : across, hy = turned == 1 ? across : along;
        const std::vector<QLineF> frame = {{200 - hx, 300 + hy, 200 + hx, 300 + hy},
                                           {200 - hx, 300 - hy, 200 + hx, 300 - hy},
                                           {200 - hx, 300 - hy, 200 - hx, 300 + hy},
                                           {200 + hx, 300 - hy, 200 + hx, 300 + hy}};
        EXPECT_EQ(Missing(f.Lines(Qt::black), frame), QString()) << turned;
    }
}

// The sandwich anchor by hand: body N 10 cm wide and 30 cm long at
// (200, 300), hw = 10, hl = 30 units, S bar 20 cm (b = 20). KRT-2: a cross
// piece twice as wide, the white body, two S bars 0.33 hw either side of
// the axis. KRT-1: the body, a stroke on its right edge 3 units short of
// where its round ends begin, a square at the centre, one S bar. Turned,
// the body runs along x and the stroke lies on its upper edge.
TEST(ReportAnchors, SandwichAnchorStrokesByHand)
{
    struct Case {
        int kind, turned;
        std::vector<QRectF> boxes;
        std::vector<QLineF> black;
        std::vector<QLineF> stroke;
    };
    const Case cases[] = {
        {2, 0, {{180, 290, 40, 20}, {190, 270, 20, 60}}, {{196.7, 280, 196.7, 320}, {203.3, 280, 203.3, 320}}, {}},
        {1, 0, {{190, 270, 20, 60}, {190, 290, 20, 20}}, {{200, 280, 200, 320}}, {{210, 283, 210, 317}}},
        {1, 1, {{170, 290, 60, 20}, {190, 290, 20, 20}}, {{180, 300, 220, 300}}, {{183, 290, 217, 290}}},
    };
    for (const Case& c : cases) {
        Layers f;
        PositionInput& in = f.s->Input;
        DesignResults& r = f.s->Results;
        in.AnchorSystem = AnchorSystemCode::Krt;
        in.SlotRotated = {0, c.turned, 0, 0, 0, 0};
        r.FlatAnchorXY = r.FlatAnchor2XY = {1000, 1000};  // the others far away
        r.FlatAnchor1XY = {50, 100};
        r.KrtType = 0;  // the copy the design keeps of its values
        r.KrtSelected.N = 10;
        r.KrtSelected.Slg = 20;
        r.KrtLength = 30;
        r.KrtKind = c.kind;
        f.Draw();
        std::vector<QRectF> boxes;
        for (const ReportObject* o : f.OfKind(ReportObjectKind::Rectangle))
            if (o->Bounds.center() == QPointF(200, 300)) {
                boxes.push_back(o->Bounds);
                EXPECT_EQ(o->Pen.Colour, QColor(Qt::blue));
                EXPECT_GT(o->Corner, 0);
            }
        EXPECT_EQ(boxes, c.boxes) << c.kind << c.turned;
        EXPECT_EQ(Missing(f.Lines(Qt::black), c.black), QString()) << c.kind << c.turned;
        EXPECT_EQ(Missing(f.Lines(Qt::blue), c.stroke), QString()) << c.kind << c.turned;
    }
}

// Slot 2's plate in BQ-WY keeps its insulation-class frames only while no
// pins take the torsion: two steps are eight black lines more.
TEST(ReportAnchors, SlotTwoFramesLeftOutWithPinsInTheTorsion)
{
    size_t lines[3] = {};
    const int torsion[] = {1, 2, 1};
    const int steps[] = {2, 2, 0};
    for (int i = 0; i < 3; ++i) {
        Layers f;
        f.s->Input.TorsionAnchorMode = torsion[i];
        f.s->Input.SlotHidden[1] = 1;
        f.s->Input.AnchorStripWidth = 8;
        f.s->Results.FlatAnchorLength = 24;
        f.s->Results.SlotSpacingStep[0] = steps[i];
        f.Draw();
        lines[i] = f.Lines(Qt::black).size();
    }
    EXPECT_EQ(lines[0], lines[2] + 8);
    EXPECT_EQ(lines[1], lines[2]);
}

// Numbers in the anchor colour, or black; the pins standing in for a KRT
// torsion anchor stay red in black and white.
TEST(ReportAnchors, ColoursAndAZeroScale)
{
    Layers f;
    f.s->Input.AnchorSystem = AnchorSystemCode::Krt;
    f.s->Input.AnchorArrangement = ArrangementCode::WyWy;
    f.s->Input.TorsionAnchorMode = 2;
    f.drawing.Colour = false;  // black and white
    f.s->Results.DlxLength = 200;
    f.Draw();
    const auto memos = f.OfKind(ReportObjectKind::Memo);
    ASSERT_EQ(memos.size(), 3u);
    EXPECT_EQ(memos[0]->Font.Colour, QColor(Qt::black));
    EXPECT_EQ(memos[2]->Font.Colour, QColor(Qt::red));
    EXPECT_EQ(f.Lines(Qt::red).size(), 6u);  // the pins

    Layers blue;
    blue.Draw();
    EXPECT_EQ(blue.OfKind(ReportObjectKind::Memo)[0]->Font.Colour, QColor(Qt::blue));

    // A panel without extent leaves a zero scale: nothing is placed.
    Layers flat;
    flat.drawing.Transform.DrawScaleX = flat.drawing.Transform.DrawScaleY = 0;
    flat.Draw();
    DrawReportAnchorChains(flat.drawing);
    EXPECT_TRUE(flat.Objects().empty());
}

// Chain labels: the display unit's text, and never fewer than no decimals.
TEST(ReportAnchorChains, LabelTextsInTheDisplayUnit)
{
    Layers f;
    UnitSettings& units = f.s->Input;
    ASSERT_TRUE(ChangeLengthUnit(units, int(LengthUnitCode::Cm)));
    EXPECT_EQ(f.drawing.ChainLabel(150, units.DisplayDigits - 1), AsShown("150.0"));
    ASSERT_TRUE(ChangeLengthUnit(units, int(LengthUnitCode::Mm)));
    EXPECT_EQ(f.drawing.ChainLabel(150, units.DisplayDigits - 1), QStringLiteral("1500"));
    EXPECT_EQ(f.drawing.ChainLabel(150, units.DisplayDigits - 2), QStringLiteral("1500"));
}

// BQ-WY, slot 1 at x 50, slot 2 at x 250, panel 300 cm at 2 units per cm:
// the chain lies 18 above the 60 it is handed, at y 542, with stops at
// page x 200 and 600 between 100 and 700; slot 1 is measured on the left
// (x 100 - 45) from the bottom, slot 2 on the right (700 + 45).
TEST(ReportAnchorChains, LowerChainStopsLabelsAndHeightsByHand)
{
    Layers f;
    f.s->Derived.TotalLength = 300;
    f.s->Input.PanelLength = 300;
    ASSERT_TRUE(ChangeLengthUnit(f.s->Input, int(LengthUnitCode::Cm)));
    f.s->View.DimTickLength = 5;
    f.s->View.MarkerRadius = 2;
    DrawReportAnchorChains(f.drawing);
    EXPECT_FLOAT_EQ(f.drawing.Transform.DimChainOffset, 42);
    EXPECT_EQ(f.Texts().join(QLatin1Char('|')), AsShown("50.0|200.0|50.0|100.0|80.0"));

    // The dimension lines run 6.6 beyond their ticks along y = 542.
    std::vector<QRectF> chain;
    for (const ReportObject* l : f.OfKind(ReportObjectKind::Line))
        if (l->Bounds.height() == 0 && l->Bounds.top() == 542)
            chain.push_back(l->Bounds);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_NEAR(chain[0].left(), 93.4, 1e-9);
    EXPECT_NEAR(chain[0].width(), 100 + 13.2, 1e-9);
    EXPECT_NEAR(chain[1].left(), 193.4, 1e-9);
    EXPECT_NEAR(chain[2].right(), 706.6, 1e-9);

    // 50.0 fits its 100 units and is centred; the heights read upwards on
    // their chain lines, slot 1's from 500 up to 300, slot 2's up to 340.
    const auto memos = f.OfKind(ReportObjectKind::Memo);
    const double w = f.drawing.TextSize(QStringLiteral("50.0"), kReportChainFontSize).width();
    EXPECT_NEAR(memos[0]->Bounds.left() + w / 2, 150, 1e-9);
    EXPECT_EQ(memos[3]->Rotation, 90);
    EXPECT_NEAR(memos[3]->Bounds.right(), 55, 1e-9);
    EXPECT_NEAR(memos[4]->Bounds.right(), 745, 1e-9);
    const double w100 = f.drawing.TextSize(QStringLiteral("100.0"), kReportChainFontSize).width();
    EXPECT_NEAR(memos[3]->Bounds.top(), 400 - w100 / 2 - 2, 1e-9);

    // Slot 2 switched off: one stop, one height chain.
    Layers off;
    off.s->Derived.TotalLength = 300;
    off.s->Input.SlotHidden[2] = 1;
    ASSERT_TRUE(ChangeLengthUnit(off.s->Input, int(LengthUnitCode::Cm)));
    DrawReportAnchorChains(off.drawing);
    EXPECT_EQ(off.Texts().join(QLatin1Char('|')), AsShown("50.0|250.0|100.0"));
}

// A label too wide for its segment goes before it, the last one after the
// panel's end: slots 1 and 2 at x 1 and 2 leave segments of 2 units.
TEST(ReportAnchorChains, LabelsThatDoNotFitGoBesideTheirSegment)
{
    Layers f;
    f.s->Derived.TotalLength = 3;
    f.s->Results.SleeveAnchorXY = {1, 100};
    f.s->Results.FlatAnchorXY = {2, 80};
    ASSERT_TRUE(ChangeLengthUnit(f.s->Input, int(LengthUnitCode::Cm)));
    DrawReportAnchorChains(f.drawing);
    const auto memos = f.OfKind(ReportObjectKind::Memo);
    ASSERT_GE(memos.size(), 3u);
    const double w = f.drawing.TextSize(QStringLiteral("1.0"), kReportChainFontSize).width();
    EXPECT_NEAR(memos[0]->Bounds.left(), 100 - w - 3, 1e-9);
    EXPECT_NEAR(memos[1]->Bounds.left(), 102 - w - 3, 1e-9);
    EXPECT_NEAR(memos[2]->Bounds.left(), 106 + 3, 1e-9);
}

// WY-WY with the added anchor (slot 3 at x 150, added at x 120): the upper
// chain lies another 18 up, its stops in the order of x; the added anchor
// is measured on the left, slot 3 on the right, each from the bottom.
TEST(ReportAnchorChains, UpperChainOfSlotThreeAndTheAddedAnchor)
{
    Layers f;
    f.s->Input.AnchorArrangement = ArrangementCode::WyWy;
    f.s->Input.AddedAnchorActive = 1;
    f.s->Derived.TotalLength = 300;
    ASSERT_TRUE(ChangeLengthUnit(f.s->Input, int(LengthUnitCode::Cm)));
    DrawReportAnchorChains(f.drawing);
    EXPECT_FLOAT_EQ(f.drawing.Transform.DimChainOffset, 24);
    EXPECT_EQ(f.Texts().join(QLatin1Char('|')), AsShown("50.0|200.0|50.0|100.0|80.0|120.0|30.0|150.0|150.0|200.0"));

    // Slot 3 switched off: no upper chain.
    Layers off;
    off.s->Input.AnchorArrangement = ArrangementCode::WyWy;
    off.s->Input.SlotHidden[3] = 1;
    off.s->Derived.TotalLength = 300;
    DrawReportAnchorChains(off.drawing);
    EXPECT_FLOAT_EQ(off.drawing.Transform.DimChainOffset, 42);
}

// The step squares of a KRT anchor, to which the page's note on the
// insulation points: black, about the symbol, the first 1 unit outside
// twice the body width, each further one 1.5 units further out; the
// anchor's number stands clear of them.
TEST(ReportAnchors, KrtStepSquaresGrowOutwardsInBlack)
{
    Layers f;
    FixedTextMeasure measure;
    f.drawing.Measure = &measure;
    PositionInput& in = f.s->Input;
    DesignResults& r = f.s->Results;
    in.AnchorSystem = AnchorSystemCode::Krt;
    in.AnchorArrangement = ArrangementCode::WyWy;
    in.TorsionAnchorMode = 1;
    r.KrtType = 1;
    r.KrtKind = 1;
    r.KrtTorsionKind = 1;
    r.KrtLength = 20;
    r.KrtSlotActive = {0, 1, 1, 1, 1};
    r.KrtDistanceClass[3][1] = 2;  // slot 3, the torsion anchor
    f.Draw();
    const double n = ShippedContext().Tables.KrtTypeDimensions.N[1];
    const double hw = n * 0.5 * 2;  // at 2 units per cm
    const QPointF c(100 + 150 * 2, 500 - 200 * 2);
    std::vector<double> halves;
    QRectF squares;
    for (const ReportObject* o : f.OfKind(ReportObjectKind::Rectangle)) {
        if (o->Pen.Colour != QColor(Qt::black) || o->Fill.isValid() || o->Corner > 0)
            continue;
        EXPECT_EQ(o->Bounds.center(), c);
        EXPECT_EQ(o->Bounds.width(), o->Bounds.height());
        halves.push_back(o->Bounds.width() / 2);
        squares |= o->Bounds;
    }
    std::sort(halves.begin(), halves.end());
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_NEAR(halves[0], 2 * hw + 1 + 1.5, 1e-6);
    EXPECT_NEAR(halves[1], 2 * hw + 1 + 3, 1e-6);
    for (const ReportObject* m : f.OfKind(ReportObjectKind::Memo)) {
        if (m->Text == QStringLiteral("3")) {
            EXPECT_FALSE(m->Bounds.intersects(squares));
        }
    }
}

namespace {

// Whether a page object draws into `box`: a line, a frame's edge or a
// polyline sampled point by point, a filled or round shape, a picture or
// a text by its area.
bool DrawsInto(const ReportObject& o, const QRectF& box)
{
    const auto crosses = [&](QPointF a, QPointF b) {
        for (int i = 0; i <= 400; ++i) {
            const QPointF p = a + (b - a) * (i / 400.0);
            if (p.x() > box.left() && p.x() < box.right() && p.y() > box.top() && p.y() < box.bottom())
                return true;
        }
        return false;
    };
    const QRectF r = o.Bounds.normalized();
    switch (o.Kind) {
    case ReportObjectKind::Line:
        return crosses(o.Bounds.topLeft(), o.Bounds.topLeft() + QPointF(o.Bounds.width(), o.Bounds.height()));
    case ReportObjectKind::Rectangle:
        if (o.Fill.isValid())
            return r.intersects(box);
        return crosses(r.topLeft(), r.topRight()) || crosses(r.topRight(), r.bottomRight()) ||
               crosses(r.bottomRight(), r.bottomLeft()) || crosses(r.bottomLeft(), r.topLeft());
    case ReportObjectKind::Polyline:
        for (size_t i = 1; i < o.Points.size(); ++i)
            if (crosses(r.topLeft() + o.Points[i - 1], r.topLeft() + o.Points[i]))
                return true;
        return false;
    default: return r.intersects(box);
    }
}

// The anchor numbers of a drawing whose text something else draws into.
QStringList CrossedNumbers(const Layers& f)
{
    QStringList crossed;
    const auto& objects = f.Objects();
    for (const ReportObject& m : objects) {
        if (m.Kind != ReportObjectKind::Memo)
            continue;
        const QRectF text = m.Bounds.adjusted(kMemoGapX, kMemoGapY, -kMemoGapX, -kMemoGapY);
        for (const ReportObject& o : objects)
            if (&o != &m && DrawsInto(o, text)) {
                crossed << m.Text;
                break;
            }
    }
    return crossed;
}

}  // namespace

// The numbers stand clear of every symbol: "2" below a WY pair 16 cm
// apart, whose inner end bars (40 cm at 30 degrees) cross below the point
// where the plate's end leaves the number its place; "1" between the two
// anchors of a KRT double point 2N apart, whose cross pieces meet there;
// the sleeve's "1" off the centre-of-gravity cross drawn over its place.
TEST(ReportAnchors, NumbersStandClearOfSymbolsAndTheCross)
{
    FixedTextMeasure measure;
    Layers wy;
    wy.drawing.Measure = &measure;
    DesignResults& r = wy.s->Results;
    wy.s->Input.SlotHidden[1] = 1;
    wy.s->Input.AnchorPairSpacing = 16;
    r.FlatAnchorLength = 24;
    r.AnchorGroupSize[2] = 2;
    r.RebarLength[1] = 40;
    r.AnchorInclination[1] = 0.52359878;
    r.RebarDiameterAndCount[1][1] = 5;
    wy.Draw();
    EXPECT_EQ(wy.Texts(), QStringList{QStringLiteral("2")});
    EXPECT_EQ(CrossedNumbers(wy), QStringList());

    Layers krt;
    krt.drawing.Measure = &measure;
    PositionInput& in = krt.s->Input;
    DesignResults& k = krt.s->Results;
    const float n = ShippedContext().Tables.KrtTypeDimensions.N[1];
    in.AnchorSystem = AnchorSystemCode::Krt;
    in.KrtSpacing = 2 * n;
    k.KrtType = 1;
    k.KrtKind = 2;
    k.KrtLength = 20;
    k.KrtSlotActive = {0, 1, 1, 1, 0};
    k.KrtCountInImage[2][1] = 2;  // slot 1's picture holds two anchors
    k.KrtDistanceClass[1][1] = 1;
    k.FlatAnchorXY = k.FlatAnchor2XY = {1000, 1000};
    krt.Draw();
    EXPECT_EQ(krt.Texts().first(), QStringLiteral("1"));
    EXPECT_EQ(CrossedNumbers(krt), QStringList());

    // The cross over the place below the sleeve (diameter 10: 10 units
    // below its centre at (200, 300)).
    Layers sleeve;
    sleeve.drawing.Measure = &measure;
    sleeve.s->Input.SlotHidden[2] = 1;
    sleeve.s->Results.SleeveAnchorDiameter = 10;
    DrawReportAnchors(sleeve.drawing);
    const size_t cross = sleeve.drawing.ObjectCount();
    sleeve.drawing.Line({190, 316}, {210, 316}, Qt::green);
    sleeve.drawing.Line({200, 306}, {200, 326}, Qt::green);
    sleeve.drawing.KeepNumbersOff(cross);
    DrawReportAnchorNumbers(sleeve.drawing);
    EXPECT_EQ(sleeve.Texts(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(CrossedNumbers(sleeve), QStringList());
}
