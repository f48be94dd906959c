/*
 * Types text into numbered edit fields and checks what lands in the opening records. A rectangle,
 * arc or polygon typed past the edge is moved or cut short to fit the panel, while a full circle
 * may stay outside. Every test starts from a new panel, fills in openings, commits text through
 * the fixture's helper and reads the same state back. The limits come from derived geometry, so a
 * changed panel has to be reshaped before text is committed.
 */
#include "input/opening_edit_commit.h"

#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "input/opening_test_panel.h"
#include "model/length_units.h"
#include "texts/input_texts.h"

#include <gtest/gtest.h>

namespace {

class OpeningEditCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separator is held outside the fixture, so TearDown has to take the dot back or it
        // would reach later tests.
        SetDecimalSeparator(QLatin1Char('.'));
        s = NewPanel();  // 600 x 300 cm, level edges
    }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    EditCommit Type(int edit, const QString& text)
    {
        return CommitOpeningEditText(s.Input, s.Derived, FieldOfNumber(edit), text, prompts, texts);
    }
    void Reshape() { UpdateSketchGeometry(s.Input, s.Derived); }
    RectOpening& Rect(int i) { return s.Input.RectOpenings[size_t(i)]; }

    DesignState s;
    RecordingPrompts prompts;
    InputTexts texts = InputTextsFor(2);
};

// Opening 1 owns Edit28 (y), Edit29 (x), Edit30 (height), Edit31 (length).
TEST_F(OpeningEditCommit, RectangleStaysInsideThePanel)
{
    struct Case {
        int edit;
        const char* text;
        float RectOpening::*field;
        float expected;
    };
    // For x and y the position gives way, for length and height the size does: from x = 100 a
    // length of 1000 is cut to 600 - 100 = 500, and from y = 50 a height of 400 to 300 - 50 = 250.
    // Text that is no number leaves the old height of 60.
    const Case cases[] = {
        {28, "-10", &RectOpening::Y, 0},         {28, "280", &RectOpening::Y, 240},  // top 300 less the height 60
        {29, "-20", &RectOpening::X, 0},         {29, "560", &RectOpening::X, 520},  // right end 600 less the length 80
        {31, "1000", &RectOpening::Length, 500}, {31, "-3", &RectOpening::Length, 0},
        {30, "-3", &RectOpening::Height, 0},     {30, "400", &RectOpening::Height, 250},
        {30, "x", &RectOpening::Height, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Edit") + std::to_string(c.edit) + " " + c.text);
        // Edit28 to Edit31 address opening 1, so each case needs an empty panel; otherwise AddRect
        // would fill slot 2 and the checks would read a record already edited.
        s = NewPanel();
        AddRect(s, 100, 50, 80, 60);
        Type(c.edit, QString::fromLatin1(c.text));
        EXPECT_FLOAT_EQ(Rect(1).*c.field, c.expected);
    }
}

TEST_F(OpeningEditCommit, ANumberChangedToKeepTheOpeningInsideIsReported)
{
    struct Case {
        int edit;
        const char* text;
        bool moved;
        float typedCm;
    };
    // Opening 100, 50, 80 x 60 in the 600 x 300 panel.
    const Case cases[] = {
        {29, "560", true, 560},   {29, "700", true, 700}, {28, "-10", true, -10},
        {31, "1000", true, 1000}, {29, "520", false, 0},  {30, "x", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Edit") + std::to_string(c.edit) + " " + c.text);
        s = NewPanel();
        AddRect(s, 100, 50, 80, 60);
        const EditCommit r = Type(c.edit, QString::fromLatin1(c.text));
        // 520 + 80 ends exactly at 600, so nothing moves; unreadable text is not reported as a
        // move either.
        EXPECT_EQ(r.Moved, c.moved);
        if (c.moved)
            EXPECT_FLOAT_EQ(r.TypedCm, c.typedCm);
    }
}

TEST_F(OpeningEditCommit, ExtentCoversTheLongerLoadBearingLayer)
{
    s.Input.VsOffsetLeft = -5;  // load-bearing layer 5 cm longer on the left
    Reshape();
    AddRect(s, 100, 50, 80, 60);
    Type(29, "-20");
    EXPECT_FLOAT_EQ(Rect(1).X, -5);

    // An opening higher than the panel ends flush with its top.
    AddRect(s, 100, 50, 80, 400);
    // Edit32 is the y of opening 2. The limit at the top wins over the one at the bottom: 300 -
    // 400 = -100.
    Type(32, "10");
    EXPECT_FLOAT_EQ(Rect(2).Y, -100);
}

TEST_F(OpeningEditCommit, StarHidesTheFieldOfItsOpening)
{
    for (int i = 0; i < 3; ++i)
        AddRect(s, 100, 50, 80, 60);
    Type(39, "*");  // length of opening 3
    // The commit is given no view state, so hiding is a separate call; the star itself leaves the
    // stored length of 80 alone.
    HideOpeningField(s.View, FieldOfNumber(39));
    EXPECT_FLOAT_EQ(s.View.RectOpeningMarks[3][3], 0.0f);
    EXPECT_FLOAT_EQ(Rect(3).Length, 80);
    EXPECT_FLOAT_EQ(s.View.RectOpeningMarks[3][0], 1.0f);
    EXPECT_FLOAT_EQ(s.View.RectOpeningMarks[2][3], 1.0f);
}

TEST_F(OpeningEditCommit, ArcIsMovedInsideFullCircleIsLeftToTheCut)
{
    const int arc = AddCircle(s, 100, 150, 40);
    s.Input.RoundOpenings[size_t(arc)].FullCircle = 0;
    s.Input.RoundOpenings[size_t(arc)].EndAngle = 180;
    Type(72, "-50");
    EXPECT_FLOAT_EQ(s.Input.RoundOpenings[1].X, 20);

    // An upper half circle reaching over the top: the centre comes down by the overshoot.
    Type(71, "290");
    EXPECT_NEAR(s.Input.RoundOpenings[1].Y, 280, 1e-3);
    // Its diameter shrinks to fit below the top instead.
    Type(73, "100");
    EXPECT_NEAR(s.Input.RoundOpenings[1].Diameter, 40, 1e-3);

    const int full = AddCircle(s, 100, 150, 40);
    // Edit75 is the x of the second circle, which then spans -70 to -30 and is kept there, wholly
    // left of the panel.
    Type(75, "-50");
    EXPECT_FLOAT_EQ(s.Input.RoundOpenings[size_t(full)].X, -50);
}

TEST_F(OpeningEditCommit, PolygonIsMovedInside)
{
    PolygonOpening& p = s.Input.PolyOpenings[1];
    s.Input.PolyOpeningCount = 1;
    p.X = 100;
    p.Y = 100;
    p.VertexCount = 3;
    // Index 0 is unused. The vertices are offsets from X and Y, here (-10, 0), (10, 0) and (0,
    // 20), so X may run from 10 to 590 and Y from 0 to 280.
    p.VertexX = {0, -10, 10, 0};
    p.VertexY = {0, 0, 0, 20};
    Type(102, "5");  // a vertex at x = -5
    EXPECT_FLOAT_EQ(p.X, 10);
    Type(102, "595");
    EXPECT_FLOAT_EQ(p.X, 590);
    Type(101, "290");  // apex at 310 above the top 300
    EXPECT_FLOAT_EQ(p.Y, 280);
    Type(101, "-3");
    EXPECT_FLOAT_EQ(p.Y, 0);
}

TEST_F(OpeningEditCommit, MillimetresGiveTheSameOpening)
{
    AddRect(s, 100, 50, 80, 60);
    DesignState mm = s;
    ChangeLengthUnit(mm.Input, int(LengthUnitCode::Mm));
    struct Step {
        int edit;
        const char* cm;
        const char* mm;
    };
    const Step steps[] = {{29, "120", "1200"}, {28, "35", "350"}, {31, "90", "900"}, {30, "70", "700"}};
    for (const Step& step : steps) {
        Type(step.edit, QString::fromLatin1(step.cm));
        CommitOpeningEditText(mm.Input, mm.Derived, FieldOfNumber(step.edit), QString::fromLatin1(step.mm), prompts,
                              texts);
    }
    const RectOpening& a = Rect(1);
    const RectOpening& b = mm.Input.RectOpenings[1];
    EXPECT_FLOAT_EQ(a.X, 120);
    EXPECT_FLOAT_EQ(a.Y, 35);
    // Only the typed text is in millimetres; the record stays in centimetres, so 1200 is stored as
    // 120.
    EXPECT_FLOAT_EQ(b.X, a.X);
    EXPECT_FLOAT_EQ(b.Y, a.Y);
    EXPECT_FLOAT_EQ(b.Length, a.Length);
    EXPECT_FLOAT_EQ(b.Height, a.Height);
}

}  // namespace
