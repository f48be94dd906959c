#include "design/pin_editing.h"

#include "design/anchor_editing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// 2 px per cm. Grid pins [1][1] at (50, 40) and [1][2] at (58, 40): their
// 5 cm boxes overlap from x 53 to 55. [2][1] at (50, 80) is covered by an
// anchor (state -1); [2][2] at (200, 80) is an empty cell. Single pin 1 at
// (100, 100).
PinResults Pins()
{
    PinResults p;
    auto& g = p.Pins;
    g.X[1][1] = 50, g.Y[1][1] = 40, g.State[1][1] = kOnePin;
    g.X[1][2] = 58, g.Y[1][2] = 40, g.State[1][2] = kTwoPins;
    g.X[2][1] = 50, g.Y[2][1] = 80, g.State[2][1] = -kOnePin;
    g.X[2][2] = 200, g.Y[2][2] = 80, g.State[2][2] = kNoPin;
    p.Singles.SinglePinCount = 1;
    p.Singles.X[1] = 100, p.Singles.Y[1] = 100, p.Singles.State[1] = 1;
    return p;
}

constexpr std::array<int, 2> kGrid = {2, 2};

PanelClick Click(float dx, float dy)
{
    return {dx, dy, 2, 2};
}

TEST(PinsByMouse, DeleteHitsEveryPinWhoseBoxHoldsTheClick)
{
    using Grid = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        PanelClick click;
        Grid grid;
        std::vector<int> singles;
    };
    const Case cases[] = {
        {"on [1][1]", Click(100, 80), {{1, 1}}, {}},
        {"between [1][1] and [1][2]: both", Click(108, 80), {{1, 1}, {1, 2}}, {}},
        {"on the left edge of [1][1]'s box (45 cm)", Click(90, 70), {{1, 1}}, {}},
        {"just outside it", Click(89.5f, 70), {}, {}},
        {"a covered pin goes too", Click(100, 160), {{2, 1}}, {}},
        {"an empty cell is no pin", Click(400, 160), {}, {}},
        {"the single pin", Click(210, 190), {}, {1}},
        {"beside every pin", Click(300, 300), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinResults pins = Pins();
        const PinHits hits = DeletePinsAtClick(pins, kGrid, c.click);
        EXPECT_EQ(hits.Grid, c.grid);
        EXPECT_EQ(hits.Singles, c.singles);
        const PinResults before = Pins();
        for (size_t i = 1; i <= 2; ++i)
            for (size_t j = 1; j <= 2; ++j) {
                const bool hit = std::find(c.grid.begin(), c.grid.end(), std::pair{int(i), int(j)}) != c.grid.end();
                EXPECT_EQ(pins.Pins.State[i][j], hit ? kNoPin : before.Pins.State[i][j]) << i << j;
            }
        EXPECT_EQ(pins.Singles.State[1], c.singles.empty() ? 1 : 0);
        // A deleted single pin keeps its place in the list.
        EXPECT_EQ(pins.Singles.SinglePinCount, 1);
    }
}

// Outside the grid in use nothing is hit, whatever the cells hold.
TEST(PinsByMouse, OnlyTheGridInUseCounts)
{
    PinResults pins = Pins();
    EXPECT_FALSE(PinsAtClick(pins, {1, 1}, Click(116, 80)).Any());  // [1][2] lies in column 2
    EXPECT_TRUE(PinsAtClick(pins, {1, 2}, Click(116, 80)).Any());
}

TEST(PinsByMouse, AddAppendsASinglePinAtTheClickUnrounded)
{
    PinResults pins = Pins();
    EXPECT_EQ(AddSinglePinAtClick(pins.Singles, Click(101, 51)), PinAddition::Added);
    EXPECT_EQ(pins.Singles.SinglePinCount, 2);
    EXPECT_FLOAT_EQ(pins.Singles.X[2], 50.5f);
    EXPECT_FLOAT_EQ(pins.Singles.Y[2], 25.5f);
    EXPECT_EQ(pins.Singles.State[2], 1);
    // Deleted again, it stays in the list; the next one comes after it.
    DeletePinsAtClick(pins, kGrid, Click(101, 51));
    EXPECT_EQ(pins.Singles.State[2], 0);
    EXPECT_EQ(AddSinglePinAtClick(pins.Singles, Click(300, 300)), PinAddition::Added);
    EXPECT_EQ(pins.Singles.SinglePinCount, 3);
    EXPECT_FLOAT_EQ(pins.Singles.X[3], 150);

    // Before any drawing there is no scale to take the click back.
    EXPECT_EQ(AddSinglePinAtClick(pins.Singles, {10, 10, 0, 1}), PinAddition::NoDrawing);
    EXPECT_EQ(pins.Singles.SinglePinCount, 3);
}

// The list takes 51 single pins: the 52nd is refused and nothing is
// written past the 51st.
TEST(PinsByMouse, AFiftySecondSinglePinIsRefused)
{
    PinResults pins;
    pins.Singles.SinglePinCount = 50;
    EXPECT_EQ(AddSinglePinAtClick(pins.Singles, Click(20, 20)), PinAddition::Added);
    EXPECT_EQ(pins.Singles.SinglePinCount, 51);
    EXPECT_EQ(AddSinglePinAtClick(pins.Singles, Click(40, 40)), PinAddition::ListFull);
    EXPECT_EQ(pins.Singles.SinglePinCount, 51);
    EXPECT_EQ(pins.Singles.State[52], 0);
    EXPECT_EQ(pins.Singles.X[52], 0.0f);
    // A list the layout filled to 52 takes none either.
    pins.Singles.SinglePinCount = 52;
    EXPECT_EQ(AddSinglePinAtClick(pins.Singles, Click(40, 40)), PinAddition::ListFull);
}

// The pin popup offers what can act: nothing while locked, no single-pin
// clicks on an imported element, deleting only with pins, adding only
// with room.
TEST(PinsByMouse, PopupItemsEnabledWhereTheyAct)
{
    struct Case {
        const char* name;
        bool pins;
        int singles, locked, imported;
        bool deleteSingle, addSingle, deleteAll, layOut;
    };
    const Case cases[] = {
        {"no pins", false, 0, 0, 0, false, true, false, true},
        {"pins", true, 1, 0, 0, true, true, true, true},
        {"51 single pins", true, 51, 0, 0, true, false, true, true},
        {"locked", true, 1, 1, 0, false, false, false, false},
        {"imported element", true, 1, 0, 1, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_unique<DesignState>();
        s->Input.PinGridSize = kGrid;
        if (c.pins)
            static_cast<PinResults&>(s->Results) = Pins();
        s->Results.Singles.SinglePinCount = c.singles;
        s->View.InputLocked = c.locked;
        s->View.CadImportState[0] = c.imported;
        const PinMenuState m = PinMenuFor(*s);
        EXPECT_EQ(m.DeleteSingleEnabled, c.deleteSingle);
        EXPECT_EQ(m.AddSingleEnabled, c.addSingle);
        EXPECT_EQ(m.DeleteAllEnabled, c.deleteAll);
        EXPECT_EQ(m.LayOutAllEnabled, c.layOut);
    }
}

}  // namespace
