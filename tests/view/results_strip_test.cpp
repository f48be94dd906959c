/*
 * Checks the strip's cell texts as plain strings and its ruled picture by reading pixels back from
 * a white image. The tests that build or draw the strip start from one shared context of texts and
 * pin capacities and from a fresh state, set the few fields they need, and pass both on with the
 * anchor results. Pixel positions are worked out from the measures returned for the same
 * utilisation label, so they follow the label's size instead of being fixed numbers. Two further
 * tests call the name fitting and the label placing directly.
 */
#include "view/results_strip.h"

#include "model/design_context.h"
#include "model/design_state.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Built once, on the first call, and then shared by the tests, so it stays const. A test that
// needs the other language changes the state's LanguageFlag and passes this same context.
const DesignContext& English()
{
    static const DesignContext context = [] {
        DesignContext c;
        c.Messages.UtilisationLabel = QStringLiteral("Utilization: ");
        c.Messages.AddedAnchorLabel = QStringLiteral("Add. anchor");
        c.Messages.PinsLabel = QStringLiteral("Pins: ");
        c.Messages.ConcreteGradeLabel = QStringLiteral("Concrete grade");
        c.Messages.TurnPanelLabel = QStringLiteral("Rotate panel");
        c.Messages.WindZoneLabel = QStringLiteral("Wind zone");
        c.Messages.AnchorWithoutPicturePrefix = QStringLiteral("Anchor ");
        c.Messages.AnchorWithoutPictureSuffix = QStringLiteral(": no size");
        // Only steps 2 and 3 of row 1 get a capacity here; the pin test relies on step 5 having
        // none.
        PinCapacityGrid& capacity = c.Tables.Normal.PinCapacityTable;
        capacity[1][2] = 3.0f;
        capacity[1][3] = 2.5f;
        return c;
    }();
    return context;
}

// Normal concrete goes with the capacities above, which are filled in the Normal table only. Each
// call returns a new state, so a test may change its copy freely.
DesignState Position()
{
    DesignState s;
    s.View.LanguageFlag = 2;
    s.Input.LightweightConcrete = ConcreteKind::Normal;
    s.Results.ActivePinCount = 0;
    return s;
}

AnchorEntry Entry(const char* designation, float utilisation, int slot)
{
    AnchorEntry e;
    e.Designation = QString::fromLatin1(designation);
    e.Utilisation = utilisation;
    e.Slot = slot;
    return e;
}

TEST(ResultsStrip, OneAnchorStillDrawsFourColumns)
{
    const DesignState s = Position();
    PartAnchorResults anchors;
    anchors.System = AnchorSystemCode::BqWy;
    anchors.Entries = {Entry("WY-1", 0.5f, 1)};
    QImage image(1600, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The colour value holds red in its lowest byte, so 0x0000FF draws in the red that is
        // compared below.
        DrawResultsStrip(painter, s, English(), anchors, 0x0000FF, image.width());
    }
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const ResultsStripMeasures m = MeasureResultsStrip(English().Messages.UtilisationLabel);
    // Halfway between the two rules, so that a red pixel in this row comes from an upright line
    // and not from a rule.
    const int middle = m.Top + m.Height / 2;
    // Both rules run across the picture, from before its left edge.
    EXPECT_EQ(image.pixel(0, m.Top), red);
    EXPECT_EQ(image.pixel(0, m.Top + m.Height), red);
    EXPECT_EQ(image.pixel(0, middle), white);
    // A number cell is the number's width with a gap on each side, and the text cell follows it.
    // The first step leads from a column's left line to the line before its text, the second to
    // the next column's left line.
    const int numberStep = 2 * m.Gap + m.NumberWidth;
    const int columnStep = numberStep + m.Gap + m.CellWidth;
    // Column 1 is left out because it holds the one anchor. Columns 2 to 4 have no entry and must
    // still be ruled.
    for (int column = 2; column <= 5; ++column) {
        const int x = 10 + (column - 1) * columnStep;  // column 5 is the pin cell
        EXPECT_EQ(image.pixel(x, middle), red) << column;
        if (column == 5)
            break;
        EXPECT_EQ(image.pixel(x + numberStep, middle), red) << column;
        EXPECT_EQ(image.pixel(x + 2, middle), white) << column;  // an empty cell has no text
        EXPECT_EQ(image.pixel(x + numberStep + 3, middle), white) << column;
    }
}

TEST(ResultsStrip, AnchorColumnTexts)
{
    DesignState s = Position();
    PartAnchorResults anchors;
    anchors.System = AnchorSystemCode::BqWy;
    // A pair in slot 1 shares its column; 87.5 % rounds away from zero.
    // A torsion anchor without resistance has no utilisation: "n/a".
    anchors.Entries = {Entry("BQ-1,5-18-D20", 0.875f, 1), Entry("BQ-1,5-18-D20", 0.875f, 1), Entry("WY-2", 0.004f, 2),
                       Entry("KRT-1-05-200", std::numeric_limits<float>::quiet_NaN(), 3), Entry("WY-Z", -1, 5)};
    // Five entries give four columns: the pair fills one, and slot 5 moves up to the fourth
    // because slot 4 is empty. The utilisation 0.004 is 0.4 % and shows as 0%, NaN shows as n/a,
    // and -1 puts the added-anchor label in place of a percentage.
    const ResultsStripTexts texts = BuildResultsStripTexts(s, English(), anchors);
    // Stops the test on a wrong count, since the lines below index the columns directly.
    ASSERT_EQ(texts.Anchors.size(), 4u);
    EXPECT_EQ(texts.Anchors[0].Texts.Line1, QStringLiteral("BQ-1,5-18-D20"));
    EXPECT_EQ(texts.Anchors[0].Texts.Line2, QStringLiteral("Utilization: 88%"));
    EXPECT_TRUE(texts.Anchors[0].SmallDesignation);
    EXPECT_EQ(texts.Anchors[1].Texts.Line2, QStringLiteral("Utilization: 0%"));
    EXPECT_FALSE(texts.Anchors[1].SmallDesignation);
    EXPECT_EQ(texts.Anchors[2].Texts.Line2, QStringLiteral("Utilization: n/a"));
    EXPECT_EQ(texts.Anchors[3].Texts.Line2, QStringLiteral("Add. anchor"));

    s.View.LanguageFlag = 1;  // the German BQ designation fits at the regular height
    EXPECT_FALSE(BuildResultsStripTexts(s, English(), anchors).Anchors[0].SmallDesignation);
}

// An anchor drawn as a stand-in is named beneath its column, by the
// column's number: a switched-off slot has no column.
TEST(ResultsStrip, AnAnchorWithoutPictureIsNamedBeneathItsColumn)
{
    const DesignState s = Position();
    PartAnchorResults anchors;
    anchors.System = AnchorSystemCode::BqWy;
    // Slot 2 is switched off; slot 3 is a pair and the strip's second column.
    anchors.Entries = {Entry("WY-1", 0.5f, 1), Entry("WY-2", 0.5f, 3), Entry("WY-2", 0.5f, 3), Entry("WY-3", 0.5f, 4)};
    // The last argument lists slots, not columns. Slot 2 has no entry and so yields no note, while
    // slot 3 is named by its column number 2.
    const ResultsStripTexts texts = BuildResultsStripTexts(s, English(), anchors, {2, 3});
    ASSERT_EQ(texts.Anchors.size(), 3u);
    EXPECT_EQ(texts.Anchors[0].Note, QString());
    EXPECT_EQ(texts.Anchors[1].Note, QStringLiteral("Anchor 2: no size"));
    EXPECT_EQ(texts.Anchors[2].Note, QString());
    EXPECT_EQ(texts.Anchors[1].Texts.Line2, QStringLiteral("Utilization: 50%"));  // the result stays

    // Drawn in red just beneath the second column's text cell, nowhere else.
    QImage image(1600, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The strip is drawn in black here, so the red pixels counted below can come from the note
        // alone.
        DrawResultsStrip(painter, s, English(), anchors, 0x000000, image.width(), {3});
    }
    const ResultsStripMeasures m = MeasureResultsStrip(English().Messages.UtilisationLabel);
    const int numberStep = 2 * m.Gap + m.NumberWidth;
    const int columnStep = numberStep + m.Gap + m.CellWidth;
    // Counts clearly red pixels, with right and bottom excluded. The limits leave room for the
    // blended edges of smoothed text, which are not pure red.
    const auto redIn = [&image](int left, int right, int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
            }
        return count;
    };
    // The lower rule lies at Top + Height, so this is the first row beneath it.
    const int below = m.Top + m.Height + 1;
    for (int column = 1; column <= 3; ++column) {
        const int text = 10 + (column - 1) * columnStep + numberStep;
        const int red = redIn(text, text + m.CellWidth, below, below + 22);
        if (column == 2)
            EXPECT_GT(red, 20) << column;
        else
            EXPECT_EQ(red, 0) << column;
    }
    // The range ends just before the note's band and so takes in both rules and all cells.
    EXPECT_EQ(redIn(0, image.width(), 0, below), 0);  // the strip itself keeps its colours
}

TEST(ResultsStrip, PinCell)
{
    struct Case {
        const char* name;
        int activePins;
        int tensionStep, compressionStep;
        const char* line1;
        const char* line2;
    };
    // Compression 2 kN on 2.5 kN, tension 1.5 kN on 3 kN: 80 %. A step
    // without a capacity adds no ratio.
    const Case cases[] = {
        {"no pins", 0, 2, 3, "Pins:  -", ""},
        {"pins", 4, 2, 3, "Pins: VRK-04-16", "Utilization: 80%"},
        {"compression step empty", 4, 2, 5, "Pins: VRK-04-16", "Utilization: 50%"},
    };
    for (const Case& c : cases) {
        DesignState s = Position();
        s.Results.ActivePinCount = c.activePins;
        // The cell shows only the leading VRK-04-16 of this article number.
        s.Results.ArticleNumbers[14] = QStringLiteral("VRK-04-160-Z");
        // Compression comes first here, but the step pair below starts with tension. The larger
        // ratio counts: 2 / 2.5 = 0.8 against 1.5 / 3 = 0.5 gives 80%, and without the compression
        // capacity 50% remains.
        s.Results.PinDesignForce = {2.0f, 1.5f, 0, 0};
        s.Results.PinDiameterClass = 1;
        s.Results.PinCapacityIndex[1] = {c.tensionStep, c.compressionStep};
        const ResultsStripTexts texts = BuildResultsStripTexts(s, English(), PartAnchorResults{});
        EXPECT_EQ(texts.HasPins, c.activePins != 0) << c.name;
        EXPECT_EQ(texts.Pins.Line1, QString::fromLatin1(c.line1)) << c.name;
        EXPECT_EQ(texts.Pins.Line2, QString::fromLatin1(c.line2)) << c.name;
    }
}

TEST(ResultsStrip, FixedCells)
{
    DesignState s = Position();
    s.Input.PositionName[0] = QStringLiteral("W7");
    s.Input.PositionQuantity = 3;
    s.Input.ConcreteGrade = QStringLiteral("C30/37");
    s.Input.TurnPanel = 1;
    s.Input.WindZone = 2;
    s.Input.VelocityPressure = 0.5f;
    ResultsStripTexts texts = BuildResultsStripTexts(s, English(), PartAnchorResults{});
    EXPECT_EQ(texts.Position.Line2, QStringLiteral("3x"));
    EXPECT_EQ(texts.Concrete.Line2, QStringLiteral("C30/37"));
    EXPECT_EQ(texts.TurnPanel.Line2, QStringLiteral("yes"));
    EXPECT_EQ(texts.WindZone.Line2, QStringLiteral("2"));
    EXPECT_EQ(texts.VelocityPressure.Line1, QStringLiteral("q(z) [kN/m\u00B2]"));
    // Only the start and the end are compared, so the decimal separator is left open; the two
    // decimals are required.
    EXPECT_TRUE(texts.VelocityPressure.Line2.startsWith(QLatin1Char('0')));
    EXPECT_TRUE(texts.VelocityPressure.Line2.endsWith(QStringLiteral("50")));

    // The context stays the same, so the German word follows from the flag alone.
    s.View.LanguageFlag = 1;
    s.Input.TurnPanel = 0;
    texts = BuildResultsStripTexts(s, English(), PartAnchorResults{});
    EXPECT_EQ(texts.TurnPanel.Line2, QStringLiteral("nein"));
}

TEST(ResultsStrip, PositionNameWidensItsCellThenShrinks)
{
    const int regular = MeasureResultsStrip(QStringLiteral("Utilization: ")).CellWidth - 20;
    const auto width16 = [](const QString& text) { return PanelTextSize(text, PanelFont(16)).width(); };
    // Adds one letter at a time until the name is just wider than the regular cell at height 16,
    // whatever font the machine provides.
    QString medium = QStringLiteral("W");
    while (width16(medium) <= regular)
        medium += QLatin1Char('W');
    // A name of two widths or more would belong to the third case below, so the medium case needs
    // this to hold.
    ASSERT_LT(width16(medium), 2 * regular);
    const QString longName(400, QLatin1Char('W'));

    const PositionNameFit shortFit = FitPositionName(QStringLiteral("W1"), regular);
    EXPECT_EQ(shortFit.FontHeight, 16);
    EXPECT_EQ(shortFit.CellWidth, regular);

    // Between one and two widths the cell takes the name's width, so the
    // name shrinks one step to fit inside it.
    const PositionNameFit mediumFit = FitPositionName(medium, regular);
    // The cell is exactly as wide as the name at height 16; at height 15 the name is narrower than
    // that and fits.
    EXPECT_EQ(mediumFit.CellWidth, width16(medium));
    EXPECT_EQ(mediumFit.FontHeight, 15);
    EXPECT_LT(mediumFit.TextWidth, mediumFit.CellWidth);

    const PositionNameFit longFit = FitPositionName(longName, regular);
    EXPECT_EQ(longFit.CellWidth, 2 * regular);
    // The cell stops growing at two widths and the font at height 3, 13 steps down, even though
    // the name still does not fit.
    EXPECT_EQ(longFit.FontHeight, 16 - 13);
    EXPECT_GE(longFit.TextWidth, longFit.CellWidth);
}

TEST(ResultsStrip, LabelsBesideThePanel)
{
    PanelTransform t;
    t.FacingOriginX = 300.5f;
    t.FacingOriginY = 400.7f;
    const ResultLabelPlaces places = PlaceResultLabels(t, 17);
    // Fractions are cut off, not rounded: 400.7 + 85 = 485.7 becomes 485, and 507.8 for the second
    // label becomes 507.
    EXPECT_EQ(places.MouseXLabel, QPoint(210, 485));
    EXPECT_EQ(places.MouseYLabel, QPoint(210, 507));  // 485.7 + 1.3 x 17
}

}  // namespace
