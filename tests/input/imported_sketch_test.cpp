/*
 * Tests the drawing of an imported CAD element, from the scale calculation to finished pixels. The
 * first cases check the helpers alone: the transform from import extent to window, the panel
 * dimensions taken from the current part, pen colours, arrow length, edit places and legend texts.
 * The later ones paint a hand-built three-part import into an image and look at single pixels or
 * count a colour in a rectangle. Their coordinates are worked out by hand from the "wide"
 * transform of the first test, so a change to the window, margins or extent moves them all.
 */
#include "input/imported_sketch.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "input/sketch_pens.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The window all cases use: 1280 x 800 with the default margins
// 120, 90, 100, 90. Available width A = 1280 - 1.5*120 - 1.5*90 = 965,
// height B = 800 - 2*100 - 1.5*90 = 465; origin (1.5*120, 800 - 2*100)
// = (180, 600).
ScreenLayout Window()
{
    ScreenLayout s;
    s.WindowSize = {1280, 800, 0, 0};
    s.ViewMargins = {120, 90, 100, 90};
    return s;
}

ImportExtentValues Extent(float minX, float minY, float maxX, float maxY)
{
    return {minX, minY, maxX, maxY};
}

// Corners run from (x0, y0) along the lower edge and around; the first point is not repeated at
// the end. Style and pen are the same on all four points.
std::vector<ImportContourPoint> Rect(float x0, float y0, float x1, float y1, float style, float pen)
{
    return {{x0, y0, style, pen}, {x1, y0, style, pen}, {x1, y1, style, pen}, {x0, y1, style, pen}};
}

// Extent and centroid are filled in by hand to match the contour, since no import step runs here.
// The part numbers are placed from the centroid.
ImportPart Part(float x0, float y0, float x1, float y1, float pen)
{
    ImportPart p;
    p.MinX = x0, p.MinY = y0, p.MaxX = x1, p.MaxY = y1;
    p.CentroidX = (x0 + x1) / 2, p.CentroidY = (y0 + y1) / 2;
    p.Contour = Rect(x0, y0, x1, y1, 1, pen);
    return p;
}

}  // namespace

TEST(ImportedSketchTransform, FillsTheHeightAndStretchesNarrowElementsUpTo1Point2)
{
    const struct {
        const char* what;
        ImportExtentValues extent;
        float scaleX, scaleY;
    } cases[] = {
        // 965/700 = 1.3786 < 465/300 = 1.55: the width decides, both equal.
        {"wide", Extent(0, 0, 700, 300), 965.f / 700.f, 965.f / 700.f},
        // The least x and y do not move the origin or change the scale.
        {"wide, shifted", Extent(50, -20, 750, 280), 965.f / 700.f, 965.f / 700.f},
        // 465/400 = 1.1625 < 9.65: x = 1.2 * 1.1625 = 1.395, 139.5 px wide.
        {"tall narrow", Extent(0, 0, 100, 400), 1.2f * (465.f / 400.f), 465.f / 400.f},
        // 465/450 = 1.0333 < 965/900 = 1.0722, but 1.24 * 900 = 1116 > 965.
        {"stretch too wide", Extent(0, 0, 900, 450), 965.f / 900.f, 465.f / 450.f},
    };
    // In the last case the stretched width does not fit, so x falls back to the width scale
    // 965/900 = 1.0722 while y keeps 465/450 = 1.0333.
    for (const auto& c : cases) {
        const auto t = ComputeImportedSketchTransform(c.extent, Window());
        EXPECT_FLOAT_EQ(t.ScaleX, c.scaleX) << c.what;
        EXPECT_FLOAT_EQ(t.ScaleY, c.scaleY) << c.what;
        EXPECT_FLOAT_EQ(t.OriginX, 180) << c.what;
        EXPECT_FLOAT_EQ(t.OriginY, 600) << c.what;
    }
}

// A direction without extent would divide by zero, so the other one sets both scales. The narrow
// stretch does not apply: the vertical line gets 465/400 = 1.1625 in x, not 1.395.
TEST(ImportedSketchTransform, ZeroWidthOrHeightGivesFiniteEqualScales)
{
    const struct {
        ImportExtentValues extent;
        float scale;
    } cases[] = {
        {Extent(10, 0, 10, 400), 465.f / 400.f},  // a vertical line: the height decides
        {Extent(0, 5, 700, 5), 965.f / 700.f},    // a horizontal line: the width decides
        {Extent(3, 3, 3, 3), 1.0f},               // a point
    };
    for (const auto& c : cases) {
        const auto t = ComputeImportedSketchTransform(c.extent, Window());
        EXPECT_TRUE(std::isfinite(t.ScaleX) && std::isfinite(t.ScaleY));
        EXPECT_FLOAT_EQ(t.ScaleX, c.scale);
        EXPECT_FLOAT_EQ(t.ScaleY, c.scale);
    }
}

TEST(ImportedSketch, CurrentElementBecomesThePanelDimensions)
{
    ImportModel model;
    model.Parts = {Part(0, 0, 200, 300, 0), Part(250, 10, 450, 310, 0)};
    DesignState s;
    // Marker values: a slot that still holds 7, or 9 in the transform below, was not written by
    // the call.
    s.Derived.VsCorners.X.fill(7);
    s.Derived.VsCorners.Y.fill(7);
    s.View.SketchTransform.fill(9);
    const ImportedSketchTransform t{1.5f, 1.25f, 180, 600};

    // The part index counts from 0, so 1 selects the part from x 250 to 450.
    ApplyImportedElementDimensions(model, 1, t, s.Input, s.Derived, s.Derived, s.View);

    EXPECT_FLOAT_EQ(s.Input.PanelLength, 200);
    EXPECT_FLOAT_EQ(s.Derived.TotalLength, 200);
    EXPECT_FLOAT_EQ(s.Derived.TotalHeight, 300);
    const auto& c = s.Derived.VsCorners;
    // The corners keep the element's coordinates, while length and height are differences: 450 -
    // 250 = 200 and 310 - 10 = 300.
    EXPECT_EQ(c.X, (std::array<float, 6>{250, 7, 7, 7, 450, 7}));
    EXPECT_EQ(c.Y, (std::array<float, 6>{10, 310, 310, 7, 7, 7}));
    EXPECT_EQ(s.View.SketchTransform, (std::array<float, 8>{1.5f, 1.25f, 180, 600, 9, 0, 9, 0}));

    // An element the import does not have leaves the panel alone.
    s.Input.PanelLength = 55;
    // Index 2 is one past the last of the two parts.
    ApplyImportedElementDimensions(model, 2, t, s.Input, s.Derived, s.Derived, s.View);
    EXPECT_FLOAT_EQ(s.Input.PanelLength, 55);
}

TEST(ImportedSketch, CadPensOneToEightElseTheSetColour)
{
    PenSettings pens;
    // Slots are indexed by pen number. Slot 9 holds 0x77 in each channel, so letting pen 9 through
    // would give 0x777777, and pen 0 would give black instead of the set colour.
    pens.CadPenRed = {0, 0, 0, 0x12, 0, 0, 0, 0, 0xFF, 0x77};
    pens.CadPenGreen = {0, 0, 0, 0x34, 0, 0, 0, 0, 0x80, 0x77};
    pens.CadPenBlue = {0, 0, 0, 0x56, 0, 0, 0, 0, 0x01, 0x77};
    constexpr int set = 0xABCDEF;
    EXPECT_EQ(CadPenColour(pens, 3, set), 0x563412);  // red | green << 8 | blue << 16
    EXPECT_EQ(CadPenColour(pens, 8, set), 0x0180FF);
    EXPECT_EQ(CadPenColour(pens, 0, set), set);
    EXPECT_EQ(CadPenColour(pens, 9, set), set);  // pen 9 is read but never drawn
}

TEST(ImportedSketch, LoadArrowAndEditPlaces)
{
    EXPECT_FLOAT_EQ(LoadArrowLength(2), 20);  // 4 * 2 = 8 < 20
    // 4 * 10 = 40 lies above the minimum of 20, which applies up to a load of 5.
    EXPECT_FLOAT_EQ(LoadArrowLength(10), 40);
    EXPECT_FLOAT_EQ(LoadArrowLength(0.5f), 20);

    // Right edges at 300 - 5; Edit69 from y 205 to 222, Edit70 5 below it.
    const auto [force, point] = LoadPointEditRects(QPoint(300, 200), QSize(46, 17), QSize(40, 17));
    // x = 300 - 5 - 46 = 249.
    EXPECT_EQ(force, QRect(249, 205, 46, 17));
    // x = 300 - 5 - 40 = 255 and y = 205 + 17 + 5 = 227.
    EXPECT_EQ(point, QRect(255, 227, 40, 17));
}

TEST(ImportedSketch, LegendPadsSmallValuesAndWarnsOfNoWeight)
{
    // The expected texts contain a point, so the separator is fixed here and reset at the end of
    // the test.
    SetDecimalSeparator(QLatin1Char('.'));
    DesignState s;  // precision 5 + 1, 2 decimals
    const ImportedSketchTexts texts{"Innenansicht", "VS", "WD", "TS", "G"};
    const struct {
        float vs, insulation, weight;
        const char *vsText, *insulationText, *weightText;
        bool red;
    } cases[] = {
        {8, 9, 0, "=   8.00 cm", "=   9.00 cm", "=   0.00 kN", true},
        {12, 9.5f, 12.5f, "= 12.00 cm", "= 9.50 cm", "= 12.50 kN", false},
        {9, 12, 9.99f, "=   9.00 cm", "= 12.00 cm", "=   9.99 kN", false},
    };
    for (const auto& c : cases) {
        s.Input.VsThickness = c.vs;
        s.Input.InsulationThickness = c.insulation;
        s.Input.TsThickness = 6;
        const auto rows = ImportedSketchLegend(s.Input, c.weight, texts);
        EXPECT_EQ(rows[0].Value, QLatin1String(c.vsText));
        // The insulation is padded at 9 but not at 9.5, whereas the weight is still padded at
        // 9.99.
        EXPECT_EQ(rows[1].Value, QLatin1String(c.insulationText));
        EXPECT_EQ(rows[2].Value, QLatin1String("= 6.00 cm"));  // never padded
        EXPECT_EQ(rows[3].Value, QLatin1String(c.weightText));
        EXPECT_EQ(rows[3].Red, c.red);
        EXPECT_FALSE(rows[0].Red);
        EXPECT_EQ(rows[3].Label, QLatin1String("G"));
    }
    SetDecimalSeparator(QChar());
}

namespace {

// Must match slot 3 of the pen arrays set in ThreePartImport: 128 << 8 | 128 << 16 = 0x808000.
constexpr int kPen3 = 0x808000;  // CAD pen 3: red 0, green 128, blue 128

// Three facing parts side by side on one load-bearing layer; the second
// part is current and drawn with CAD pen 3, the third has a window.
DesignState ThreePartImport(float force)
{
    DesignState s;
    auto& v = s.View;
    v.WindowSize = {1280, 800, 0, 0};
    v.DrawArea = {3, 40, 1272, 753, 0, 0};
    v.CadImportState = {1, 1, 0, 0, 1};
    v.MarkerRadius = 4;  // markers large enough to look inside
    v.CadPenRed[3] = 0;
    v.CadPenGreen[3] = 128;
    v.CadPenBlue[3] = 128;
    auto& m = s.Derived.Import;
    m.Parts = {Part(0, 0, 200, 300, 0), Part(250, 0, 450, 300, 3), Part(500, 0, 700, 300, 0)};
    ImportOpening window;
    window.Points = Rect(550, 100, 640, 220, 2, 0);
    m.Parts[2].Openings.push_back(window);
    m.Bearing.Contour = Rect(10, 10, 690, 290, 1, 0);
    // One overlap per part, in the order of the parts: each facing rectangle clipped to the
    // bearing layer's 10..690 by 10..290. Part 1 becomes 10..200 in x, part 2 keeps 250..450 and
    // part 3 becomes 500..690.
    for (const auto& p : m.Parts) {
        ImportIntersection overlap;
        overlap.Points = {{std::max(p.MinX, 10.f), 10},
                          {std::min(p.MaxX, 690.f), 10},
                          {std::min(p.MaxX, 690.f), 290},
                          {std::max(p.MinX, 10.f), 290}};
        m.Intersections.push_back(overlap);
    }
    // Encloses all three parts; its 700 x 300 gives the scale 965/700 that the pixel checks rely
    // on.
    m.Extent = Extent(0, 0, 700, 300);
    m.MainInsertionPoint = {0, 0};
    s.Results.FacingLayerWeight[0] = 12.5f;
    s.Results.FacingLayerCentroid = {350, 150, 0};
    s.Input.ExtraLoad = {force, 100, 250};
    return s;
}

QImage Render(const DesignState& s)
{
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(ColourFromValue(kSketchBackground));
    QPainter painter(&image);
    PaintImportedInputSketch(painter, s,
                             {"Innenansicht", "Stärke der Vorsatzschicht", "Stärke der Dämmung",
                              "Stärke der Tragschicht", "Gewichtskraft der VS"});
    // The painter must let go of the image before the image is returned.
    painter.end();
    return image;
}

int CountColour(const QImage& image, QRect area, int colour)
{
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == ColourFromValue(colour);
    return n;
}

}  // namespace

TEST(ImportedSketch, RenderPutsContoursMarkersAndNumbersWhereTheTransformSays)
{
    const DesignState s = ThreePartImport(2);
    const QImage image = Render(s);
    // The variable's value is the file name for a picture to look at; the checks do not depend on
    // it.
    if (qEnvironmentVariableIsSet("VRK_SKETCH_PNG"))
        image.save(qEnvironmentVariable("VRK_SKETCH_PNG"));

    // Wide import: 965/700 = 1.378571 px/cm both ways, origin (180, 600).
    auto at = [&](int x, int y) { return ColourValue(image.pixelColor(x, y)); };
    // y = 600 - 100 * 1.378571 = 462.1. Part 1 has pen 0 and so takes the set facing colour.
    EXPECT_EQ(at(180, 462), s.View.VsColour);    // part 1, left edge at y 100
    EXPECT_EQ(at(662, 600), kPen3);              // part 2, bottom edge at x 350
    EXPECT_EQ(at(896, 531), kSketchBackground);  // inside part 3 at (520, 50)
    // Load point (100, 250) -> (317.86, 255.36), marker radius 1.5 * 4 *
    // 1.3786 -> 8 px; the arrow ends at the centre, so look below it.
    EXPECT_EQ(at(317, 259), kSketchRed);
    EXPECT_EQ(at(183, 597), kSketchLime);  // insertion point (0, 0), beside the corner lines

    // Numbers at (centroid x + 5, centroid y): "2" from (669, 393) in lime,
    // "1" from (324, 393) in grey.
    const QRect two(669, 393, 40, 50);
    // The offset of 5 is in cm and is scaled too: 180 + (100 + 5) * 1.378571 = 324.75, and y = 600
    // - 150 * 1.378571 = 393.2.
    const QRect one(324, 393, 40, 50);
    EXPECT_GT(CountColour(image, two, kSketchLime), 30);
    EXPECT_EQ(CountColour(image, one, kSketchLime), 0);
    EXPECT_GT(CountColour(image, one, kSketchGrey), 30);
}

TEST(ImportedSketch, NoLoadNoMarkerAndOneElementNoNumber)
{
    DesignState s = ThreePartImport(0);
    // Only the part list shrinks. The extent stays 700 x 300, so the pixel positions of the test
    // above still hold.
    s.Derived.Import.Parts.resize(1);
    const QImage image = Render(s);
    // The area covers the load point at (317, 255) and the shortest arrow above it, 20 * 1.3786 =
    // 27.6 px up to about y 228.
    EXPECT_EQ(CountColour(image, QRect(310, 220, 16, 40), kSketchRed), 0);  // load point and arrow
    // The same rectangle holds more than 30 grey pixels when three parts are drawn.
    EXPECT_EQ(CountColour(image, QRect(324, 393, 40, 50), kSketchGrey), 0);
}
