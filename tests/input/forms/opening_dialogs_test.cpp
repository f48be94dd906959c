/*
 * Follows an opening from the count dialog to its stored record. A count is clamped, the openings
 * are laid out, a proposal fills an entry from the state, typed fields change that entry, and
 * accepting writes it back. OpeningDialogMode ties the steps together: it decides whether a
 * proposal shows a new, a laid-out or a selected opening, and whether accepting adds a record or
 * replaces one. Accepting or cancelling puts the mode back to adding, so a further correction has
 * to set it again.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "input/entry/number_input.h"
#include "input/forms/opening_dialogs.h"
#include "input/opening_test_panel.h"
#include "model/length_units.h"

#include <gtest/gtest.h>

namespace {

// Holds a new panel and the prompts that the parsers write to. The decimal separator is set
// outside the fixture, so TearDown has to hand it back; otherwise later tests in the same process
// would keep the point.
class OpeningDialogs : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(QChar('.')); }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    ParsedNumber Typed(const QString& text) { return ParseEditInput(text, prompts, InputTextsFor(1)); }
    ParsedInteger TypedCount(const QString& text) { return FilterIntegerInput(text, prompts, InputTextsFor(1)); }

    DesignState s = NewPanel();
    RecordingPrompts prompts;
};

}  // namespace

TEST_F(OpeningDialogs, CountIsClampedToOneToTenAndNoNumberKeepsTheLast)
{
    // The previous count matters only when the text holds no number: "" keeps 4 and "-" keeps 2.
    // "-5" is a number, so it is clamped to 1 and the previous 3 is ignored.
    const struct {
        const char* text;
        int previous;
        int count;
    } cases[] = {
        {"0", 1, 1}, {"-5", 3, 1}, {"12", 1, 10}, {"10", 1, 10}, {"3", 1, 3}, {"", 4, 4}, {"-", 2, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcceptOpeningCount(TypedCount(QString::fromLatin1(c.text)), c.previous), c.count) << c.text;
    // Details are offered for a single opening but not for three.
    EXPECT_TRUE(OpeningDetailsOffered(1));
    EXPECT_FALSE(OpeningDetailsOffered(3));
}

TEST_F(OpeningDialogs, CountOkLaysOutTheKindAndNeverHoldsMoreThanTen)
{
    s.View.ShowDimensionEdits = 0;
    // 600 x 300 panel: m = 300, two rectangles w = trunc(300 / 4) = 75.
    ApplyOpeningCount(s, 1, 2, OpeningLayer::FacingOnly);
    EXPECT_EQ(s.Input.RectOpeningCount, 2);
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[2].Length, 75);
    EXPECT_EQ(s.Input.RectOpenings[2].Layer, OpeningLayer::FacingOnly);
    EXPECT_EQ(s.View.ShowDimensionEdits, 1);

    // A count beyond the lists is held at ten.
    SetOpeningCount(s.Input, 2, 12);
    EXPECT_EQ(s.Input.RoundOpeningCount, 10);
}

TEST_F(OpeningDialogs, DetailsForOneRectangleProposesTheRectangleTheSketchShows)
{
    // The round opening is there to show that preparing one kind also hides the dimension edits of
    // the others.
    AddCircle(s, 300, 150, 50);
    ASSERT_TRUE(PrepareOpeningDetails(s, 1, 1, OpeningLayer::BearingOnly));
    EXPECT_EQ(s.View.OpeningDialogMode, kOpeningDialogAfterCount);
    // Every opening hides its dimension edits while the dialog is open.
    EXPECT_EQ(s.View.RoundOpeningMarks[1][0], 0.0f);
    EXPECT_EQ(s.View.RectOpeningMarks[1][0], 0.0f);
    // A count of 0 leaves nothing to detail and is refused. The rectangle laid out before stays,
    // since the next proposal still shows it.
    EXPECT_FALSE(PrepareOpeningDetails(s, 1, 0, OpeningLayer::Both));

    // The default layout of one rectangle in the 600 x 300 panel: m = 300,
    // w = trunc(300 / 2) = 150 long at x = trunc(150 - 75) = 75, y and
    // height trunc(300 / 3) = 100.
    RectOpeningEntry e = ProposeRectOpening(s, OpeningLayer::Both);
    EXPECT_EQ(RectFieldText(e, RectEntryField::X, s.Input), "75.00");
    EXPECT_EQ(RectFieldText(e, RectEntryField::Y, s.Input), "100.00");
    EXPECT_EQ(RectFieldText(e, RectEntryField::Length, s.Input), "150.00");
    EXPECT_EQ(RectFieldText(e, RectEntryField::Height, s.Input), "100.00");
    EXPECT_EQ(e.Layer, OpeningLayer::BearingOnly);  // the layer it was laid out in

    s.View.ShowDimensionEdits = 0;
    e.X = 0;
    e.Length = 101;
    // Accepting replaces the laid-out rectangle and does not append to it, which is why the count
    // below is still 1.
    EXPECT_TRUE(AcceptRectOpeningDialog(s, e));
    const RectOpening& r = s.Input.RectOpenings[1];
    EXPECT_EQ(s.Input.RectOpeningCount, 1);
    EXPECT_FLOAT_EQ(r.X, 0);
    EXPECT_FLOAT_EQ(r.Length, 101);
    EXPECT_EQ(r.Layer, OpeningLayer::BearingOnly);
    // Its dimension edits are back, as are those of the round opening.
    EXPECT_EQ(s.View.RectOpeningMarks[1], (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(s.View.RoundOpeningMarks[1][0], 1.0f);
    EXPECT_EQ(s.View.OpeningDialogMode, kOpeningDialogAdd);
}

TEST_F(OpeningDialogs, NewRectangleIsOneHundredOneInTheDisplayUnit)
{
    ChangeLengthUnit(s.Input, int(LengthUnitCode::Mm));
    // The number is fixed and the unit gives it its size: 101 is 101 cm in a centimetre panel but
    // 10.1 cm here. Entries always hold centimetres, and the conversion happens in the field text.
    const RectOpeningEntry e = ProposeRectOpening(s, OpeningLayer::Both);
    EXPECT_FLOAT_EQ(e.Length, 10.1f);  // 101 mm
    EXPECT_EQ(RectFieldText(e, RectEntryField::Length, s.Input), "101.0");
}

TEST_F(OpeningDialogs, RoundOpeningAfterDetailsInMmShowsTheTemplate)
{
    ChangeLengthUnit(s.Input, int(LengthUnitCode::Mm));
    ASSERT_TRUE(PrepareOpeningDetails(s, 2, 1, OpeningLayer::Both));
    const RoundOpeningEntry e = ProposeRoundOpening(s, OpeningLayer::Both);
    // The template of 100 cm, in mm.
    EXPECT_EQ(RoundFieldText(e, RoundEntryField::Diameter, s.Input), "1000.0");
    // Angles pass through unscaled: 360 stays 360 in mm, while the 100 cm diameter reads 1000.
    EXPECT_EQ(RoundFieldText(e, RoundEntryField::StartAngle, s.Input), "0.0");
    EXPECT_EQ(RoundFieldText(e, RoundEntryField::EndAngle, s.Input), "360.0");
    EXPECT_EQ(RoundFieldText(e, RoundEntryField::X, s.Input), "0.0");
}

TEST_F(OpeningDialogs, FullCircleFlagFollowsTheAngles)
{
    // The span decides, not the end values: -90 to 270 covers 360 degrees and is a full circle,
    // while 10 to 360 covers 350 and is not.
    const struct {
        float start, end;
        int flag;
    } cases[] = {{0, 360, 1}, {90, 270, 0}, {-90, 270, 1}, {10, 360, 0}};
    for (const auto& c : cases) {
        // A fresh panel for each case keeps the expected count at 2: the circle added here and the
        // one accepted below.
        DesignState t = NewPanel();
        AddCircle(t, 300, 150, 50);
        RoundOpeningEntry e = ProposeRoundOpening(t, OpeningLayer::Both);  // add mode
        // A new round opening is proposed at x = 0, so the case gives it a place inside the panel.
        e.X = 200;
        e.Y = 150;
        e.StartAngle = c.start;
        e.EndAngle = c.end;
        ASSERT_TRUE(AcceptRoundOpeningDialog(t, e));
        EXPECT_EQ(t.Input.RoundOpeningCount, 2);
        EXPECT_EQ(t.Input.RoundOpenings[2].FullCircle, c.flag) << c.start << " " << c.end;
        EXPECT_EQ(RoundOpeningFullCircleFlag(c.start, c.end), c.flag);
    }
}

TEST_F(OpeningDialogs, AddingTakesTheLastRoundOpeningsSizeAndRefusesAnEleventh)
{
    const int last = AddCircle(s, 300, 150, 50);
    // The geometry pass leaves a clipped full circle with its cut angles;
    // the user entered the whole circle.
    s.Input.RoundOpenings[size_t(last)].StartAngle = 30;
    s.Input.RoundOpenings[size_t(last)].EndAngle = 150;
    const RoundOpeningEntry e = ProposeRoundOpening(s, OpeningLayer::FacingOnly);
    EXPECT_FLOAT_EQ(e.Diameter, 50);
    EXPECT_FLOAT_EQ(e.StartAngle, 0);
    EXPECT_FLOAT_EQ(e.EndAngle, 360);
    EXPECT_FLOAT_EQ(e.X, 0);
    EXPECT_EQ(e.Layer, OpeningLayer::FacingOnly);

    // Nine more circles bring the list to its limit of ten.
    for (int i = 2; i <= 10; ++i)
        AddCircle(s, 300, 150, 10);
    // The entry was proposed while there was still room, so accepting has to check the count
    // itself. A refusal leaves all ten openings in place.
    EXPECT_FALSE(AcceptRoundOpeningDialog(s, e));
    EXPECT_EQ(s.Input.RoundOpeningCount, 10);
}

TEST_F(OpeningDialogs, CorrectingWithoutChangesKeepsTheOpening)
{
    AddRect(s, 120.5f, 40.25f, 80, 60, OpeningLayer::FacingOnly);
    const int i = AddCircle(s, 300, 150, 50);
    s.Input.RoundOpenings[size_t(i)].StartAngle = 45;  // an arc the user gave
    s.Input.RoundOpenings[size_t(i)].EndAngle = 135;
    s.Input.RoundOpenings[size_t(i)].FullCircle = 0;
    s.View.OpeningDialogMode = kOpeningDialogCorrect;
    s.View.RectOpeningSelected = 1;
    s.View.RoundOpeningSelected = i;

    // A copy is needed here, because accepting overwrites the record in place.
    const RectOpening before = s.Input.RectOpenings[1];
    ASSERT_TRUE(AcceptRectOpeningDialog(s, ProposeRectOpening(s, OpeningLayer::Both)));
    const RectOpening& r = s.Input.RectOpenings[1];
    EXPECT_FLOAT_EQ(r.X, before.X);
    EXPECT_FLOAT_EQ(r.Y, before.Y);
    EXPECT_EQ(r.Layer, OpeningLayer::FacingOnly);
    EXPECT_EQ(s.Input.RectOpeningCount, 1);

    // The first accept has put the mode back to adding. Left like that, the round opening would be
    // added as a second one and the count below would be 2.
    s.View.OpeningDialogMode = kOpeningDialogCorrect;
    ASSERT_TRUE(AcceptRoundOpeningDialog(s, ProposeRoundOpening(s, OpeningLayer::Both)));
    const RoundOpening& o = s.Input.RoundOpenings[size_t(i)];
    EXPECT_FLOAT_EQ(o.StartAngle, 45);
    EXPECT_FLOAT_EQ(o.EndAngle, 135);
    EXPECT_EQ(o.FullCircle, 0);
    EXPECT_EQ(s.Input.RoundOpeningCount, 1);
}

// In inch the edits show 47.44 for 120.5 cm (120.4976 read back): OK
// without a change keeps every length exactly; a typed one is stored as
// its edit shows it.
TEST_F(OpeningDialogs, CorrectingInInchKeepsWhatWasNotTyped)
{
    ChangeLengthUnit(s.Input, int(LengthUnitCode::Inch));
    AddRect(s, 120.5f, 40.25f, 80, 60, OpeningLayer::Both);
    // Neither 300.3 nor 50.5 cm survives two decimals in inch: 300.3 shows as 118.23, which reads
    // back as 300.3042. A value that went through its text would therefore be noticed.
    const int i = AddCircle(s, 300.3f, 150, 50.5f);
    s.View.OpeningDialogMode = kOpeningDialogCorrect;
    s.View.RectOpeningSelected = 1;
    s.View.RoundOpeningSelected = i;
    RectOpeningEntry rect = ProposeRectOpening(s, OpeningLayer::Both);
    // Only the height is typed. The formula gives 33.3333, the edit shows 33.33, and the stored
    // height is 33.33 * 2.54 = 84.6582 cm.
    EnterRectField(rect, RectEntryField::Height, Typed(QStringLiteral("=100/3")), s.Input);
    ASSERT_TRUE(AcceptRectOpeningDialog(s, rect));
    const RectOpening& r = s.Input.RectOpenings[1];
    // These comparisons are exact on purpose, since a tolerance could hide a length that was
    // converted to inch and back.
    EXPECT_EQ(r.X, 120.5f);
    EXPECT_EQ(r.Y, 40.25f);
    EXPECT_EQ(r.Length, 80.0f);
    EXPECT_FLOAT_EQ(r.Height, 33.33f * 2.54f);  // 33.333 inch as shown
    s.View.OpeningDialogMode = kOpeningDialogCorrect;
    ASSERT_TRUE(AcceptRoundOpeningDialog(s, ProposeRoundOpening(s, OpeningLayer::Both)));
    EXPECT_EQ(s.Input.RoundOpenings[size_t(i)].X, 300.3f);
    EXPECT_EQ(s.Input.RoundOpenings[size_t(i)].Diameter, 50.5f);
}

TEST_F(OpeningDialogs, InvalidEntryKeepsThePreviousValue)
{
    RectOpeningEntry e = ProposeRectOpening(s, OpeningLayer::Both);
    // The entry starts at the proposed 101 cm. Text that is no number leaves it there, while the
    // formula after it is computed and stored as 80.
    EnterRectField(e, RectEntryField::Length, Typed(QStringLiteral("abc")), s.Input);
    EXPECT_FLOAT_EQ(e.Length, 101);
    EnterRectField(e, RectEntryField::Length, Typed(QStringLiteral("=2*40")), s.Input);
    EXPECT_FLOAT_EQ(e.Length, 80);
    // Angles are no lengths: the unit does not scale them.
    ChangeLengthUnit(s.Input, int(LengthUnitCode::Mm));
    RoundOpeningEntry c;
    EnterRoundField(c, RoundEntryField::EndAngle, Typed(QStringLiteral("270")), s.Input);
    // A diameter is a length, so 250 typed in mm becomes 25 cm, unlike the angle before it.
    EnterRoundField(c, RoundEntryField::Diameter, Typed(QStringLiteral("250")), s.Input);
    EXPECT_FLOAT_EQ(c.EndAngle, 270);
    EXPECT_FLOAT_EQ(c.Diameter, 25);
}

TEST_F(OpeningDialogs, CancelChangesNoOpeningAndIsNoted)
{
    AddRect(s, 10, 10, 50, 50);
    // The marks and the edits are switched off first, so finding them on again proves that
    // cancelling restores them.
    s.View.RectOpeningMarks[1].fill(0);
    s.View.ShowDimensionEdits = 0;
    const RectOpening before = s.Input.RectOpenings[1];
    // The rectangle was added by the user, so it must survive this call although it is of the kind
    // being taken back.
    TakeBackLaidOutOpenings(s, 1);  // none laid out: nothing to take back
    CancelRectOpeningDialog(s.View, s.Input);
    EXPECT_EQ(s.Input.RectOpeningCount, 1);
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].X, before.X);
    EXPECT_EQ(s.View.RectOpeningMarks[1][2], 1.0f);
    EXPECT_EQ(s.View.OpeningDialogCancelled, 1);
    EXPECT_EQ(s.View.ShowDimensionEdits, 1);
}

TEST_F(OpeningDialogs, CancelAfterDetailsTakesTheLaidOutRectangleBack)
{
    AddCircle(s, 300, 150, 50);
    ASSERT_TRUE(PrepareOpeningDetails(s, 1, 1, OpeningLayer::Both));
    ASSERT_EQ(s.Input.RectOpeningCount, 1);
    // This call removes the laid-out rectangle. Cancelling alone leaves the openings as they are,
    // as the test above shows, so both steps are needed.
    TakeBackLaidOutOpenings(s, 1);
    CancelRectOpeningDialog(s.View, s.Input);
    EXPECT_EQ(s.Input.RectOpeningCount, 0);
    // The slot is cleared as well as the count, so no old size is left behind in it.
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].Length, 0);
    // The other kinds keep their openings and show their dimension edits again.
    EXPECT_EQ(s.Input.RoundOpeningCount, 1);
    EXPECT_EQ(s.View.RoundOpeningMarks[1][0], 1.0f);
    EXPECT_EQ(s.View.OpeningDialogCancelled, 1);
    EXPECT_EQ(s.View.OpeningDialogMode, kOpeningDialogAdd);
}

TEST_F(OpeningDialogs, ResetKeepsTheRoundTemplate)
{
    AddCircle(s, 300, 150, 50);
    // Both is the default layer, so another one is set first to make the reset visible.
    s.Input.RoundOpenings[1].Layer = OpeningLayer::BearingOnly;
    ResetOpeningRecords(s.Input, s.Derived, s.View, 2);
    EXPECT_FLOAT_EQ(s.Input.RoundOpenings[1].Diameter, 0);
    EXPECT_EQ(s.Input.RoundOpenings[1].Layer, OpeningLayer::Both);
    // Slot 0 is no opening but the template for new ones. Clearing it along with the rest would
    // take away the 100 cm that a first round opening is proposed with.
    EXPECT_FLOAT_EQ(s.Input.RoundOpenings[0].Diameter, 100);
}
