#include "design/anchor_symbols.h"
#include "drawing/drawing_plan.h"
#include "dxf/dxf_anchor_symbols.h"
#include "dxf/dxf_symbol_writers.h"
#include "dxf/dxf_writer.h"
#include "dxf_records.h"
#include "model/design_state.h"
#include "model/design_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr int kLastHandle = 100;

std::vector<DxfItem> Entities(const DxfWriter& w)
{
    return DxfEntities("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n" + w.Bytes() + "ENDSEC\r\n");
}

std::string Colours(const std::vector<DxfItem>& items)
{
    std::string out;
    for (const DxfItem& e : items)
        out += e.Value(62).toStdString();
    return out;
}

struct Point {
    double X, Y;
};

void ExpectNear(Point got, Point want, const std::string& what)
{
    EXPECT_NEAR(got.X, want.X, 1e-3) << what;
    EXPECT_NEAR(got.Y, want.Y, 1e-3) << what;
}

Point First(const DxfItem& e)
{
    return {e.Number(10), e.Number(20)};
}

Point Last(const DxfItem& e)
{
    return e.Name == "LINE" ? Point{e.Number(11), e.Number(21)} : First(e);
}

DxfSymbolPlace Place(double x, double y, double angle, std::optional<int> label)
{
    DxfSymbolPlace p;
    p.At = {x, y};
    p.Angle = angle;
    p.Label = label;
    p.StripWidth = 8;
    return p;
}

// tan 26.565 degrees = 0.5: the V bars open by a quarter of the bar length.
const double kHalfSlope = std::atan(0.5);

}  // namespace

// Each writer at angle 0, 90 and another, with and without frames, bars and
// label: what it writes, the first and last point, the colours (label 1,
// shape 4, bars 3, frames 6) and the handles running on from the last one.
TEST(DxfSymbolWriters, SymbolTable)
{
    const struct {
        const char* Name;
        std::function<bool(DxfWriter&)> Write;
        int Count;
        Point FirstAt, LastAt;
        const char* Colours;
        bool Frames;
        // clang-format off
    } cases[] = {
        // KRT kind 2 along x, labelled: N 6 (D 3), length 20 (s 7), Rlg 16, bars 0.75 off the centre line.
        {"A 90 kind 2",
         [](DxfWriter& w) { return WriteSandwichAnchorSymbol(w, Place(100, 50, 90, 7), {2, 0, 16, 6, 20}); }, 9,
         {98, 56}, {108, 49.25}, "144444433", false},
        // The legend's sample: kind 1 upright, no label, one frame 1.5 inside W; its
        // bar of length 0 would draw nothing and is left out.
        {"A 0 kind 1 key", [](DxfWriter& w) { return WriteSandwichAnchorSymbol(w, Place(0, 0, 0, {}), {1, 1, 0, 6, 20}); },
         8, {0, 0}, {-6.5, -6.5}, "44446666", true},
        {"A 0 kind 2 labelled",
         [](DxfWriter& w) { return WriteSandwichAnchorSymbol(w, Place(0, 0, 0, 3), {2, 0, 16, 6, 20}); }, 9,
         {8, -5}, {0.75, 8}, "144444433", false},
        // Another angle: the circle and the frames only.
        {"A 45", [](DxfWriter& w) { return WriteSandwichAnchorSymbol(w, Place(0, 0, 45, 1), {1, 2, 16, 6, 20}); }, 9,
         {0, 0}, {-5, -5}, "466666666", true},
        // WY along x: L 30 (ends of the V at 14), R 10, four bars (straight ones at +-13.5), two frames
        // of half-sizes 17.4 - 1.5 k by 8 - 1.5 k.
        {"B 90 four bars two frames",
         [](DxfWriter& w) { return WriteFlatAnchorSymbol(w, Place(0, 0, 90, 2), {30, 2, 10, 4, kHalfSlope}); }, 16,
         {17, -5}, {-14.4, -5}, "1433333366666666", true},
        {"B 0 three bars",
         [](DxfWriter& w) { return WriteFlatAnchorSymbol(w, Place(10, 20, 0, 5), {30, 0, 10, 3, kHalfSlope}); }, 7,
         {8, 37}, {15, 20}, "1433333", false},
        {"B 0 two bars",
         [](DxfWriter& w) { return WriteFlatAnchorSymbol(w, Place(10, 20, 0, 5), {30, 0, 10, 2, kHalfSlope}); }, 6,
         {8, 37}, {15, 36.5}, "143333", false},
        {"B 0 no bars",
         [](DxfWriter& w) { return WriteFlatAnchorSymbol(w, Place(10, 20, 0, 5), {30, 0, 10, 0, kHalfSlope}); }, 6,
         {8, 37}, {15, 36.5}, "143333", false},
        {"B 45 framed",
         [](DxfWriter& w) { return WriteFlatAnchorSymbol(w, Place(0, 0, 45, 5), {30, 1, 10, 4, kHalfSlope}); }, 4,
         {-15.9, -6.5}, {-15.9, -6.5}, "6666", true},
        // DLX along x, w 10: the open ends at 0.85 w, the closed ones at 1.15 w.
        {"C 90", [](DxfWriter& w) { return WritePinAnchorSymbol(w, Place(0, 0, 90, 3), {10, 0}); }, 7, {-2, 8},
         {8.5, -6}, "1444444", false},
        // Upright with one frame: half-sizes 8 - 1.5 across and 2 w + 0.3 W - 1.5 = 20.9 along.
        {"C 0 framed", [](DxfWriter& w) { return WritePinAnchorSymbol(w, Place(0, 0, 0, 1), {10, 1}); }, 11, {8, -5},
         {-6.5, -20.9}, "14444446666", true},
        {"C 45 framed", [](DxfWriter& w) { return WritePinAnchorSymbol(w, Place(0, 0, 45, 1), {10, 1}); }, 4,
         {-20.9, -6.5}, {-20.9, -6.5}, "6666", true},
        {"C 45 bare", [](DxfWriter& w) { return WritePinAnchorSymbol(w, Place(0, 0, 45, 1), {10, 0}); }, 0, {}, {}, "",
         false},
    };
    // clang-format on
    for (const auto& c : cases) {
        DxfWriter w = DxfWriter::Fragment(kLastHandle);
        const bool framed = c.Write(w);
        const auto items = Entities(w);
        ASSERT_EQ(int(items.size()), c.Count) << c.Name;
        EXPECT_EQ(framed, c.Frames) << c.Name;
        EXPECT_EQ(Colours(items), c.Colours) << c.Name;
        EXPECT_EQ(w.LastHandle(), kLastHandle + c.Count) << c.Name;
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].Value(5).toInt(), kLastHandle + 1 + int(i)) << c.Name;
        if (c.Count == 0)
            continue;
        ExpectNear(First(items.front()), c.FirstAt, std::string(c.Name) + " first");
        ExpectNear(Last(items.back()), c.LastAt, std::string(c.Name) + " last");
    }
}

TEST(DxfSymbolWriters, SandwichShapeAndLabel)
{
    DxfWriter w = DxfWriter::Fragment(0);
    WriteSandwichAnchorSymbol(w, Place(100, 50, 90, 12), {2, 0, 16, 6, 20});
    const auto items = Entities(w);
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].Name, "TEXT");
    EXPECT_EQ(items[0].Value(1), "12");
    EXPECT_EQ(items[0].Value(40), "10");
    EXPECT_EQ(items[0].Value(50), "0");
    EXPECT_EQ(items[0].Value(7), "ROMAND");
    // The round ends and the kind-2 half circles: centre, radius D, angles.
    const struct {
        size_t Index;
        double X, Y;
        const char* Start;
        const char* End;
    } arcs[] = {
        {2, 93, 50, "90", "270"}, {3, 107, 50, "270", "90"}, {5, 100, 47, "180", "360"}, {6, 100, 53, "0", "180"}};
    for (const auto& a : arcs) {
        const DxfItem& e = items[a.Index];
        EXPECT_EQ(e.Name, "ARC") << a.Index;
        ExpectNear(First(e), {a.X, a.Y}, "arc " + std::to_string(a.Index));
        EXPECT_EQ(e.Value(40), "3");
        EXPECT_EQ(e.Value(50), a.Start);
        EXPECT_EQ(e.Value(51), a.End);
    }
}

TEST(DxfSymbolWriters, FlatAnchorStraightBarsNeverDivideByZero)
{
    const struct {
        int Bars;
        std::vector<float> At;
    } cases[] = {
        {0, {}},
        {2, {}},
        {3, {0}},
        {4, {-13.5f, 13.5f}},
        {5, {-13.5f, 0, 13.5f}},
        {7, {-13.5f, -6.75f, 0, 6.75f, 13.5f}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlatAnchorStraightBars(30, c.Bars), c.At) << c.Bars;
    // The writer puts them across the anchor line, 1.5 inside its ends.
    DxfWriter w = DxfWriter::Fragment(0);
    WriteFlatAnchorSymbol(w, Place(0, 0, 90, 1), {30, 0, 10, 5, kHalfSlope});
    const auto items = Entities(w);
    ASSERT_EQ(items.size(), 9u);
    for (size_t i = 6; i < 9; ++i) {
        EXPECT_EQ(items[i].Number(10), items[i].Number(11));
        EXPECT_EQ(items[i].Number(20), -5);
        EXPECT_EQ(items[i].Number(21), 5);
    }
}

// D 10, bars 20 long at 45 degrees: e = f = 7.07107; four bars stand
// 1 / 0.71 = 1.40845 off the diagonals in x and y; three draw none.
TEST(DxfSymbolWriters, SleeveAnchorWithTwoThreeAndFourBars)
{
    const double pi = std::acos(-1.0);
    const double e = 7.07107, k = 1.40845;
    const struct {
        int Bars;
        int Count;
        Point FirstBarFrom, LastBarTo;
    } cases[] = {
        {2, 4, {-e, -e}, {-e, e}},
        {3, 2, {}, {}},
        {4, 6, {-e - k, -e + k}, {-e - k, e - k}},
    };
    for (const auto& c : cases) {
        DxfWriter w = DxfWriter::Fragment(kLastHandle);
        WriteSleeveAnchorSymbol(w, Place(0, 0, 0, 1), {10, 20, pi / 4, c.Bars});
        const auto items = Entities(w);
        ASSERT_EQ(int(items.size()), c.Count) << c.Bars;
        EXPECT_EQ(w.LastHandle(), kLastHandle + c.Count);
        ExpectNear(First(items[0]), {-2, 8}, "label");
        EXPECT_EQ(items[1].Name, "CIRCLE");
        EXPECT_EQ(items[1].Value(40), "5");
        EXPECT_EQ(items[1].Value(62), "4");
        if (c.Count == 2)
            continue;
        ExpectNear(First(items[2]), c.FirstBarFrom, "first bar");
        ExpectNear(Last(items.back()), c.LastBarTo, "last bar");
        EXPECT_EQ(items.back().Value(62), "3");
    }
}

// ---- Placing the symbols of a design -----------------------------------------

namespace {

std::vector<std::string> Labels(const std::vector<DxfItem>& items)
{
    std::vector<std::string> out;
    for (const DxfItem& e : items)
        if (e.Name == "TEXT")
            out.push_back(e.Value(1).toStdString());
    return out;
}

// The centres of the anchor lines (cyan LINEs of a WY symbol).
std::vector<Point> CyanLineCentres(const std::vector<DxfItem>& items)
{
    std::vector<Point> out;
    for (const DxfItem& e : items)
        if (e.Name == "LINE" && e.Value(62) == "4")
            out.push_back({(e.Number(10) + e.Number(11)) / 2, (e.Number(20) + e.Number(21)) / 2});
    return out;
}

DesignState SleeveFlat(ArrangementCode arrangement)
{
    DesignState s;
    s.Input.AnchorSystem = AnchorSystemCode::BqWy;
    s.Input.AnchorArrangement = arrangement;
    s.Input.AnchorStripWidth = 8;
    s.Input.AnchorPairSpacing = 40;
    s.Input.TorsionAnchorMode = 1;
    s.Results.SleeveAnchorXY = {50, 50};
    s.Results.SleeveAnchorDiameter = 10;
    s.Results.FlatAnchor1XY = {100, 100};
    s.Results.FlatAnchorXY = {200, 100};
    s.Results.FlatAnchor2XY = {300, 100};
    s.Results.FlatAnchor3XY = {400, 100};
    s.Results.FlatAnchor1Length = s.Results.FlatAnchorLength = s.Results.FlatAnchor2Length =
        s.Results.FlatAnchor3Length = 30;
    s.Results.AnchorGroupSize = {0, 1, 1, 1, 1};
    s.Results.DlxLength = 100;
    return s;
}

// A KRT panel not turned, in the WY-WY layout: type 1, 20 cm long, kind 1
// at the load-bearing slots and kind 2 at the torsion slot; slots 1 to 3
// at x 100, 200 and 300 on y 100.
DesignState KrtPanel()
{
    DesignState s;
    s.Input.AnchorSystem = AnchorSystemCode::Krt;
    s.Input.AnchorArrangement = ArrangementCode::WyWy;
    s.Input.AnchorStripWidth = 8;
    s.Input.TurnPanel = 0;
    s.Results.KrtType = 1;
    s.Results.KrtLength = 20;
    s.Results.KrtKind = 1;
    s.Results.KrtTorsionKind = 2;
    s.Results.FlatAnchor1XY = {100, 100};
    s.Results.FlatAnchorXY = {200, 100};
    s.Results.FlatAnchor2XY = {300, 100};
    return s;
}

std::vector<DxfItem> Symbols(const DesignState& s, DxfAnchorSymbols* result = nullptr)
{
    const DesignTables tables;
    DxfWriter w = DxfWriter::Fragment(kLastHandle);
    const DxfAnchorSymbols r = WriteDxfAnchorSymbols(w, s, BuildDrawingPlan(s, tables, DrawingOutput::Dxf));
    if (result)
        *result = r;
    const auto items = Entities(w);
    EXPECT_EQ(w.LastHandle(), kLastHandle + int(items.size()));
    return items;
}

}  // namespace

TEST(DxfAnchorSymbols, SleeveFlatNumbers)
{
    using S = std::vector<std::string>;
    {  // The sleeve anchor switched off: slot 2 keeps number 2.
        DesignState s = SleeveFlat(ArrangementCode::Bq);
        s.Input.SlotHidden[1] = 1;
        EXPECT_EQ(Labels(Symbols(s)), S({"2"}));
    }
    {  // Arrangement 2 with an added WY: slots 3 and 4 left out, the added anchor is 3.
        DesignState s = SleeveFlat(ArrangementCode::BqWy);
        s.Input.FourthAnchorActive = 1;
        s.Input.AddedAnchorActive = 1;
        s.Input.AddedAnchorKind = 0;
        s.Input.AddedAnchorLength = 20;
        s.Input.AddedAnchorXY = {10, 10};
        EXPECT_EQ(Labels(Symbols(s)), S({"1", "2", "3"}));
        EXPECT_EQ(AddedAnchorNumber(s.Input), 3);
        s.Input.AddedAnchorKind = 1;  // an added anchor of another kind is not drawn
        EXPECT_EQ(Labels(Symbols(s)), S({"1", "2"}));
    }
    {  // Flat anchors only, four slots and an added WY.
        DesignState s = SleeveFlat(ArrangementCode::WyWy);
        s.Input.FourthAnchorActive = 1;
        s.Input.AddedAnchorActive = 1;
        s.Input.AddedAnchorLength = 20;
        EXPECT_EQ(Labels(Symbols(s)), S({"1", "2", "3", "4", "5"}));
        EXPECT_EQ(AddedAnchorNumber(s.Input), 5);
    }
}

TEST(DxfAnchorSymbols, GroupOfTwoSideBySideWithOneNumber)
{
    DesignState s = SleeveFlat(ArrangementCode::Bq);
    s.Results.AnchorGroupSize[2] = 2;
    s.Input.SlotRotated[2] = 0;  // upright: the pair lies across, in x
    s.Input.SlotHidden[1] = 1;
    const auto items = Symbols(s);
    EXPECT_EQ(Labels(items), std::vector<std::string>({"2", "2"}));
    const auto centres = CyanLineCentres(items);
    ASSERT_EQ(centres.size(), 2u);
    ExpectNear(centres[0], {180, 100}, "first of the pair");
    ExpectNear(centres[1], {220, 100}, "second of the pair");
}

TEST(DxfAnchorSymbols, PinsTakeTheTorsionInArrangementOneOnly)
{
    // A DLX symbol has six cyan lines and no bars; a WY symbol one cyan line and green bars.
    const auto greens = [](const std::vector<DxfItem>& items) {
        return std::count_if(items.begin(), items.end(), [](const DxfItem& e) { return e.Value(62) == "3"; });
    };
    DesignState s = SleeveFlat(ArrangementCode::Bq);
    s.Input.SlotHidden[1] = 1;
    s.Input.TorsionAnchorMode = 2;
    s.Results.RebarDiameterAndCount[1][1] = 4;
    s.Results.RebarLength[1] = 40;
    auto items = Symbols(s);
    EXPECT_EQ(CyanLineCentres(items).size(), 6u);
    EXPECT_EQ(greens(items), 0);
    s.Input.AnchorArrangement = ArrangementCode::BqWy;
    items = Symbols(s);
    EXPECT_EQ(CyanLineCentres(items).size(), 1u);
    EXPECT_EQ(greens(items), 6);
}

TEST(DxfAnchorSymbols, SandwichDoublePointsNumbersAndTorsionSlot)
{
    DesignState s = KrtPanel();
    s.Input.KrtSpacing = 20;
    s.Input.SlotRotated[3] = 1;  // upright
    s.Derived.KrtTypes.Rlg[1] = 16;
    s.Results.KrtCountInImage[2][1] = 2;  // slot 1 a double point
    s.Results.KrtCountInImage[4][1] = 2;  // slot 3: the torsion anchor stays single
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorKind = 1;
    s.Input.AddedAnchorXY = {50, 50};
    s.Input.AddedAnchorAngle = 90;

    DesignTables tables;
    tables.KrtTypeDimensions.N[1] = 6;
    DxfWriter w = DxfWriter::Fragment(kLastHandle);
    WriteDxfAnchorSymbols(w, s, BuildDrawingPlan(s, tables, DrawingOutput::Dxf));
    const auto items = Entities(w);
    // Only the first of the pair is labelled; without slot 4 the added anchor is 4.
    EXPECT_EQ(Labels(items), std::vector<std::string>({"1", "2", "3", "4"}));
    std::vector<Point> circles;
    for (const DxfItem& e : items)
        if (e.Name == "CIRCLE")
            circles.push_back(First(e));
    // Kind 1 circles: slot 1 at x -+ 10 (upright), slot 2, the added anchor; slot 3 is kind 2.
    ASSERT_EQ(circles.size(), 4u);
    ExpectNear(circles[0], {90, 100}, "first of the pair");
    ExpectNear(circles[1], {110, 100}, "second of the pair");
    ExpectNear(circles[2], {200, 100}, "slot 2");
    ExpectNear(circles[3], {50, 50}, "added");
    // The torsion anchor: one kind-2 symbol at the slot, its bars 0.75 either side of x = 300.
    int torsionBars = 0;
    for (const DxfItem& e : items)
        if (e.Name == "LINE" && e.Value(62) == "3" && std::abs(std::abs(e.Number(10) - 300) - 0.75) < 1e-4)
            ++torsionBars;
    EXPECT_EQ(torsionBars, 2);
}

TEST(DxfAnchorSymbols, PinAnchorsNumberedAndFramesKind)
{
    DesignState s;
    s.Input.AnchorSystem = AnchorSystemCode::Dlx;
    s.Input.AnchorStripWidth = 8;
    s.Results.DlxLength = 100;
    s.Results.DlxSlotSpacingStep = {0, 2, 0, 0, 2};  // WY order: slot 1 has two frames
    DxfAnchorSymbols result;
    const auto items = Symbols(s, &result);
    EXPECT_EQ(Labels(items), std::vector<std::string>({"1", "2", "3"}));
    EXPECT_EQ(result.FramesKind, 2);
    EXPECT_EQ(result.LastNumber, 3);
    EXPECT_EQ(items.size(), 3u * 7 + 8);
    s.Input.FourthAnchorActive = 1;
    EXPECT_EQ(Labels(Symbols(s)), std::vector<std::string>({"1", "2", "3", "4"}));
}

// The KRT slots as the design places them: pins designed in place of the
// torsion anchor are drawn as pins at slot 3 (no round outline, six cyan
// lines), and an added anchor of the flat kind as a flat anchor (no round
// outline, its cyan anchor line).
TEST(DxfAnchorSymbols, KrtSlotsAsTheDesignPlacesThem)
{
    DesignState s = KrtPanel();
    s.Input.TorsionAnchorMode = 2;
    s.Results.DlxLength = 100;
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorKind = 0;
    s.Input.AddedAnchorLength = 20;
    s.Input.AddedAnchorXY = {50, 50};
    const auto items = Symbols(s);
    EXPECT_EQ(Labels(items), std::vector<std::string>({"1", "2", "3", "4"}));
    const auto near = [&items](Point centre, const char* what) {
        int round = 0, cyanLines = 0;
        for (const DxfItem& e : items) {
            const Point at = First(e);
            if (std::abs(at.X - centre.X) > 40 || std::abs(at.Y - centre.Y) > 40)
                continue;
            round += e.Name == "ARC" || e.Name == "CIRCLE";
            cyanLines += e.Name == "LINE" && e.Value(62) == "4";
        }
        EXPECT_EQ(round, 0) << what;
        return cyanLines;
    };
    EXPECT_EQ(near({300, 100}, "slot 3"), 6);
    EXPECT_EQ(near({50, 50}, "added anchor"), 1);
}
