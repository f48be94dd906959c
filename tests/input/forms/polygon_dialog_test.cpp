/*
 * Drives the polygon dialog through its session object, without a window. The session holds the
 * reference point, the layer and the table as text; the state receives a polygon only when the
 * session is accepted or stored for a further opening. The order is begin, edit, then accept or
 * cancel, then finish. The count of openings changes on the way, since a new opening takes its
 * slot before it has any points, so each way out must leave the right count behind.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "input/forms/polygon_dialog.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "model/message_catalogue.h"

#include <gtest/gtest.h>

namespace {

using Mode = OpeningDialogMode;

// Supplies a centimetre state, a fixed decimal point and builders for polygons and tables. The
// separator outlives a test, so TearDown resets it for whatever runs next.
class PolygonDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        ChangeLengthUnit(s.Input, int(LengthUnitCode::Cm));
    }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    // Opening i: reference (x, y) and a triangle of `n` - 2 extra points.
    void AddPolygon(float x, float y, int n = 3)
    {
        // Openings and vertices are both numbered from 1, so the count is raised first and then
        // serves as the index.
        const int i = ++s.Input.PolyOpeningCount;
        PolygonOpening& o = s.Input.PolyOpenings[size_t(i)];
        o.X = x;
        o.Y = y;
        o.VertexCount = n;
        for (int k = 1; k <= n; ++k) {
            // Each X is ten times its vertex number, so a stored value tells which vertex it came
            // from: 30 is the third.
            o.VertexX[size_t(k)] = float(10 * k);
            o.VertexY[size_t(k)] = float(k % 2);
        }
    }

    PolygonDialogSession Begin(Mode mode)
    {
        auto session = BeginPolygonDialog(s, mode, OpeningLayer::Both);
        // An ASSERT cannot be used in a function that returns a value, so a failed begin is
        // recorded here and the test goes on with an empty session.
        EXPECT_TRUE(session.has_value());
        return session.value_or(PolygonDialogSession{});
    }

    static void Fill(PolygonDialogSession& session, int points)
    {
        // Starts from seven empty rows, fills the first ones and adds rows beyond seven. The
        // second point lies at y = 20 and the others at 0, so three points form a real triangle:
        // (0,0), (10,20), (20,0).
        session.Rows.assign(7, {});
        for (int k = 0; k < points; ++k) {
            if (k >= int(session.Rows.size()))
                session.Rows.emplace_back();
            session.Rows[size_t(k)] = {QString::number(k * 10), QString::number(k == 1 ? 20 : 0)};
        }
    }

    // Counts the rows with both cells filled. The table may hold empty rows too, so its size alone
    // says nothing about the number of points.
    static int Complete(const PolygonDialogSession& session)
    {
        int n = 0;
        for (const PolygonTableRow& r : session.Rows)
            n += r.Complete() ? 1 : 0;
        return n;
    }

    DesignState s;
    RecordingPrompts prompts;
};

// How each way out of the dialog leaves the count, from two openings.
TEST_F(PolygonDialog, CountsAfterOkCancelNewAndCopy)
{
    enum Action { kOk3, kOk2, kCancel, kNewThenCancel, kCopyThenOk };
    struct Case {
        Mode mode;
        Action action;
        int count;
    };
    // The table starts from two openings. Storing one and cancelling the next leaves 3; copying
    // and then accepting stores two and gives 4. After the count dialog both openings count as
    // laid out, so cancelling or giving too few points removes them and leaves 0.
    const Case cases[] = {
        {Mode::Add, kOk3, 3},        {Mode::Add, kOk2, 2},  // two points store nothing
        {Mode::Add, kCancel, 2},     {Mode::Add, kNewThenCancel, 3}, {Mode::Add, kCopyThenOk, 4},
        {Mode::Correct, kOk2, 2},    {Mode::Correct, kCancel, 2},    {Mode::AfterCount, kCancel, 0},
        {Mode::AfterCount, kOk2, 0}, {Mode::AfterCount, kOk3, 2},
    };
    for (const Case& c : cases) {
        // The fresh state also loses the unit that SetUp chose, so it has to be set again before
        // any polygon is added.
        s = DesignState{};
        ChangeLengthUnit(s.Input, int(LengthUnitCode::Cm));
        AddPolygon(100, 100);
        AddPolygon(200, 100);
        s.View.PolyOpeningSelected = 1;
        PolygonDialogSession session = Begin(c.mode);
        switch (c.action) {
        case kOk3:
        case kOk2:
            Fill(session, c.action == kOk3 ? 3 : 2);
            // Accepting two points still reports Done: the dialog closes and just stores nothing.
            // Starting a further opening with two points is refused instead, as a later test
            // shows.
            EXPECT_EQ(AcceptPolygonDialog(session, s, s.Input).Outcome, PolygonEditOutcome::Done);
            break;
        case kCancel: CancelPolygonDialog(session, s); break;
        case kNewThenCancel:
            Fill(session, 3);
            EXPECT_EQ(StoreAndStartNewOpening(session, s, s.Input).Outcome, PolygonEditOutcome::Done);
            CancelPolygonDialog(session, s);
            break;
        case kCopyThenOk:
            Fill(session, 4);
            EXPECT_EQ(StoreAndCopyOpening(session, s, s.Input).Outcome, PolygonEditOutcome::Done);
            EXPECT_EQ(Complete(session), 4);  // the table stays for the next opening
            EXPECT_EQ(AcceptPolygonDialog(session, s, s.Input).Outcome, PolygonEditOutcome::Done);
            // The copied opening went to slot 3, so the accepted one, with the same four points,
            // is number 4.
            EXPECT_EQ(s.Input.PolyOpenings[4].VertexCount, 4);
            break;
        }
        // Accepting and cancelling both end here, and the flags are read only afterwards.
        FinishPolygonDialog(s.View, s.Input);
        EXPECT_EQ(s.Input.PolyOpeningCount, c.count) << int(c.mode) << " " << c.action;
        // Cancelling is noted even when an opening was stored earlier in the same dialog.
        EXPECT_EQ(s.View.OpeningDialogCancelled, c.action == kCancel || c.action == kNewThenCancel ? 1 : 0);
        EXPECT_EQ(s.View.OpeningDialogMode, 0);
        // Correcting with too few points keeps the old polygon.
        if (c.mode == Mode::Correct) {
            EXPECT_EQ(s.Input.PolyOpenings[1].VertexX[3], 30);
        }
    }
}

TEST_F(PolygonDialog, CorrectStoresTableReferenceAndLayer)
{
    // The longer polygon comes first, so points left over from it would show up in the table of
    // the shorter one.
    AddPolygon(100, 100, 8);
    AddPolygon(50, 60, 6);
    s.View.PolyOpeningSelected = 2;
    PolygonDialogSession session = Begin(Mode::Correct);
    // The opening of 6 shows exactly its 6 points, after one of 8.
    EXPECT_EQ(Complete(session), 6);
    // Six points and one empty row for typing on. Rows count from 0, so Rows[2] is the third
    // vertex.
    EXPECT_EQ(session.Rows.size(), 7u);
    EXPECT_EQ(session.Rows[2].X, QStringLiteral("30.00"));
    session.Layer = OpeningLayer::BearingOnly;
    // A negative reference does not get through: the field still reads 50.00. Text that is no
    // number keeps the former 60.00.
    EXPECT_EQ(CommitReferenceText(session, 0, QStringLiteral("-50"), s.Input, prompts, 2), QStringLiteral("50.00"));
    EXPECT_EQ(CommitReferenceText(session, 1, QStringLiteral("abc"), s.Input, prompts, 2), QStringLiteral("60.00"));
    // Six rows were complete, so clearing one leaves five vertices.
    session.Rows[5] = {};  // an empty row is no vertex
    ASSERT_EQ(AcceptPolygonDialog(session, s, s.Input).Outcome, PolygonEditOutcome::Done);
    const PolygonOpening& o = s.Input.PolyOpenings[2];
    EXPECT_EQ(o.X, 50);
    EXPECT_EQ(o.Y, 60);
    EXPECT_EQ(o.VertexCount, 5);
    EXPECT_EQ(o.Layer, OpeningLayer::BearingOnly);
    EXPECT_EQ(s.Input.PolyOpeningCount, 2);
}

// In inch a cell shows 3.94 for 10 cm (10.0076 read back): OK without a
// change keeps the points and the reference exactly; a typed cell is read.
TEST_F(PolygonDialog, CorrectingInInchKeepsWhatWasNotTyped)
{
    ChangeLengthUnit(s.Input, int(LengthUnitCode::Inch));
    // 100.5 cm shows as 39.57 inch, which reads back as 100.5078. The exact comparison further
    // down fails if the reference is ever taken from its own text.
    AddPolygon(100, 100.5f, 4);
    s.View.PolyOpeningSelected = 1;
    PolygonDialogSession session = Begin(Mode::Correct);
    EXPECT_EQ(CommitReferenceText(session, 1, session.Rows.empty() ? QString() : ReferenceText(session, 1, s.Input),
                                  s.Input, prompts, 2),
              QStringLiteral("39.57"));
    // Rows[3] is the fourth vertex. It is the one cell that changes, so it alone is read, as 20 *
    // 2.54 = 50.8 cm.
    session.Rows[3].X = QStringLiteral("20");
    ASSERT_EQ(AcceptPolygonDialog(session, s, s.Input).Outcome, PolygonEditOutcome::Done);
    const PolygonOpening& o = s.Input.PolyOpenings[1];
    EXPECT_EQ(o.Y, 100.5f);
    EXPECT_EQ(o.VertexX[1], 10.0f);
    EXPECT_EQ(o.VertexX[3], 30.0f);
    EXPECT_FLOAT_EQ(o.VertexX[4], 20 * 2.54f);
}

TEST_F(PolygonDialog, CellThatIsNoNumberStoresNothing)
{
    AddPolygon(100, 100);
    PolygonDialogSession session = Begin(Mode::Add);
    Fill(session, 4);
    // One bad cell among four points must block the whole polygon and not just drop its row.
    session.Rows[2].Y = QStringLiteral("1a");
    const PolygonEditResult r = AcceptPolygonDialog(session, s, s.Input);
    EXPECT_EQ(r.Outcome, PolygonEditOutcome::CellNotANumber);
    // Row numbers in results and calls count from 1, so Rows[2] is reported as row 3.
    EXPECT_EQ(r.Row, 3);
    EXPECT_EQ(s.Input.PolyOpenings[2].VertexCount, 0);
    EXPECT_EQ(CopyTableRow(session, 3).Outcome, PolygonEditOutcome::CellNotANumber);
    // A refused copy leaves no copied point behind, so a later insertion cannot bring in half a
    // point.
    EXPECT_FALSE(session.HasCopiedPoint);
}

// The same polygon typed in mm and in cm gives the same state in cm.
TEST_F(PolygonDialog, MillimetreInputGivesTheSameCentimetres)
{
    // Types one polygon in the given unit into a state of its own and returns it by value, as that
    // state ends with the call. The cells are the reference x and y, followed by the x and y of
    // three points.
    auto enter = [this](LengthUnitCode unit, const QStringList& cells) {
        DesignState d;
        ChangeLengthUnit(d.Input, int(unit));
        auto session = BeginPolygonDialog(d, Mode::Add, OpeningLayer::Both);
        EXPECT_TRUE(session);
        CommitReferenceText(*session, 0, cells[0], d.Input, prompts, 1);
        CommitReferenceText(*session, 1, cells[1], d.Input, prompts, 1);
        session->Rows = {{cells[2], cells[3]}, {cells[4], cells[5]}, {cells[6], cells[7]}};
        AcceptPolygonDialog(*session, d, d.Input);
        return d.Input.PolyOpenings[1];
    };
    const PolygonOpening cm = enter(LengthUnitCode::Cm, {"125.5", "40", "0", "0", "80", "-20.5", "80", "60"});
    const PolygonOpening mm = enter(LengthUnitCode::Mm, {"1255", "400", "0", "0", "800", "-205", "800", "600"});
    EXPECT_FLOAT_EQ(cm.X, 125.5f);
    // Vertices may be negative and keep their sign.
    EXPECT_FLOAT_EQ(cm.VertexY[2], -20.5f);
    EXPECT_FLOAT_EQ(mm.X, cm.X);
    EXPECT_FLOAT_EQ(mm.Y, cm.Y);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(mm.VertexX[size_t(k)], cm.VertexX[size_t(k)]) << k;
        EXPECT_FLOAT_EQ(mm.VertexY[size_t(k)], cm.VertexY[size_t(k)]) << k;
    }
    // Shown back in mm: 125.5 cm with one decimal.
    DesignState d;
    ChangeLengthUnit(d.Input, int(LengthUnitCode::Mm));
    // Filled by hand without a begin, because the text needs nothing but the stored reference and
    // the unit.
    PolygonDialogSession session;
    session.RefX = 125.5f;
    EXPECT_EQ(ReferenceText(session, 0, d.Input), QStringLiteral("1255.0"));
}

TEST_F(PolygonDialog, RowsStayBetweenOneAndTwenty)
{
    PolygonDialogSession session = Begin(Mode::Add);
    // Typing: a complete last row brings an empty one, up to 20.
    Fill(session, 7);
    // Each true result means that an empty row was added. Filling it makes the last row complete
    // again, so the loop goes on from 7 rows and ends only because the table stops growing at 20.
    while (ExtendTableAfterTyping(session))
        session.Rows.back() = {QStringLiteral("1"), QStringLiteral("1")};
    EXPECT_EQ(session.Rows.size(), 20u);
    EXPECT_EQ(Complete(session), 20);
    // A 21st point is refused with a message and changes nothing.
    const PolygonEditResult full = InsertTableRow(session, 5);
    EXPECT_EQ(full.Outcome, PolygonEditOutcome::TableFull);
    EXPECT_FALSE(PolygonDialogMessage(full, 1).isEmpty());
    EXPECT_EQ(session.Rows.size(), 20u);
    // With an empty last row the insertion takes its place.
    session.Rows.back() = {};
    // The empty row is dropped to make room and the new point is complete, so the size stays at 20
    // while the number of points returns to 20.
    EXPECT_EQ(InsertTableRow(session, 5).Outcome, PolygonEditOutcome::Done);
    EXPECT_EQ(session.Rows.size(), 20u);
    EXPECT_EQ(Complete(session), 20);
    // The table is full again.
    EXPECT_EQ(InsertTableRow(session, 20).Outcome, PolygonEditOutcome::TableFull);

    // Deleting stops at one row.
    session.Rows.assign(2, {QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(DeleteTableRow(session, 1).Outcome, PolygonEditOutcome::Done);
    // The last row cannot be deleted: the call is ignored without a message and the table never
    // becomes empty.
    EXPECT_EQ(DeleteTableRow(session, 1).Outcome, PolygonEditOutcome::Ignored);
    EXPECT_EQ(session.Rows.size(), 1u);
}

TEST_F(PolygonDialog, InsertPutsTheCopiedPointBelowTheCurrentRow)
{
    PolygonDialogSession session = Begin(Mode::Add);
    Fill(session, 3);  // (0,0) (10,20) (20,0), then four empty rows
    // Row numbers count from 1 and the new row goes below the given one. After this the points are
    // (0,0), (0,0), (10,20), (20,0), so row 3, copied next, is (10,20).
    EXPECT_EQ(InsertTableRow(session, 1).Outcome, PolygonEditOutcome::Done);
    EXPECT_EQ(session.Rows[1].X, QStringLiteral("0"));  // no copied point yet: 0, 0
    ASSERT_EQ(CopyTableRow(session, 3).Outcome, PolygonEditOutcome::Done);
    EXPECT_EQ(InsertTableRow(session, 1).Outcome, PolygonEditOutcome::Done);
    const QStringList xs = {session.Rows[0].X, session.Rows[1].X, session.Rows[2].X, session.Rows[3].X,
                            session.Rows[4].X};
    EXPECT_EQ(xs, (QStringList{"0", "10", "0", "10", "20"}));
    EXPECT_EQ(session.Rows[1].Y, QStringLiteral("20"));
    // Two of the four empty rows were used up by the two insertions.
    EXPECT_EQ(session.Rows.size(), 7u);  // the empty rows made the room
}

TEST_F(PolygonDialog, NewOpeningNeedsThreePointsAndRoom)
{
    AddPolygon(100, 100);
    PolygonDialogSession session = Begin(Mode::Add);
    session.Layer = OpeningLayer::FacingOnly;
    Fill(session, 2);
    // With two points the first call gives a reason the dialog can show, while the copy is just
    // ignored.
    EXPECT_EQ(StoreAndStartNewOpening(session, s, s.Input).Outcome, PolygonEditOutcome::TooFewPoints);
    EXPECT_EQ(StoreAndCopyOpening(session, s, s.Input).Outcome, PolygonEditOutcome::Ignored);
    // One polygon was added, yet the count is 2: the opening being edited already has its slot.
    // The refusals neither give that slot up nor take a further one.
    EXPECT_EQ(s.Input.PolyOpeningCount, 2);
    Fill(session, 3);
    ASSERT_EQ(StoreAndStartNewOpening(session, s, s.Input).Outcome, PolygonEditOutcome::Done);
    EXPECT_EQ(s.Input.PolyOpenings[2].VertexCount, 3);
    EXPECT_EQ(s.Input.PolyOpenings[2].Layer, OpeningLayer::FacingOnly);  // the layer shown is kept
    // Opening 2 is now stored and the session has moved on to number 3.
    EXPECT_EQ(session.Current, 3);
    EXPECT_EQ(Complete(session), 1);  // starts again at 0, 0

    // At 10 openings no eleventh is started.
    s.Input.PolyOpeningCount = 10;
    Fill(session, 3);
    EXPECT_FALSE(CanAddAnotherOpening(session, s));
    EXPECT_EQ(StoreAndStartNewOpening(session, s, s.Input).Outcome, PolygonEditOutcome::Ignored);
    EXPECT_EQ(StoreAndCopyOpening(session, s, s.Input).Outcome, PolygonEditOutcome::Ignored);
    EXPECT_EQ(s.Input.PolyOpeningCount, 10);
    // Beginning in add mode at the limit gives no session at all, so a caller has to test the
    // result before using it.
    EXPECT_FALSE(BeginPolygonDialog(s, Mode::Add, OpeningLayer::Both));
}

TEST_F(PolygonDialog, Titles)
{
    MessageCatalogue messages;
    messages.OpeningSuffix = QString::fromUtf8(".  Öffnung");
    // In language 1 the number is simply put before the suffix, which brings its own dot. Language
    // 2 adds an ordinal ending, so 2 becomes "2nd".
    EXPECT_EQ(PolygonOpeningTitle(3, 1, messages), QString::fromUtf8("3.  Öffnung"));
    messages.OpeningSuffix = QStringLiteral(" opening");
    EXPECT_EQ(PolygonOpeningTitle(2, 2, messages), QStringLiteral("2nd opening"));
    // Column 1 is x, and the unit name in the heading follows the language as well.
    EXPECT_EQ(PolygonColumnTitle(1, LengthUnitCode::Foot, 1), QString::fromUtf8("x [Fuß]"));
}

}  // namespace
