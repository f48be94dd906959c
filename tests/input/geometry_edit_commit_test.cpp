/*
 * Checks what happens when text typed into a numbered geometry field is committed to a design
 * state: the value stored, the refusal returned, and the view flags and results that change with
 * it. A fixture holds the state and sends text through one helper, which turns the field number
 * into a field and calls the commit function. Table tests reset the state for each row, so rows
 * are independent; tests that type several values in a row depend on their order. Expected lengths
 * are in cm even when the text is in mm or inch.
 */
#include "input/geometry_edit_commit.h"

#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "model/message_catalogue.h"
#include "texts/input_texts.h"

#include <gtest/gtest.h>

namespace {

class GeometryEditCommit : public ::testing::Test {
protected:
    // The separator is set outside the fixture object, so it outlives a test. TearDown passes a
    // null QChar so that the point does not stay in force for whatever runs next.
    void SetUp() override { SetDecimalSeparator(QLatin1Char('.')); }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    // The returned EditCommit covers the refusal, the focus and whether a number was stored. All
    // other effects have to be read from s afterwards.
    EditCommit Type(int edit, const QString& text)
    {
        return CommitGeometryEditText(s, FieldOfNumber(edit), text, prompts, texts);
    }

    // A new position: 600 x 300 cm, facing 8, insulation 8, load-bearing 14 cm.
    DesignState s;
    RecordingPrompts prompts;
    InputTexts texts = InputTextsFor(2);
};

// One row of the thickness table. The stored value is what the state must hold after the commit,
// which for a refused entry is the old value or, for a too thick facing layer, the limit.
struct ThicknessCase {
    int edit;
    AnchorSystemCode system;
    float vsMax;
    const char* text;
    float stored;
    EditRefusal refusal;
};

TEST_F(GeometryEditCommit, LayerThicknessesWithinTheirLimits)
{
    // The refused insulation rows expect 8 and the refused load-bearing row 14, the values of a
    // new state. The same text can pass or fail by system: 30 cm is refused for BqWy and stored
    // for Krt.
    const ThicknessCase cases[] = {
        {4, AnchorSystemCode::Krt, 12, "6.5", 8, EditRefusal::VsTooThin},
        // Too thick takes the limit, and still says so.
        {4, AnchorSystemCode::Krt, 12, "15", 12, EditRefusal::VsTooThick},
        {4, AnchorSystemCode::Krt, 20, "15", 15, EditRefusal::None},
        {4, AnchorSystemCode::Krt, 12, "7", 7, EditRefusal::None},
        {5, AnchorSystemCode::BqWy, 12, "30", 8, EditRefusal::InsulationTooThickBqWy},
        {5, AnchorSystemCode::Krt, 12, "30", 30, EditRefusal::None},
        {5, AnchorSystemCode::Krt, 12, "41", 8, EditRefusal::InsulationTooThickKrt},
        {5, AnchorSystemCode::BqWy, 12, "2.5", 8, EditRefusal::InsulationTooThin},
        {5, AnchorSystemCode::Dlx, 12, "0.5", 0.5f, EditRefusal::None},
        // The bounds of the field hold for DLX as well, as they do when a
        // position file is read: above 0 and at most 40 cm.
        {5, AnchorSystemCode::Dlx, 12, "40", 40, EditRefusal::None},
        {5, AnchorSystemCode::Dlx, 12, "41", 8, EditRefusal::InsulationTooThickKrt},
        {5, AnchorSystemCode::Dlx, 12, "0", 8, EditRefusal::InsulationTooThin},
        {6, AnchorSystemCode::Krt, 12, "9.99", 14, EditRefusal::TsTooThin},
        {6, AnchorSystemCode::Krt, 12, "10", 10, EditRefusal::None},
    };
    for (const ThicknessCase& c : cases) {
        SCOPED_TRACE(std::string("Edit") + std::to_string(c.edit) + " " + c.text);
        // Without the reset, a value stored by one row would be the "old value" the next refused
        // row falls back to.
        s = DesignState();
        s.Input.AnchorSystem = c.system;
        s.Input.VsMaxThickness = c.vsMax;
        const EditCommit r = Type(c.edit, QString::fromLatin1(c.text));
        // Edit 4 reads the facing layer, 5 the insulation, and the remaining number in the table,
        // 6, the load-bearing layer.
        const float stored = c.edit == 4   ? s.Input.VsThickness
                             : c.edit == 5 ? s.Input.InsulationThickness
                                           : s.Input.TsThickness;
        EXPECT_FLOAT_EQ(stored, c.stored);
        EXPECT_EQ(r.Refusal, c.refusal);
        // Refusal, kept focus and the rejected field number go together. This includes 15 against
        // a limit of 12, where a value is stored (12) and the entry still counts as refused.
        const bool refused = c.refusal != EditRefusal::None;
        EXPECT_EQ(r.KeepFocus, refused);
        EXPECT_EQ(s.View.RejectedLayerField, refused ? c.edit : 0);
    }
}

TEST_F(GeometryEditCommit, RefusedThicknessShowsEveryFieldAgain)
{
    // All flags start at 0, so the ones found after the refusal must have been set by the commit.
    s.View.ShowDimensionEdits = 0;
    s.View.DimensionEditVisible.fill(0);
    s.Input.HeightAddition = {3, 4};
    Type(4, "6.5");
    EXPECT_EQ(s.View.ShowDimensionEdits, 1);
    for (int v : s.View.DimensionEditVisible)
        EXPECT_EQ(v, 1);
    // Only an accepted thickness clears the height additions.
    EXPECT_FLOAT_EQ(s.Input.HeightAddition[0], 3);
    // 9 lies within the limits, so this commit is accepted and both additions, 3 and 4 until now,
    // go to zero.
    Type(4, "9");
    EXPECT_FLOAT_EQ(s.Input.HeightAddition[0], 0);
    EXPECT_FLOAT_EQ(s.Input.HeightAddition[1], 0);
}

TEST_F(GeometryEditCommit, ThickeningsEqualToTheFacingLayerFollowIt)
{
    // A equals the facing layer of 8 and moves with it to 10. C is 12, differs from the facing
    // layer, and stays.
    s.Input.BottomDetailA = 8;
    s.Input.BottomDetailC = 12;
    Type(4, "10");
    EXPECT_FLOAT_EQ(s.Input.BottomDetailA, 10);
    EXPECT_FLOAT_EQ(s.Input.BottomDetailC, 12);
    // A thickening is never thinner than the facing layer.
    Type(21, "3");
    EXPECT_FLOAT_EQ(s.Input.BottomDetailA, 10);
}

TEST_F(GeometryEditCommit, InsulationChangeStartsAFirstRunWithNewKrtHeights)
{
    // Entries count from 1. The load-bearing embedments become 5, 9, 13 and 17, so each of the
    // four heights has a different expected result.
    for (int t = 1; t <= 4; ++t) {
        s.Input.KrtEmbedmentVs[size_t(t)] = 5.5f;
        s.Input.KrtEmbedmentTs[size_t(t)] = 5.0f + float(t - 1) * 4;
    }
    // Pass 2 stands for a design that has already run. The changed insulation must take it back to
    // 1.
    s.Results.DesignPass = 2;
    Type(5, "10");
    EXPECT_EQ(s.Results.DesignPass, 1);
    // 5.5 + 10 + 5 = 20.5 -> 22; + 9 -> 26; + 13 -> 30; + 17 -> 34.
    const float expected[] = {0, 22, 26, 30, 34};
    for (int t = 1; t <= 4; ++t) {
        EXPECT_FLOAT_EQ(s.Results.KrtHeights.Computed[size_t(t)], expected[t]);
        EXPECT_FLOAT_EQ(s.Results.KrtHeights.Chosen[size_t(t)], expected[t]);
    }
    EXPECT_FLOAT_EQ(s.Input.HjAnchorDimensions[1], 10);

    // Typing the same 10 again leaves the pass at 2: the restart depends on a changed thickness,
    // not on the commit itself.
    s.Results.DesignPass = 2;
    Type(5, "10");
    EXPECT_EQ(s.Results.DesignPass, 2);

    s.Input.AllAnchorsSameHeight = 1;
    Type(5, "16");  // above the WY-WY limit of 15
    EXPECT_EQ(s.Input.AllAnchorsSameHeight, 0);
}

TEST_F(GeometryEditCommit, ThickFacingWithThickInsulationTakesTheNormalTorsionAnchor)
{
    // A limit of 20 keeps 11 and 12 clear of the cap, so both are stored as typed.
    s.Input.VsMaxThickness = 20;
    s.Input.InsulationThickness = 14;  // WY-WY limit 15 less 1
    s.Input.TorsionAnchorMode = 2;
    s.Input.DlxTorsionChoice = 1;
    Type(4, "11");  // 11 needs the insulation at the limit itself
    EXPECT_EQ(s.Input.TorsionAnchorMode, 2);
    // The insulation is still 14. For a facing layer of 12 that is enough, so the mode goes from 2
    // to 1 and the DLX choice is cleared.
    Type(4, "12");
    EXPECT_EQ(s.Input.TorsionAnchorMode, 1);
    EXPECT_EQ(s.Input.DlxTorsionChoice, 0);
}

TEST_F(GeometryEditCommit, ThicknessIsStoredAsShownOtherLengthsAsTyped)
{
    // The thickness is rounded to the two decimals shown, 8.126 to 8.13, while the height keeps
    // its third decimal.
    Type(4, "8.126");
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 8.13f);
    Type(1, "300.126");
    EXPECT_FLOAT_EQ(s.Input.HeightLeft, 300.126f);
}

// Lengths are held in cm: a thickness that takes no typed number, or the
// limit of a too thick facing layer, is not rounded to the inch the field
// shows (3.15 inch are 8.001 cm, 4.72 inch 11.989 cm).
TEST_F(GeometryEditCommit, AKeptThicknessAndTheLimitStayExactInInch)
{
    ChangeLengthUnit(s.Input, int(LengthUnitCode::Inch));
    // An empty text holds no number, so each layer must keep its value bit for bit; hence the
    // exact comparisons below instead of EXPECT_FLOAT_EQ.
    for (int edit : {4, 5, 6})
        Type(edit, QString());
    EXPECT_EQ(s.Input.VsThickness, 8.0f);
    EXPECT_EQ(s.Input.InsulationThickness, 8.0f);
    EXPECT_EQ(s.Input.TsThickness, 14.0f);
    // 5 inch are 12.7 cm, above the limit of 12. The limit is stored in cm and does not pass
    // through the inch display.
    EXPECT_EQ(Type(4, "5").Refusal, EditRefusal::VsTooThick);
    EXPECT_EQ(s.Input.VsThickness, 12.0f);
    // A typed thickness is stored as shown: 3.5 inch.
    Type(4, "3.5");
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 8.89f);
}

TEST_F(GeometryEditCommit, PanelLengthAtMost15Metres)
{
    // 2000 cm is cut to 1500, and the same commit moves the pending placement from 2 to 1.
    s.Input.TransportAnchor.PlacePending = 2;
    Type(3, "2000");
    EXPECT_FLOAT_EQ(s.Input.PanelLength, 1500);
    EXPECT_EQ(s.Input.TransportAnchor.PlacePending, 1);

    s = DesignState();
    ChangeLengthUnit(s.Input, int(LengthUnitCode::Mm));
    // 14000 mm are 1400 cm and pass unchanged, so the cap must be applied after the conversion to
    // cm. 20000 mm are 2000 cm and are cut.
    Type(3, "14000");
    EXPECT_FLOAT_EQ(s.Input.PanelLength, 1400);
    Type(3, "20000");
    EXPECT_FLOAT_EQ(s.Input.PanelLength, 1500);
}

TEST_F(GeometryEditCommit, ZeroHeightOrLengthIsRefusedWithAMessage)
{
    for (int edit : {1, 2, 3}) {
        SCOPED_TRACE(edit);
        s = DesignState();
        // All three sizes are checked after each refusal, so an edit that wrote to the wrong one
        // would show up too.
        const EditCommit r = Type(edit, "0");
        EXPECT_EQ(r.Refusal, EditRefusal::PanelSizeNotPositive);
        EXPECT_FALSE(r.Stored);
        EXPECT_TRUE(r.KeepFocus);
        EXPECT_FLOAT_EQ(s.Input.HeightLeft, 300);
        EXPECT_FLOAT_EQ(s.Input.HeightRight, 300);
        EXPECT_FLOAT_EQ(s.Input.PanelLength, 600);
    }
    // The message text comes from the catalogue, so filling a single entry is enough to show which
    // one this refusal picks.
    MessageCatalogue m;
    m.PanelSizeNotPositiveMessage = "no";
    EXPECT_EQ(RefusalMessage(m, EditRefusal::PanelSizeNotPositive), "no");
}

TEST_F(GeometryEditCommit, AMinusSignBeforeASizeOrThicknessIsRefusedNotDropped)
{
    struct Case {
        int edit;
        const char* text;
        EditRefusal refusal;
    };
    // Without their sign, these numbers would be acceptable entries. For "-8" the stored value
    // could not tell the difference, since the facing layer is 8 already; there the refusal is the
    // real check.
    const Case cases[] = {
        {1, "-5", EditRefusal::PanelSizeNotPositive}, {2, "-5", EditRefusal::PanelSizeNotPositive},
        {3, "-5", EditRefusal::PanelSizeNotPositive}, {4, "-8", EditRefusal::VsTooThin},
        {5, "-10", EditRefusal::InsulationTooThin},   {6, "-12", EditRefusal::TsTooThin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Edit") + std::to_string(c.edit) + " " + c.text);
        s = DesignState();
        const EditCommit r = Type(c.edit, QString::fromLatin1(c.text));
        EXPECT_EQ(r.Refusal, c.refusal);
        EXPECT_TRUE(r.KeepFocus);
        EXPECT_FLOAT_EQ(s.Input.HeightLeft, 300);
        EXPECT_FLOAT_EQ(s.Input.HeightRight, 300);
        EXPECT_FLOAT_EQ(s.Input.PanelLength, 600);
        EXPECT_FLOAT_EQ(s.Input.VsThickness, 8);
        EXPECT_FLOAT_EQ(s.Input.InsulationThickness, 8);
        EXPECT_FLOAT_EQ(s.Input.TsThickness, DesignState().Input.TsThickness);
    }
    // DLX takes any insulation within the field's bounds, none below 0.
    s = DesignState();
    // DLX accepts insulation as thin as 0.5 cm, so the lower limit of the other systems cannot be
    // what stops a negative number here.
    s.Input.AnchorSystem = AnchorSystemCode::Dlx;
    EXPECT_EQ(Type(5, "-10").Refusal, EditRefusal::InsulationTooThin);
    EXPECT_FLOAT_EQ(s.Input.InsulationThickness, 8);
}

TEST_F(GeometryEditCommit, StarHidesTheFieldAndIsNoPartOfTheNumber)
{
    // The visibility entry is the edit number less one: edit 1 hides entry 0. The number before
    // the star is stored as usual.
    EXPECT_TRUE(Type(1, "250*").Stored);
    EXPECT_FLOAT_EQ(s.Input.HeightLeft, 250);
    EXPECT_EQ(s.View.DimensionEditVisible[0], 0);

    // A star alone hides the field but brings no number, so nothing is stored and the old height
    // stays. The neighbouring entry 2 must remain visible.
    EXPECT_FALSE(Type(2, "*").Stored);
    EXPECT_FLOAT_EQ(s.Input.HeightRight, 300);
    EXPECT_EQ(s.View.DimensionEditVisible[1], 0);
    EXPECT_EQ(s.View.DimensionEditVisible[2], 1);
}

// The member pointer lets one table check different float fields of PanelInput.
struct BoundCase {
    int edit;
    const char* text;
    float PanelInput::*field;
    float expected;
};

// Fields treat signs and bounds differently. Offsets and the ridge height keep a minus, while a
// ridge position or return width drops it (-450 becomes 450). A ridge beyond the length keeps its
// old value, a return depth is cut to the length (800 to 600), and a thickening is raised to the
// facing layer (3 to 8).
TEST_F(GeometryEditCommit, SignsAndBoundsOfTheOtherFields)
{
    // New position: PanelLength 600, no offsets, so TotalLength 600; RidgeX 300.
    const BoundCase cases[] = {
        {8, "600", &PanelInput::RidgeX, 300},  // a ridge at the panel end keeps the old one
        {8, "-450", &PanelInput::RidgeX, 450},
        {10, "700", &PanelInput::VsRidgeX, 300},
        {18, "800", &PanelInput::CornerReturnLeftDepth, 600},
        {20, "25", &PanelInput::CornerReturnRightDepth, 25},
        {14, "-5", &PanelInput::VsOffsetBottomLeft, -5},
        {7, "-20", &PanelInput::RidgeHeight, -20},
        {17, "-5", &PanelInput::CornerReturnLeftWidth, 5},
        {25, "3", &PanelInput::BottomDetailC, 8},
        {22, "abc", &PanelInput::BottomDetailB, 20},  // nothing usable: the old value
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(std::string("Edit") + std::to_string(c.edit) + " " + c.text);
        s = DesignState();
        Type(c.edit, QString::fromLatin1(c.text));
        EXPECT_FLOAT_EQ(s.Input.*c.field, c.expected);
    }
}

TEST_F(GeometryEditCommit, ShorterFacingLayerPullsItsRidgeIn)
{
    // 598 lies just inside the length of 600. At 595 it would lie outside, so it moves to the new
    // end; lengthening to 605 does not move it back.
    s.Input.VsRidgeX = 598;
    Type(13, "-5");  // TotalLength 595
    EXPECT_FLOAT_EQ(s.Input.VsOffsetLeft, -5);
    EXPECT_FLOAT_EQ(s.Input.VsRidgeX, 595);
    Type(15, "10");  // TotalLength 605: the ridge stays
    EXPECT_FLOAT_EQ(s.Input.VsRidgeX, 595);
}

TEST_F(GeometryEditCommit, TheSameEditsInMillimetresGiveTheSameState)
{
    struct Step {
        int edit;
        const char* cm;
        const char* mm;
    };
    // Both texts of a step are the same length, the second in mm. Step two exceeds the 1500 cm cap
    // in both units, so the cap is compared as well.
    const Step steps[] = {
        {1, "250", "2500"}, {3, "2000", "20000"}, {4, "9.5", "95"},  {5, "12", "120"},
        {13, "-5", "-50"},  {14, "3.5", "35"},    {21, "12", "120"}, {18, "40", "400"},
    };
    DesignState inCm;
    DesignState inMm;
    ChangeLengthUnit(inMm.Input, int(LengthUnitCode::Mm));
    for (const Step& step : steps) {
        CommitGeometryEditText(inCm, FieldOfNumber(step.edit), QString::fromLatin1(step.cm), prompts, texts);
        CommitGeometryEditText(inMm, FieldOfNumber(step.edit), QString::fromLatin1(step.mm), prompts, texts);
    }
    const PanelInput& a = inCm.Input;
    const PanelInput& b = inMm.Input;
    for (float PanelInput::*f :
         {&PanelInput::HeightLeft, &PanelInput::PanelLength, &PanelInput::VsThickness, &PanelInput::InsulationThickness,
          &PanelInput::VsOffsetLeft, &PanelInput::VsOffsetBottomLeft, &PanelInput::BottomDetailA,
          &PanelInput::CornerReturnLeftDepth})
        EXPECT_FLOAT_EQ(a.*f, b.*f);
    // Two states that agree could still both be wrong, so two results are also checked against
    // fixed cm values.
    EXPECT_FLOAT_EQ(b.PanelLength, 1500);
    EXPECT_FLOAT_EQ(b.VsThickness, 9.5f);
    // Both runs share the recorder, so no message may come from either, not even for the length
    // that was cut.
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST_F(GeometryEditCommit, CheckBoxesSetTheirFields)
{
    EXPECT_TRUE(CommitSketchCheckBox(s.Input, 3, true));
    EXPECT_TRUE(CommitSketchCheckBox(s.Input, 4, true));
    EXPECT_TRUE(CommitSketchCheckBox(s.Input, 5, true));
    EXPECT_EQ(s.Input.CornerReturnLeft, 1);
    EXPECT_EQ(s.Input.CornerReturnRight, 1);
    // This switch is held as a float, unlike the two corner return flags.
    EXPECT_FLOAT_EQ(s.Input.BottomDetailOn, 1.0f);
    CommitSketchCheckBox(s.Input, 4, false);
    EXPECT_EQ(s.Input.CornerReturnRight, 0);
    // Box 2 is not one of the boxes handled here, which the function reports by returning false.
    EXPECT_FALSE(CommitSketchCheckBox(s.Input, 2, true));
}

}  // namespace
