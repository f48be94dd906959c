/*
 * Checks the dialog in which imported layer thicknesses are corrected. Leaving a field writes its
 * value straight into the PositionInput, even an invalid one, which turns red and blocks Apply;
 * whether a message appears depends on how the field was left. Apply keeps the values, any other
 * way out tested here puts the imported ones back. CheckDialog opens the window with one bad
 * thickness, and its Type() and Enter() tell a field still being edited from one left with the
 * Enter key.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "gui/cad/layer_thickness_dialog.h"
#include "model/position_input.h"
#include "support/shipped_data.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using L = ImportLayer;

// Imported thicknesses 6, 8 and 14 cm (the facing layer too thin), shown
// with two decimals and a decimal comma, sleeve and flat anchors.
struct CheckDialog {
    // The dialog works on this object itself, so the tests read the result of each edit here. It
    // is declared before the dialog and therefore outlives it.
    PositionInput input;
    RecordingPrompts prompts;
    MakerContact maker;
    std::unique_ptr<LayerThicknessDialog> dialog;

    CheckDialog()
    {
        // Set outside this object and still in force after it, so the destructor resets it;
        // otherwise later tests would inherit the comma.
        SetDecimalSeparator(QLatin1Char(','));
        input.AnchorSystem = AnchorSystemCode::BqWy;
        // The bound for the insulation depends on the anchor system: with BqWy chosen the 25
        // applies, not the 40 of KRT.
        input.MaxInsulationBqWy = 25;
        input.MaxInsulationKrt = 40;
        input.DisplayPrecision = 7;
        input.DisplayDigits = 2;
        input.VsThickness = 6;
        input.InsulationThickness = 8;
        input.TsThickness = 14;
        dialog = std::make_unique<LayerThicknessDialog>(input, ShippedContext().Messages, prompts, maker, 1);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Focus checks and focus changes need an active window, so the tests wait for it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    ~CheckDialog() { SetDecimalSeparator(QChar()); }

    QLineEdit* Edit(L layer) const { return dialog->Edit(layer); }
    // Types `text` over the field's text.
    void Type(L layer, const QString& text)
    {
        Edit(layer)->setFocus(Qt::MouseFocusReason);
        Edit(layer)->selectAll();
        QTest::keyClicks(Edit(layer), text);
    }
    // The same, left with Enter.
    void Enter(L layer, const QString& text)
    {
        Type(layer, text);
        QTest::keyClick(Edit(layer), Qt::Key_Return);
        // Lets the event loop run once, so that work queued by leaving the field is done before
        // the checks.
        QTest::qWait(1);
    }
    bool Red(L layer) const { return Edit(layer)->palette().color(QPalette::Text) == QColor(Qt::red); }
};

}  // namespace

TEST(LayerThicknessDialog, CorrectingTheFacingLayerEnablesApply)
{
    CheckDialog d;
    EXPECT_EQ(d.Edit(L::Facing)->text(), QStringLiteral("6,00"));
    EXPECT_TRUE(d.Red(L::Facing));
    EXPECT_FALSE(d.Red(L::Insulation));
    EXPECT_FALSE(d.Red(L::Bearing));
    EXPECT_FALSE(d.dialog->ApplyButton()->isEnabled());
    // Apply is disabled by the red field, and the focus starts on the exit button.
    EXPECT_TRUE(d.dialog->ExitButton()->hasFocus());

    // 6 was refused and 7 is accepted; the field shows it with two decimals and the focus moves on
    // to the insulation.
    d.Enter(L::Facing, QStringLiteral("7"));
    EXPECT_FALSE(d.Red(L::Facing));
    EXPECT_EQ(d.Edit(L::Facing)->text(), QStringLiteral("7,00"));
    EXPECT_TRUE(d.Edit(L::Insulation)->hasFocus());
    EXPECT_TRUE(d.dialog->ApplyButton()->isEnabled());
    EXPECT_EQ(d.prompts.MessageCount(), 0);

    QTest::mouseClick(d.dialog->ApplyButton(), Qt::LeftButton);
    EXPECT_FALSE(d.dialog->isVisible());
    EXPECT_TRUE(d.dialog->Applied());
    EXPECT_FLOAT_EQ(d.input.VsThickness, 7);
    EXPECT_FLOAT_EQ(d.input.InsulationThickness, 8);
    EXPECT_FLOAT_EQ(d.input.TsThickness, 14);
}

TEST(LayerThicknessDialog, MessagesOnlyAfterEnter)
{
    CheckDialog d;
    const MessageCatalogue& m = ShippedContext().Messages;
    // 9,5 cm load-bearing layer left with Enter: the message, and the field
    // selected again for the correction.
    d.Enter(L::Bearing, QStringLiteral("9,5"));
    ASSERT_EQ(d.prompts.MessageCount(), 1);
    EXPECT_EQ(d.prompts.LastText(), m.TsTooThinMessage);
    EXPECT_EQ(d.prompts.Entries().last().caption, m.ErrorCaption);
    EXPECT_EQ(d.prompts.Entries().last().icon, PromptIcon::Error);
    EXPECT_TRUE(d.Red(L::Bearing));
    EXPECT_TRUE(d.Edit(L::Bearing)->hasFocus());
    EXPECT_EQ(d.Edit(L::Bearing)->selectedText(), QStringLiteral("9,5"));
    // The comma text is read as 9.5 and stored although it is too thin; the message does not hold
    // it back.
    EXPECT_FLOAT_EQ(d.input.TsThickness, 9.5f);

    // Left by the mouse: red, no message.
    d.Type(L::Bearing, QStringLiteral("8"));
    // The click moves the focus away, so the field is left without Enter.
    QTest::mouseClick(d.Edit(L::Facing), Qt::LeftButton);
    QTest::qWait(1);
    EXPECT_EQ(d.prompts.MessageCount(), 1);
    EXPECT_TRUE(d.Red(L::Bearing));

    // A valid exit with Enter keeps the key in mind: the next invalid exit,
    // by the mouse, names the bound (45 cm above the 25 cm of the system).
    d.Enter(L::Facing, QStringLiteral("8"));
    EXPECT_EQ(d.prompts.MessageCount(), 1);
    d.Type(L::Insulation, QStringLiteral("45"));
    QTest::mouseClick(d.Edit(L::Facing), Qt::LeftButton);
    QTest::qWait(1);
    EXPECT_EQ(d.prompts.MessageCount(), 2);
    EXPECT_EQ(d.prompts.LastText(), m.InsulationTooThick25Message);
    // Both the 8 cm load-bearing layer and the 45 cm insulation are invalid at this point.
    EXPECT_FALSE(d.dialog->ApplyButton()->isEnabled());
    d.dialog->ExitButton()->click();
}

TEST(LayerThicknessDialog, EveryWayOutButApplyRestoresTheImportedValues)
{
    const struct {
        const char* way;
        std::function<void(LayerThicknessDialog&)> close;
    } cases[] = {
        {"Beenden", [](LayerThicknessDialog& d) { QTest::mouseClick(d.ExitButton(), Qt::LeftButton); }},
        {"Escape", [](LayerThicknessDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"window closed", [](LayerThicknessDialog& d) { d.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // A new dialog for each way out, as closing ends it and changes the input.
        CheckDialog d;
        d.Enter(L::Facing, QStringLiteral("7"));
        // 20 cm is below the bound of 25, so both edits are valid and stored; the restoring has
        // something to undo.
        d.Enter(L::Insulation, QStringLiteral("20"));
        ASSERT_FLOAT_EQ(d.input.VsThickness, 7);
        ASSERT_FLOAT_EQ(d.input.InsulationThickness, 20);
        // Typed into the load-bearing field and not yet left.
        d.Type(L::Bearing, QStringLiteral("30"));
        // The 30 still stands in its field here. Clicking the exit button takes the focus from it,
        // but the load-bearing layer must come out as 14 all the same.
        c.close(*d.dialog);
        EXPECT_FALSE(d.dialog->isVisible());
        EXPECT_FALSE(d.dialog->Applied());
        EXPECT_FLOAT_EQ(d.input.VsThickness, 6);
        EXPECT_FLOAT_EQ(d.input.InsulationThickness, 8);
        EXPECT_FLOAT_EQ(d.input.TsThickness, 14);
    }
}
