/*
 * Checks how typed text becomes a number for length fields and integer fields. ParseEditInput
 * takes plain numbers as well as formulas after a leading "=", while FilterIntegerInput takes
 * whole numbers only. Both report through the prompts, and the tables state for each input the
 * result and the one message expected, if any. The fixture supplies the decimal comma, the
 * recorder and the English texts; tests that go through several inputs clear the recorder wherever
 * they count messages per input.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "input/entry/expression_parser.h"
#include "input/entry/number_input.h"
#include "texts/input_texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Which message a case expects; each failing input shows exactly one.
enum class Shown { Nothing, Brackets, Syntax, NotValid, RemainderByZero, NotFinite, BeyondField };

// Each test gets its own recorder and texts, but the decimal separator lives outside the fixture
// and has to be set before and put back after each test. ExpectShown looks at everything recorded
// since the last Clear.
class NumberInput : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(QChar(',')); }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    // Checks that exactly the expected message was shown, with its caption.
    void ExpectShown(Shown shown, const QString& input)
    {
        // Silence is checked as strictly as a message: an input with nothing to take must not
        // bother the user.
        if (shown == Shown::Nothing) {
            EXPECT_EQ(prompts.MessageCount(), 0) << qPrintable(input);
            return;
        }
        // A failure here leaves only this helper, not the calling test, so the remaining rows
        // still run. It also keeps first() away from an empty list.
        ASSERT_EQ(prompts.MessageCount(), 1) << qPrintable(input);
        const RecordingPrompts::Entry& e = prompts.Entries().first();
        EXPECT_EQ(e.icon, PromptIcon::Error) << qPrintable(input);
        EXPECT_EQ(e.caption, texts.ErrorCaption) << qPrintable(input);
        // NotFinite is the fallback at the end of the chain, so a new enumerator needs its own
        // branch or it would be compared with that message.
        const QString expected = shown == Shown::Brackets          ? texts.FormulaBracketsMessage
                                 : shown == Shown::Syntax          ? texts.FormulaSyntaxMessage
                                 : shown == Shown::NotValid        ? texts.NumberNotValidMessage
                                 : shown == Shown::RemainderByZero ? texts.FormulaRemainderByZeroMessage
                                 : shown == Shown::BeyondField     ? texts.NumberBeyondFieldMessage
                                                                   : texts.FormulaNotFiniteMessage;
        EXPECT_EQ(e.text, expected) << qPrintable(input);
    }

    RecordingPrompts prompts;
    InputTexts texts = InputTextsFor(2);
};

// A row of the edit field table. The text and value are read only for valid rows; the star and the
// message are checked for every row.
struct EditCase {
    const char* input;  // UTF-8
    bool valid;
    // Reported separately from validity: "*" alone gives a star but no number, while "2*50" is
    // refused whole and gives none.
    bool star;
    // Null skips the text check, as in the underflow row, where only the value 0 matters.
    const char* text;  // with the decimal comma; only checked when valid
    double value;
    Shown shown;
};

TEST_F(NumberInput, EditInputCases)
{
    // Three outcomes have to be kept apart. Without a digit to take, "-x" or "abc" stays silent,
    // yet "-." is reported as no number. Trailing text is dropped, so "12,5 cm" gives 12.5, but
    // digits on both sides of a gap, as in "1 000", are refused. For formulas the brackets are
    // counted before the parser runs: "=2*(3+4" has one too few and gets the bracket message,
    // while "=)1(" passes the count and fails as syntax. Too large also has two forms: 10^400
    // overflows a double and is not finite, whereas 10^39 is finite but exceeds 3.4e38.
    const EditCase cases[] = {
        // Nothing to take: no message, the field keeps its value.
        {"", false, false, "", 0, Shown::Nothing},
        {"   ", false, false, "", 0, Shown::Nothing},
        {"*", false, true, "", 0, Shown::Nothing},
        {"-", false, false, "", 0, Shown::Nothing},
        {",", false, false, "", 0, Shown::Nothing},
        {".", false, false, "", 0, Shown::Nothing},
        {"-x", false, false, "", 0, Shown::Nothing},
        {"abc", false, false, "", 0, Shown::Nothing},
        // Plain numbers: only number characters are kept.
        {"250*", true, true, "250", 250, Shown::Nothing},
        {"abc12", true, false, "12", 12, Shown::Nothing},
        {"12,5", true, false, "12,5", 12.5, Shown::Nothing},
        {"12.5", true, false, "12,5", 12.5, Shown::Nothing},
        {"12,5 cm", true, false, "12,5", 12.5, Shown::Nothing},
        {" 7 ", true, false, "7", 7, Shown::Nothing},
        {"\t-3.25\n", true, false, "-3,25", -3.25, Shown::Nothing},
        {".5", true, false, ",5", 0.5, Shown::Nothing},
        {"5.", true, false, "5,", 5, Shown::Nothing},
        {"-,5", true, false, "-,5", -0.5, Shown::Nothing},
        // Number characters that form no number: a clear message.
        {"1.2.3", false, false, "", 0, Shown::NotValid},
        {"5-3", false, false, "", 0, Shown::NotValid},
        {"--5", false, false, "", 0, Shown::NotValid},
        {"-.", false, false, "", 0, Shown::NotValid},
        {"1,234.5", false, false, "", 0, Shown::NotValid},
        // Digits never join across a dropped character: "1e40" is not 140,
        // "ca. 12" is not 0.12.
        {"1a2", false, false, "", 0, Shown::NotValid},
        {"1 000", false, false, "", 0, Shown::NotValid},
        {"ca. 12", false, false, "", 0, Shown::NotValid},
        {"2*50", false, false, "", 0, Shown::NotValid},  // refused whole: no star
        {"-x5", false, false, "", 0, Shown::NotValid},
        {"12 cm 5", false, false, "", 0, Shown::NotValid},
        {"12 *", true, true, "12", 12, Shown::Nothing},
        // An exponent between digits is read as one; beyond a length field
        // (about 3.4e38) it is refused.
        {"1e3", true, false, "1E3", 1000, Shown::Nothing},
        {"2,5E-2", true, false, "2,5E-2", 0.025, Shown::Nothing},
        {"1e+2 cm", true, false, "1E+2", 100, Shown::Nothing},
        {"1e40", false, false, "", 0, Shown::BeyondField},
        {"5e", true, false, "5", 5, Shown::Nothing},
        {"5 e3", false, false, "", 0, Shown::NotValid},
        {"1e3e4", false, false, "", 0, Shown::NotValid},
        // Beyond what a length field holds (about 3.4e38).
        {"1111111111111111111111111111111111111111", false, false, "", 0, Shown::BeyondField},
        // Formulas.
        {"=2*(3+4)", true, false, "14", 14, Shown::Nothing},
        {"=1,5*2", true, false, "3", 3, Shown::Nothing},
        {"=(2]", true, false, "2", 2, Shown::Nothing},
        {" =2 ", true, false, "2", 2, Shown::Nothing},
        {"=1/4", true, false, "0,25", 0.25, Shown::Nothing},
        {"=1/3", true, false, "0,333333333333333", 0.333333333333333, Shown::Nothing},
        {"=2*(3+4", false, false, "", 0, Shown::Brackets},
        {"=)1(", false, false, "", 0, Shown::Syntax},  // balanced in number only
        {"=", false, false, "", 0, Shown::Syntax},
        {"=1e5", false, false, "", 0, Shown::Syntax},
        {"=1\t+2", false, false, "", 0, Shown::Syntax},
        {"=x(1)", false, false, "", 0, Shown::Syntax},  // no variables
        // Only a leading, lone "=" makes a formula; the others are plain
        // text, whose digits do not join across an "=".
        {"x=5", true, false, "5", 5, Shown::Nothing},
        {"=5=5", false, false, "", 0, Shown::NotValid},
        {"==5", true, false, "5", 5, Shown::Nothing},
        // Evaluation failures: a message, never a value.
        {"=7%0", false, false, "", 0, Shown::RemainderByZero},
        {"=5%0,5", false, false, "", 0, Shown::RemainderByZero},  // 0.5 truncates to 0
        {"=1/0", false, false, "", 0, Shown::NotFinite},
        {"=0/0", false, false, "", 0, Shown::NotFinite},
        {"=sqrt(-1)", false, false, "", 0, Shown::NotFinite},
        {"=ln(0)", false, false, "", 0, Shown::NotFinite},
        {"=10^400", false, false, "", 0, Shown::NotFinite},
        {"=10^39", false, false, "", 0, Shown::BeyondField},
        // Beyond 32 bits the remainder stays exact: 3e9 = 7 * 428571428 + 4.
        {"=3000000000%7", true, false, "4", 4, Shown::Nothing},
        {"=-7%3", true, false, "-1", -1, Shown::Nothing},
        // Overflow of a typed number; underflow reads as zero.
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         false, false, "", 0, Shown::NotValid},
        {"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         true, false, nullptr, 0, Shown::Nothing},
    };
    for (const EditCase& c : cases) {
        const QString input = QString::fromUtf8(c.input);
        // The recorder belongs to the fixture, so without this the messages of earlier rows would
        // count against this one.
        prompts.Clear();
        const ParsedNumber r = ParseEditInput(input, prompts, texts);
        EXPECT_EQ(r.valid, c.valid) << qPrintable(input);
        EXPECT_EQ(r.star, c.star) << qPrintable(input);
        // Both sides are asked, so a wrongly refused input is reported once by the check above and
        // not again for its text and value.
        if (c.valid && r.valid) {
            if (c.text) {
                EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << qPrintable(input);
            }
            // Exact on purpose: for "=1/3" the value equals the 15-digit text shown in the field,
            // 0.333333333333333, and not the slightly larger double 1/3, so number and text agree.
            EXPECT_EQ(r.value, c.value) << qPrintable(input);
        }
        ExpectShown(c.shown, input);
    }
}

TEST_F(NumberInput, PointAndCommaGiveTheSameNumberInEitherLocale)
{
    // Replaces the comma chosen in SetUp; TearDown resets it whichever separator came last.
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        SetDecimalSeparator(separator);
        // Either character is read under either setting, in plain numbers and in formulas. Only
        // the resulting text follows the setting: "=0.5*3" gives "1,5" with the comma and "1.5"
        // with the point.
        for (const char* input : {"1.5", "1,5", "=0,5*3", "=0.5*3"}) {
            const ParsedNumber r = ParseEditInput(QString::fromLatin1(input), prompts, texts);
            EXPECT_TRUE(r.valid) << input;
            EXPECT_EQ(r.value, 1.5) << input;
            EXPECT_EQ(r.text, QStringLiteral("1") + separator + QStringLiteral("5")) << input;
        }
    }
    // Nothing is cleared in the loops, so this covers all eight inputs at once.
    EXPECT_EQ(prompts.MessageCount(), 0);
    // Every point and comma is replaced, without asking whether the text is a number: "1.5,2"
    // becomes "1,5,2".
    EXPECT_EQ(LocalizeDecimalSeparator(QStringLiteral("1.5,2"), QChar(',')), QStringLiteral("1,5,2"));
    EXPECT_EQ(LocalizeDecimalSeparator(QStringLiteral("1.5,2"), QChar('.')), QStringLiteral("1.5.2"));
}

TEST_F(NumberInput, FormulaBracketMessageIsInTheCurrentLanguage)
{
    // Passed instead of the fixture's English texts, because the language of a message depends
    // only on the texts handed in.
    const InputTexts german = InputTextsFor(1);
    ParseEditInput(QStringLiteral("=(1"), prompts, german);
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.LastText(),
              QString::fromUtf8("Fehler in Formel festgestellt. Bitte überprüfen Sie die Anzahl der Klammer."));
    EXPECT_EQ(prompts.Entries().first().caption, QStringLiteral("Fehler"));

    // A formula the parser cannot read, and a number beyond a field: what is
    // wrong, in German, under the caption "Fehler" (once "Sintaxis Feler",
    // cut to "S… r" by the box).
    const struct {
        const char* Input;
        // Only the beginning is compared, so the rest of a message may be reworded without
        // touching this test.
        const char* Start;
    } cases[] = {
        {"=1e40", "Fehler in Formel festgestellt: Die Formel ist kein gültiger Ausdruck."},
        {"1e40", "Die Zahl ist zu groß für ein Eingabefeld (höchstens 3,4E38)."},
    };
    // The same digits fail for different reasons. Formulas know no exponent, so "=1e40" is a
    // syntax error, while plain "1e40" is read as a number and then found to exceed the field's
    // limit.
    for (const auto& c : cases) {
        // The bracket message from above is still recorded when the loop starts.
        prompts.Clear();
        ParseEditInput(QString::fromLatin1(c.Input), prompts, german);
        ASSERT_EQ(prompts.MessageCount(), 1) << c.Input;
        EXPECT_TRUE(prompts.LastText().startsWith(QString::fromUtf8(c.Start))) << qPrintable(prompts.LastText());
        EXPECT_EQ(prompts.Entries().first().caption, QStringLiteral("Fehler")) << c.Input;
    }
}

// A row of the integer table. It has no text column, as only the number, the star and the message
// are compared.
struct IntegerCase {
    const char* input;
    bool valid;
    bool star;
    int value;
    Shown shown;
};

TEST_F(NumberInput, IntegerInputCases)
{
    // Fractions are cut off, not rounded: "12.7" gives 12. The range is that of a 32-bit int at
    // both ends, and 2147483648, one past the top, is refused instead of wrapping round. The
    // lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    // Unlike the edit field, "1e3" is refused here, since it would otherwise have to be read as 13
    // or 1.
    const IntegerCase cases[] = {
        {"12.7", true, false, 12, Shown::Nothing},
        {"1,5", true, false, 1, Shown::Nothing},
        {"", false, false, 0, Shown::Nothing},
        {"abc", false, false, 0, Shown::Nothing},
        {"-", false, false, 0, Shown::Nothing},
        {"3*", true, true, 3, Shown::Nothing},
        {" -12 ", true, false, -12, Shown::Nothing},
        {"2147483647", true, false, 2147483647, Shown::Nothing},
        {"-2147483648", true, false, -2147483647 - 1, Shown::Nothing},
        {"2147483648", false, false, 0, Shown::NotValid},
        {"99999999999999999999999", false, false, 0, Shown::NotValid},
        {"--5", false, false, 0, Shown::NotValid},
        {"5-3", false, false, 0, Shown::NotValid},
        // Digits do not join across a dropped character, nor an exponent.
        {"1e3", false, false, 0, Shown::NotValid},
        {"1 2", false, false, 0, Shown::NotValid},
        {"x3", true, false, 3, Shown::Nothing},
        {"3 Stück", true, false, 3, Shown::Nothing},
    };
    for (const IntegerCase& c : cases) {
        const QString input = QString::fromLatin1(c.input);
        prompts.Clear();
        const ParsedInteger r = FilterIntegerInput(input, prompts, texts);
        EXPECT_EQ(r.valid, c.valid) << c.input;
        EXPECT_EQ(r.star, c.star) << c.input;
        // For refused input the value is left unchecked, so the 0 in those rows is only a filler.
        if (c.valid && r.valid) {
            EXPECT_EQ(r.value, c.value) << c.input;
        }
        // Runs for valid rows too, which must show nothing: "12.7" loses its fraction without a
        // message.
        ExpectShown(c.shown, input);
    }
}

}  // namespace
