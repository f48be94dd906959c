#include "model/design_context.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "report/drawing/report_drawing.h"
#include "report/engine/page_model.h"
#include "support/fixed_text_measure.h"
#include "support/shipped_data.h"
#include "support/shown_numbers.h"

#include <QImage>
#include <QPainter>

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
    QStringList Pictures() const
    {
        QStringList out;
        for (const ReportObject* p : OfKind(ReportObjectKind::Picture))
            out << p->Picture->Describe().section(QLatin1Char(' '), 2);
        return out;
    }
};

QString Slots(std::initializer_list<int> list)
{
    QStringList out;
    for (int slot : list)
        out << QStringLiteral("anchor of slot %1").arg(slot);
    return out.join(QLatin1Char('|'));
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
        QString pictures;
        QString numbers;
    };
    // clang-format off
    const Case cases[] = {
        {"BQ, pins for the torsion anchor even with slot 2 off", AnchorSystemCode::BqWy, ArrangementCode::Bq, 2, 0, 0,
         0, 0, {0, 0, 1, 0, 0, 0}, Slots({1, 2}), "1"},
        {"BQ-WY, slot 1 off, added WY anchor numbered 3", AnchorSystemCode::BqWy, ArrangementCode::BqWy, 1, 0, 1, 0,
         90, {0, 1, 0, 0, 0, 0}, Slots({2, 5}), "2|3"},
        {"WY-WY with slot 4, slot 3 off, added anchor 5", AnchorSystemCode::BqWy, ArrangementCode::WyWy, 1, 1, 1, 0,
         0, {0, 0, 0, 1, 0, 0}, Slots({1, 2, 4, 5}), "1|2|4|5"},
        {"WY-WY, pins in slot 3 without number, added anchor at 45 degrees", AnchorSystemCode::BqWy,
         ArrangementCode::WyWy, 2, 0, 1, 0, 45, {}, Slots({1, 2, 3}), "1|2"},
        {"added sandwich anchor is not a BQ-WY anchor", AnchorSystemCode::BqWy, ArrangementCode::BqWy, 1, 0, 1, 2, 0,
         {}, Slots({1, 2}), "1|2"},
        {"KRT: every slot whatever is switched off", AnchorSystemCode::Krt, ArrangementCode::WyWy, 1, 1, 1, 1, 0,
         {0, 1, 1, 1, 1, 0}, Slots({1, 2, 3, 4, 5}), "1|2|3|4|5"},
        {"DLX: bearing points 1 to 3", AnchorSystemCode::Dlx, ArrangementCode::BqWy, 1, 0, 1, 0, 0, {},
         Slots({1, 2, 3}), "1|2|3"},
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
        DrawReportAnchors(f.drawing);
        EXPECT_EQ(f.Pictures().join(QLatin1Char('|')), c.pictures) << c.what;
        EXPECT_EQ(f.Texts().join(QLatin1Char('|')), c.numbers) << c.what;
    }
}

// Each symbol is centred on its anchor: slot 2 at (250, 80) cm lies at
// (100 + 500, 500 - 160) = (600, 340).
TEST(ReportAnchors, SymbolsCentredOnTheirAnchors)
{
    Layers f;
    f.s->Input.AnchorArrangement = ArrangementCode::WyWy;
    f.s->Input.FourthAnchorActive = 1;
    f.s->Results.FlatAnchor1Length = f.s->Results.FlatAnchorLength = 24;
    f.s->Results.FlatAnchor2Length = f.s->Results.FlatAnchor3Length = 24;
    DrawReportAnchors(f.drawing);
    const auto pictures = f.OfKind(ReportObjectKind::Picture);
    ASSERT_EQ(pictures.size(), 4u);
    const double cx[] = {200, 600, 400, 500};
    const double cy[] = {300, 340, 100, 60};
    for (size_t i = 0; i < 4; ++i) {
        const QRectF box = pictures[i]->Bounds;
        const int margin = 2;
        EXPECT_NEAR(box.center().x() - margin / 2.0, cx[i], 1e-3) << i;
        EXPECT_NEAR(box.center().y() - margin / 2.0, cy[i], 1e-3) << i;
    }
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
        DrawReportAnchors(f.drawing);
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

// An anchor's picture as painted on the page, one pixel per report unit.
QImage Painted(const ReportObject& picture)
{
    QImage image(picture.Bounds.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    picture.Picture->Paint(p, QRectF(QPointF(0, 0), picture.Bounds.size()));
    return image;
}

// The painted extent of an anchor's picture.
QRect Ink(const ReportObject& picture)
{
    const QImage image = Painted(picture);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The pins' brackets take the page's width of the symbol (6 cm at 2 units
// per cm), not the result view's pixels: two brackets offset by half that
// reach 1.5 widths across.
TEST(ReportAnchors, PinSymbolWidthAtThePageScale)
{
    Layers f;
    f.s->Input.AnchorSystem = AnchorSystemCode::Dlx;
    f.s->Input.DlxSymbolWidth = 6;
    f.s->Results.DlxLength = 200;
    f.s->View.DlxSymbolPixels = 0;  // no view has been drawn
    DrawReportAnchors(f.drawing);
    const auto pictures = f.OfKind(ReportObjectKind::Picture);
    ASSERT_FALSE(pictures.empty());
    const QRect ink = Ink(*pictures[0]);
    EXPECT_GE(ink.width(), 18 - 1);
    EXPECT_LE(ink.width(), 18 + 3);
}

// Slot 2's plate in BQ-WY keeps its insulation-class frames only while no
// pins take the torsion.
TEST(ReportAnchors, SlotTwoFramesLeftOutWithPinsInTheTorsion)
{
    QImage painted[3];
    const int torsion[] = {1, 2, 1};
    const int steps[] = {2, 2, 0};
    for (int i = 0; i < 3; ++i) {
        Layers f;
        f.s->Input.TorsionAnchorMode = torsion[i];
        f.s->Input.SlotHidden[1] = 1;
        f.s->Input.AnchorStripWidth = 8;
        f.s->Results.FlatAnchorLength = 24;
        f.s->Results.RebarLength[1] = 40;  // the bars give the picture its width
        f.s->Results.SlotSpacingStep[0] = steps[i];
        DrawReportAnchors(f.drawing);
        const auto pictures = f.OfKind(ReportObjectKind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        painted[i] = Painted(*pictures[0]);
    }
    EXPECT_NE(painted[0], painted[2]);  // the frames are there
    EXPECT_EQ(painted[1], painted[2]);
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
    DrawReportAnchors(f.drawing);
    const auto memos = f.OfKind(ReportObjectKind::Memo);
    ASSERT_EQ(memos.size(), 3u);
    EXPECT_EQ(memos[0]->Font.Colour, QColor(Qt::black));
    EXPECT_EQ(memos[2]->Font.Colour, QColor(Qt::red));

    Layers blue;
    DrawReportAnchors(blue.drawing);
    EXPECT_EQ(blue.OfKind(ReportObjectKind::Memo)[0]->Font.Colour, QColor(Qt::blue));

    // A panel without extent leaves a zero scale: nothing is placed.
    Layers flat;
    flat.drawing.Transform.DrawScaleX = flat.drawing.Transform.DrawScaleY = 0;
    DrawReportAnchors(flat.drawing);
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
    DrawReportAnchors(f.drawing);
    const double n = ShippedContext().Tables.KrtTypeDimensions.N[1];
    const double hw = n * 0.5 * 2;  // at 2 units per cm
    const QPointF c(100 + 150 * 2, 500 - 200 * 2);
    std::vector<double> halves;
    QRectF squares;
    for (const ReportObject* o : f.OfKind(ReportObjectKind::Line)) {
        if (o->Pen.Colour != QColor(Qt::black))
            continue;
        const QRectF b = o->Bounds.normalized();
        if (b.height() == 0 && std::fabs(b.center().x() - c.x()) < 1e-6) {  // a horizontal edge
            halves.push_back(b.width() / 2);
            squares |= b;
        }
    }
    std::sort(halves.begin(), halves.end());
    ASSERT_EQ(halves.size(), 4u);  // top and bottom edge of two squares
    EXPECT_NEAR(halves[0], 2 * hw + 1 + 1.5, 1e-6);
    EXPECT_NEAR(halves[3], 2 * hw + 1 + 3, 1e-6);
    for (const ReportObject* m : f.OfKind(ReportObjectKind::Memo))
        if (m->Text == QStringLiteral("3"))
            EXPECT_FALSE(QRectF(m->Bounds.topLeft(), QSizeF(measure.CharWidth, measure.Line)).intersects(squares));
}
