/*
 * Feeds 5000 random texts to the number, integer, formula and file name entry code and checks
 * rules that must hold whatever was typed. RandomFormula builds formulas recursively, and
 * RandomText passes them on whole, damages them or draws plain bytes instead. One recorder serves
 * all four checks of a round and is cleared between them. The fixed seed repeats the same texts in
 * every run of a build.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "input/entry/expression_parser.h"
#include "input/entry/number_input.h"
#include "storage/file_names.h"
#include "texts/input_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

// A random formula of the parser's grammar (mostly well formed).
std::string RandomFormula(std::mt19937& rng, int depth)
{
    // The last two names are constants and take no brackets. The index drawn below relies on this
    // order and on the count of 18.
    static const char* const functions[] = {"sin", "cos", "tg",  "ctg", "arcsin", "arccos", "arctg", "arcctg", "sh",
                                            "ch",  "th",  "cth", "exp", "lg",     "ln",     "sqrt",  "PI",     "e"};
    static const char operators[] = "+-*/%^";
    // At depth 0 only a number can come, which ends the recursion. Starting from depth 5, the
    // branch with two operands can yield at most 2^5 = 32 numbers.
    const int kind = depth <= 0 ? 0 : int(rng() % 5);
    switch (kind) {
    case 0: {  // a number
        std::string n = std::to_string(rng() % 2000);
        if (rng() % 3 == 0)
            n += (rng() % 2 ? "." : ",") + std::to_string(rng() % 100);
        return n;
    }
    case 1: {
        const int f = int(rng() % 18);
        if (f >= 16)
            return functions[f];
        // The opening and closing brackets are drawn separately, so mixed pairs such as "sin(1]"
        // turn up too.
        return std::string(functions[f]) + (rng() % 2 ? "(" : "[") + RandomFormula(rng, depth - 1) +
               (rng() % 2 ? ")" : "]");
    }
    case 2: return "(" + RandomFormula(rng, depth - 1) + ")";
    case 3: return "-" + RandomFormula(rng, depth - 1);
    default: return RandomFormula(rng, depth - 1) + operators[rng() % 6] + RandomFormula(rng, depth - 1);
    }
}

// Random texts: well-formed formulas, formulas with a few bytes changed,
// and plain random bytes.
std::string RandomText(std::mt19937& rng)
{
    // The distribution is not defined for char types, so it draws an int that is cast afterwards.
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string s;
    switch (rng() % 3) {
    case 0: return "=" + RandomFormula(rng, 5);
    case 1: {
        s = (rng() % 2 ? "=" : "") + RandomFormula(rng, 5);
        const int edits = 1 + int(rng() % 3);
        // Erasing can use up a short text, and the modulo below must not divide by a size of 0.
        for (int i = 0; i < edits && !s.empty(); ++i) {
            const size_t at = rng() % s.size();
            if (rng() % 2)
                s[at] = char(anyByte(rng));
            else
                s.erase(at, 1);
        }
        return s;
    }
    default: {
        const int n = int(rng() % 41);
        for (int i = 0; i < n; ++i)
            s += char(anyByte(rng));
        return s;
    }
    }
}

TEST(InputFuzz, RandomTextsNeverCrashAndShowAtMostOneMessage)
{
    std::mt19937 rng(20240611u);
    const InputTexts texts = InputTextsFor(1);
    SetDecimalSeparator(QChar(','));
    int parsed = 0;
    for (int round = 0; round < 5000; ++round) {
        const std::string bytes = RandomText(rng);
        // Latin-1 keeps every byte a character; UTF-8 adds broken sequences.
        const QString text = round % 2 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);

        RecordingPrompts prompts;
        const ParsedNumber number = ParseEditInput(text, prompts, texts);
        EXPECT_LE(prompts.MessageCount(), 1) << bytes;
        // A number reported as valid is finite and comes without a message.
        if (number.valid) {
            EXPECT_TRUE(std::isfinite(number.value)) << bytes;
            EXPECT_EQ(prompts.MessageCount(), 0) << bytes;
        }

        prompts.Clear();
        FilterIntegerInput(text, prompts, texts);
        EXPECT_LE(prompts.MessageCount(), 1) << bytes;

        prompts.Clear();
        MathParser parser(prompts, texts);
        // The parser expects the formula without the "=" that marks it in an edit field.
        const QString formula = text.startsWith(QLatin1Char('=')) ? text.mid(1) : text;
        if (parser.Parse(formula)) {
            ++parsed;
            parser.Evaluate();
        } else {
            EXPECT_EQ(parser.Root(), nullptr);
        }
        EXPECT_LE(prompts.MessageCount(), 1) << bytes;

        prompts.Clear();
        CheckFileName(text, prompts, texts);
        // Whatever the text, even an empty one, the cleaned name is 1 to 25 characters long, is
        // neither "." nor "..", and draws no objection from CheckFileName.
        const QString name = SanitizeFileName(text, 25);
        EXPECT_LE(name.size(), 25);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_NE(name, QStringLiteral("."));
        EXPECT_NE(name, QStringLiteral(".."));
        EXPECT_FALSE(CheckFileName(name, prompts, texts)) << bytes;
    }
    SetDecimalSeparator(QChar());
    // The fuzzing must reach evaluation, not only the scanner's errors.
    EXPECT_GT(parsed, 1000);
}

}  // namespace
