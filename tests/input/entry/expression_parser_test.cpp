/*
 * Pins down which formulas MathParser reads and what they come to. Parse builds a tree that Root
 * exposes, and Evaluate works out that tree and returns the value with a flag for a remainder by
 * zero. A failed Parse shows one message through the prompts and leaves no tree. The table tests
 * build a new recorder and parser for each formula, so a message count belongs to that formula
 * alone, while the others reuse one parser to show that nothing carries over.
 */
#include "base/recording_prompts.h"
#include "input/entry/expression_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct ValueCase {
    const char* formula;
    double value;
};

TEST(MathParser, EvaluatesByPrecedenceAndAssociativity)
{
    // Powers group from the right: "2^3^2" is 2^9 = 512, not 8^2 = 64. The minus sign binds
    // tighter than the power, so "-2^2" is (-2)^2 = 4. Remainders work on truncated operands:
    // "7.9%2" is 7 % 2 = 1. A square bracket may be closed by a round one, and a lone point counts
    // as 0.
    const ValueCase cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"8-3-2", 3},
        {"8/4/2", 1},
        {"2^3^2", 512},
        {"-2^2", 4},
        {"2^-1", 0.5},
        {"2--3", 5},
        {"+4", 4},
        {"sqrt[9)", 3},
        {"7%3", 1},
        {"-7%3", -1},
        {"7.9%2", 1},
        {"7%-3", 1},  // sign of the left operand
        {".5+5.", 5.5},
        {".", 0},
        {"  1 +  2 ", 3},
        {"SQRT(16)", 4},
        {"sh(0)", 0},
        {"ch(0)", 1},
        {"th(0)", 0},
        {"arcctg(0)", 1.5707963267948966},
        {"pi", 3.141592653589793},
        {"10000000000%3", 1},  // beyond 32 bits: 10^10 = 3 * 3333333333 + 1
    };
    for (const ValueCase& c : cases) {
        RecordingPrompts prompts;
        MathParser parser(prompts, InputTextsFor(2));
        ASSERT_TRUE(parser.Parse(QString::fromLatin1(c.formula))) << c.formula;
        const MathParser::Evaluation e = parser.Evaluate();
        EXPECT_FALSE(e.remainderByZero) << c.formula;
        // The comparison is exact, so a formula whose result depends on rounding in the library
        // belongs in the next test, which allows a few units.
        EXPECT_EQ(e.value, c.value) << c.formula;
        EXPECT_EQ(parser.Result(), c.value) << c.formula;
        EXPECT_EQ(prompts.MessageCount(), 0) << c.formula;
    }
}

TEST(MathParser, EvaluatesTheFunctions)
{
    // Values from the library functions, within a few units of the last place.
    const ValueCase cases[] = {
        {"sin(pi/2)", 1},
        {"cos(0)", 1},
        {"tg(pi/4)", 1},
        {"ctg(pi/4)", 1},
        {"arcsin(1)", 1.5707963267948966},
        {"arccos(1)", 0},
        {"arctg(1)", 0.7853981633974483},
        {"lg(1000)", 3},
        {"ln(e)", 1},
        {"exp(0)", 1},
        {"e", 2.718281828459045},
        {"Sin(PI/6)*2", 1},
    };
    for (const ValueCase& c : cases) {
        RecordingPrompts prompts;
        MathParser parser(prompts, InputTextsFor(2));
        ASSERT_TRUE(parser.Parse(QString::fromLatin1(c.formula))) << c.formula;
        EXPECT_DOUBLE_EQ(parser.Evaluate().value, c.value) << c.formula;
    }
}

TEST(MathParser, EachSyntaxErrorShowsOneMessageAndLeavesNoTree)
{
    // One digit more than the 79 that the next test accepts.
    const std::string longNumber(80, '1');
    // A thousand nested brackets must be refused with a message rather than followed down; the
    // next test shows that a hundred are still read.
    const std::string deepBrackets = std::string(1000, '(') + "1" + std::string(1000, ')');
    std::string longChain = "1";
    for (int i = 0; i < 3000; ++i)
        longChain += "+1";
    // A chain of powers groups from the right and a chain of sums from the left, so the two long
    // chains grow the tree on opposite sides and both need the limit.
    std::string longPower = "2";
    for (int i = 0; i < 3000; ++i)
        longPower += "^1";
    // There is no implied product ("2pi", "2(3)"), no exponent ("1e5") and no function without
    // brackets ("sin 2"). Two signs in a row fail at the start ("--2"), although "2--3" is fine,
    // where the first minus subtracts and the second negates.
    const std::string formulas[] = {
        "",        "   ",  "--2", "2pi",   "1e5",      "sin 2",    "(1+2",       "1+",      "abs(2)",  "2#3",
        "sin2(1)", "x(1)", "x",   ")",     "2(3)",     "1+2)",     "+-2",        "sin(1",   "sin",     "1 2",
        "()",      "*2",   "2^",  "1\t+2", "\xc3\xa4", longNumber, deepBrackets, longChain, longPower,
    };
    for (const std::string& f : formulas) {
        RecordingPrompts prompts;
        MathParser parser(prompts, InputTextsFor(2));
        // UTF-8 turns the two bytes "\xc3\xa4" into a single letter. The output is cut to 40 bytes
        // because the longest formulas run to thousands.
        EXPECT_FALSE(parser.Parse(QString::fromUtf8(f))) << f.substr(0, 40);
        EXPECT_EQ(parser.Root(), nullptr) << f.substr(0, 40);
        // This has to stop the test on a mismatch, since the lines below read the first entry,
        // which an empty list does not have.
        ASSERT_EQ(prompts.MessageCount(), 1) << f.substr(0, 40);
        EXPECT_EQ(prompts.LastText(), InputTextsFor(2).FormulaSyntaxMessage);
        EXPECT_EQ(prompts.Entries().first().caption, QStringLiteral("Error"));
        EXPECT_EQ(prompts.Entries().first().icon, PromptIcon::Error);
        // Evaluating without a tree is allowed and gives 0.
        EXPECT_EQ(parser.Evaluate().value, 0.0);
    }
}

TEST(MathParser, AcceptsLongButBoundedFormulas)
{
    RecordingPrompts prompts;
    MathParser parser(prompts, InputTextsFor(2));
    // 79 digits still make a number.
    ASSERT_TRUE(parser.Parse(QString(79, QChar('9')) + QStringLiteral("*0+1")));
    EXPECT_EQ(parser.Evaluate().value, 1);
    ASSERT_TRUE(parser.Parse(QString(100, QChar('(')) + QStringLiteral("5") + QString(100, QChar(')'))));
    EXPECT_EQ(parser.Evaluate().value, 5);
    QString chain = QStringLiteral("0");
    for (int i = 0; i < 500; ++i)
        chain += QStringLiteral("+1");
    ASSERT_TRUE(parser.Parse(chain));
    EXPECT_EQ(parser.Evaluate().value, 500);
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(MathParser, DivisionByZeroIsInfiniteAndRemainderByZeroStops)
{
    RecordingPrompts prompts;
    MathParser parser(prompts, InputTextsFor(2));
    ASSERT_TRUE(parser.Parse(QStringLiteral("1/0")));
    // Division follows floating-point rules: 1/0 gives infinity without raising the flag, so a
    // caller has to test for a finite value itself.
    const MathParser::Evaluation inf = parser.Evaluate();
    EXPECT_TRUE(std::isinf(inf.value));
    EXPECT_FALSE(inf.remainderByZero);

    // A zero remainder divisor voids the whole formula, not just its own term: "1+7%0.9" truncates
    // 0.9 to 0 and gives 0, not 1, and "2^(1%0)" gives 0, not 2^0 = 1.
    for (const char* f : {"7%0", "1+7%0.9", "(5%0)*2", "2^(1%0)"}) {
        ASSERT_TRUE(parser.Parse(QString::fromLatin1(f))) << f;
        const MathParser::Evaluation e = parser.Evaluate();
        EXPECT_TRUE(e.remainderByZero) << f;
        EXPECT_EQ(e.value, 0.0) << f;
    }
    // The next evaluation starts clean.
    ASSERT_TRUE(parser.Parse(QStringLiteral("7%2")));
    EXPECT_FALSE(parser.Evaluate().remainderByZero);
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(MathParser, ParsingAgainReplacesTheTree)
{
    RecordingPrompts prompts;
    MathParser parser(prompts, InputTextsFor(2));
    ASSERT_TRUE(parser.Parse(QStringLiteral("1+2")));
    ASSERT_NE(parser.Root(), nullptr);
    // A node's Value holds either an operator code or, in a leaf, the number itself.
    EXPECT_EQ(parser.Root()->Value, MathParser::OpAdd);
    ASSERT_TRUE(parser.Parse(QStringLiteral("3*4")));
    EXPECT_EQ(parser.Root()->Value, MathParser::OpMultiply);
    EXPECT_EQ(parser.Root()->Left->Value, 3);
    EXPECT_EQ(parser.Root()->Right->Value, 4);
    EXPECT_EQ(parser.Evaluate().value, 12);
    // A formula that fails also discards the tree of the one before, so no stale result can be
    // evaluated.
    EXPECT_FALSE(parser.Parse(QStringLiteral("3*")));
    EXPECT_EQ(parser.Root(), nullptr);
    EXPECT_EQ(prompts.MessageCount(), 1);
}

TEST(MathParser, NegationAndFunctionsHaveOnlyALeftOperand)
{
    RecordingPrompts prompts;
    MathParser parser(prompts, InputTextsFor(2));
    ASSERT_TRUE(parser.Parse(QStringLiteral("-sqrt(4)")));
    // Read the nodes before the next Parse, which replaces the tree.
    const TParserNode* root = parser.Root();
    EXPECT_EQ(root->Value, MathParser::OpNegate);
    EXPECT_EQ(root->Right, nullptr);
    EXPECT_EQ(root->Left->Value, MathParser::OpSqrt);
    EXPECT_EQ(root->Left->Right, nullptr);
    EXPECT_EQ(parser.Evaluate().value, -2);
}

}  // namespace
