/*
 * Turns a typed formula into a tree of nodes and computes its value. Parse pulls tokens one at a
 * time and descends by precedence: sum, product, power, sign, function call, primary. Each step
 * starts with its first token already read and, on success, leaves the first token it did not use
 * in tokenKind_, so whoever consumes a token must call NextToken. A syntax error shows one
 * message, sets failed_ and comes back up as null, leaving no tree. Evaluate then walks the
 * finished tree and can be repeated without parsing again.
 */
#include "input/entry/expression_parser.h"

#include "base/prompts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;

// Function names in the order of their codes (10 + place).
constexpr std::array<const char*, 17> kFunctionNames = {
    "sin", "cos", "tg",  "ctg", "arcsin", "arccos", "arctg", "arcctg", "sh",
    "ch",  "th",  "cth", "exp", "lg",     "ln",     "sqrt",  "x",
};

// QChar::isLetter would also accept letters such as ä, which occur in no name of the formula
// language.
bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool IsAsciiDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

// Leaves the nesting level on every way out of a parse step.
class NestingScope {
public:
    // Counts up before the limit is tested, so the count down in the destructor also matches when
    // EnterNesting refuses.
    explicit NestingScope(int& nesting) : nesting_(nesting) { ++nesting_; }
    ~NestingScope() { --nesting_; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

private:
    int& nesting_;
};

}  // namespace

MathParser::MathParser(Prompts& prompts, const InputTexts& texts)
    : prompts_(prompts), syntaxErrorText_(texts.FormulaSyntaxMessage), syntaxErrorCaption_(texts.ErrorCaption)
{}

MathParser::~MathParser() = default;

void MathParser::ReportSyntaxError()
{
    // One message per parse: the first error ends it.
    if (failed_)
        return;
    failed_ = true;
    tokenKind_ = Token::Invalid;
    prompts_.Message(syntaxErrorText_, syntaxErrorCaption_, PromptIcon::Error);
}

// Keeps deep brackets from exhausting the call stack. ParseExpression and ParsePower each count
// one level, so a bracket costs two: 2 reaches level 2, (2) level 4 and ((2)) level 6.
bool MathParser::EnterNesting()
{
    if (nesting_ > MaxNesting) {
        ReportSyntaxError();
        return false;
    }
    return true;
}

// Puts the next token into tokenKind_, with tokenOp_ for a function and tokenValue_ for a number.
// The end of the text is a token too and returns true; false means that the parse has failed.
bool MathParser::NextToken()
{
    if (failed_)
        return false;
    const int length = int(text_.size());
    // Only the space is skipped; a tab is a character outside the alphabet.
    while (scanPosition_ < length && text_.at(scanPosition_) == QLatin1Char(' '))
        ++scanPosition_;
    tokenText_.clear();
    if (scanPosition_ >= length) {
        tokenKind_ = Token::End;
        return true;
    }

    const QChar c = text_.at(scanPosition_);
    switch (c.unicode()) {
    case '+': tokenKind_ = Token::Plus; break;
    case '-': tokenKind_ = Token::Minus; break;
    case '*': tokenKind_ = Token::Star; break;
    case '/': tokenKind_ = Token::Slash; break;
    case '%': tokenKind_ = Token::Percent; break;
    case '^': tokenKind_ = Token::Caret; break;
    case '(':
    case '[': tokenKind_ = Token::OpenBracket; break;
    case ')':
    case ']': tokenKind_ = Token::CloseBracket; break;
    default: {
        const int start = scanPosition_;
        // A run of letters is taken whole and must be a known name, so sinpi is an error and not
        // sin of pi. Upper case is accepted, as the name is lowered before the comparison.
        if (IsAsciiLetter(c)) {
            while (scanPosition_ < length && IsAsciiLetter(text_.at(scanPosition_)))
                ++scanPosition_;
            if (scanPosition_ - start > MaxTokenLength) {
                ReportSyntaxError();
                return false;
            }
            tokenText_ = text_.mid(start, scanPosition_ - start).toLower();
            if (tokenText_ == QLatin1String("pi")) {
                tokenKind_ = Token::ConstPi;
                return true;
            }
            if (tokenText_ == QLatin1String("e")) {
                tokenKind_ = Token::ConstE;
                return true;
            }
            for (size_t i = 0; i < kFunctionNames.size(); ++i) {
                if (tokenText_ == QLatin1String(kFunctionNames[i])) {
                    tokenKind_ = Token::Function;
                    // The place in the table is added to the first code, so cos at place 1 gives
                    // OpSin + 1. Table and codes must change together.
                    tokenOp_ = OpSin + int(i);
                    return true;
                }
            }
            ReportSyntaxError();
            return false;
        }
        // A number has no sign and no exponent. The minus is a token of its own, and 2e3 breaks
        // into 2 and the constant e, which Parse rejects as left-over text; 1.2.3 gives 1.2 and .3
        // and fails the same way.
        if (IsAsciiDigit(c) || c == QLatin1Char('.')) {
            while (scanPosition_ < length && IsAsciiDigit(text_.at(scanPosition_)))
                ++scanPosition_;
            if (scanPosition_ < length && text_.at(scanPosition_) == QLatin1Char('.')) {
                ++scanPosition_;
                while (scanPosition_ < length && IsAsciiDigit(text_.at(scanPosition_)))
                    ++scanPosition_;
            }
            if (scanPosition_ - start > MaxTokenLength) {
                ReportSyntaxError();
                return false;
            }
            tokenText_ = text_.mid(start, scanPosition_ - start);
            const std::string digits = tokenText_.toStdString();
            // "." alone is 0; at most 79 characters cannot leave the range
            // of a double, so the conversion always succeeds otherwise.
            tokenValue_ = 0.0;
            if (digits != ".")
                std::from_chars(digits.data(), digits.data() + digits.size(), tokenValue_);
            tokenKind_ = Token::Number;
            return true;
        }
        ReportSyntaxError();
        return false;
    }
    }
    tokenText_ = QString(c);
    ++scanPosition_;
    return true;
}

// Value has two meanings: the number in a leaf, the operation code in a node with children. Depth
// is 1 for a leaf and otherwise one more than the deeper child, so 2*3+1 has depth 3.
std::unique_ptr<TParserNode> MathParser::AddNode(double value, std::unique_ptr<TParserNode> left,
                                                 std::unique_ptr<TParserNode> right)
{
    auto node = std::make_unique<TParserNode>();
    node->Value = value;
    int below = 0;
    if (left)
        below = left->Depth;
    if (right)
        below = std::max(below, right->Depth);
    node->Depth = below + 1;
    node->Left = std::move(left);
    node->Right = std::move(right);
    // The nesting count does not see long chains: 1+1+1+1 stays in one loop, yet its tree grows a
    // level with each sign, here to depth 4. EvaluateNode recurses along that depth, so it is
    // bounded here.
    if (node->Depth > MaxTreeDepth) {
        ReportSyntaxError();
        return nullptr;
    }
    return node;
}

bool MathParser::Parse(const QString& text)
{
    // The old tree goes first, so after a failed parse Evaluate gives 0 and not the value of the
    // previous formula.
    root_.reset();
    text_ = text;
    scanPosition_ = 0;
    tokenText_.clear();
    tokenKind_ = Token::End;
    nesting_ = 0;
    failed_ = false;

    if (!NextToken())
        return false;
    if (tokenKind_ == Token::End) {  // empty formula
        ReportSyntaxError();
        return false;
    }
    std::unique_ptr<TParserNode> tree = ParseExpression();
    if (!tree)
        return false;
    if (tokenKind_ != Token::End) {  // text left over
        ReportSyntaxError();
        return false;
    }
    root_ = std::move(tree);
    return true;
}

std::unique_ptr<TParserNode> MathParser::ParseExpression()
{
    NestingScope scope(nesting_);
    if (!EnterNesting())
        return nullptr;
    std::unique_ptr<TParserNode> left = ParseTerm();
    if (!left)
        return nullptr;
    // The loop groups from the left: 10-4-3 becomes (10-4)-3 = 3.
    while (tokenKind_ == Token::Plus || tokenKind_ == Token::Minus) {
        const int op = tokenKind_ == Token::Plus ? OpAdd : OpSubtract;
        if (!NextToken())
            return nullptr;
        std::unique_ptr<TParserNode> right = ParseTerm();
        if (!right)
            return nullptr;
        left = AddNode(op, std::move(left), std::move(right));
        if (!left)
            return nullptr;
    }
    return left;
}

std::unique_ptr<TParserNode> MathParser::ParseTerm()
{
    std::unique_ptr<TParserNode> left = ParsePower();
    if (!left)
        return nullptr;
    // The three operators share one rank and group from the left, so 7%4*2 is (7%4)*2 = 6. The
    // percent sign means remainder, not per cent.
    while (tokenKind_ == Token::Star || tokenKind_ == Token::Slash || tokenKind_ == Token::Percent) {
        const int op = tokenKind_ == Token::Star ? OpMultiply : tokenKind_ == Token::Slash ? OpDivide : OpRemainder;
        if (!NextToken())
            return nullptr;
        std::unique_ptr<TParserNode> right = ParsePower();
        if (!right)
            return nullptr;
        left = AddNode(op, std::move(left), std::move(right));
        if (!left)
            return nullptr;
    }
    return left;
}

// Right-associative: 2^3^2 is 2^9.
std::unique_ptr<TParserNode> MathParser::ParsePower()
{
    NestingScope scope(nesting_);
    if (!EnterNesting())
        return nullptr;
    std::unique_ptr<TParserNode> base = ParseSigned();
    if (!base)
        return nullptr;
    if (tokenKind_ != Token::Caret)
        return base;
    if (!NextToken())
        return nullptr;
    // The exponent may carry its own sign, as ParsePower begins with ParseSigned: 2^-1 is 0.5.
    std::unique_ptr<TParserNode> exponent = ParsePower();
    if (!exponent)
        return nullptr;
    return AddNode(OpPower, std::move(base), std::move(exponent));
}

// One optional sign, binding tighter than "^": -2^2 is (-2)^2.
std::unique_ptr<TParserNode> MathParser::ParseSigned()
{
    // ParseCall takes no sign, so 2--3 is 5, but the third minus in 2---3 is an error.
    if (tokenKind_ == Token::Plus) {
        if (!NextToken())
            return nullptr;
        return ParseCall();
    }
    if (tokenKind_ == Token::Minus) {
        if (!NextToken())
            return nullptr;
        std::unique_ptr<TParserNode> operand = ParseCall();
        if (!operand)
            return nullptr;
        return AddNode(OpNegate, std::move(operand), nullptr);
    }
    return ParseCall();
}

std::unique_ptr<TParserNode> MathParser::ParseCall()
{
    if (tokenKind_ != Token::Function)
        return ParsePrimary();
    // Saved now, because a function inside the argument overwrites tokenOp_: in sin(cos(0)) it
    // holds the code of cos by the time the sin node is made.
    const int op = tokenOp_;
    // The number input supplies no variables, so x(i) has nothing to read.
    if (op == OpVariable) {
        ReportSyntaxError();
        return nullptr;
    }
    if (!NextToken())
        return nullptr;
    if (tokenKind_ != Token::OpenBracket) {
        ReportSyntaxError();
        return nullptr;
    }
    if (!NextToken())
        return nullptr;
    std::unique_ptr<TParserNode> argument = ParseExpression();
    if (!argument)
        return nullptr;
    if (tokenKind_ != Token::CloseBracket) {
        ReportSyntaxError();
        return nullptr;
    }
    if (!NextToken())
        return nullptr;
    return AddNode(op, std::move(argument), nullptr);
}

std::unique_ptr<TParserNode> MathParser::ParsePrimary()
{
    switch (tokenKind_) {
    case Token::OpenBracket: {
        if (!NextToken())
            return nullptr;
        std::unique_ptr<TParserNode> inner = ParseExpression();
        if (!inner)
            return nullptr;
        if (tokenKind_ != Token::CloseBracket) {
            ReportSyntaxError();
            return nullptr;
        }
        if (!NextToken())
            return nullptr;
        return inner;
    }
    case Token::ConstE:
    case Token::ConstPi:
    case Token::Number: {
        // Must be taken before NextToken below, which overwrites tokenKind_ and may overwrite
        // tokenValue_.
        const double value = tokenKind_ == Token::ConstE    ? std::exp(1.0)
                             : tokenKind_ == Token::ConstPi ? kPi
                                                            : tokenValue_;
        std::unique_ptr<TParserNode> leaf = AddNode(value, nullptr, nullptr);
        if (!NextToken())
            return nullptr;
        return leaf;
    }
    default: ReportSyntaxError(); return nullptr;
    }
}

// Without a tree the result is 0 and the flag stays false. A zero divisor of % sets the flag and
// forces the whole result to 0, so 1+5%0 gives 0 and not 1. The flag does not cover the other
// operations: 1/0 gives infinity and ln(-1) gives NaN.
MathParser::Evaluation MathParser::Evaluate()
{
    remainderByZero_ = false;
    result_ = root_ ? EvaluateNode(*root_) : 0.0;
    if (remainderByZero_)
        result_ = 0.0;
    return Evaluation{result_, remainderByZero_};
}

double MathParser::EvaluateNode(const TParserNode& node)
{
    if (remainderByZero_)
        return 0.0;
    // A leaf is known by its missing children, not by its value, so a typed number that equals an
    // operation code is still read as a number.
    if (!node.Left && !node.Right)
        return node.Value;
    const double a = node.Left ? EvaluateNode(*node.Left) : 0.0;
    const auto b = [&] { return node.Right ? EvaluateNode(*node.Right) : 0.0; };
    switch (int(node.Value)) {
    case OpAdd: return a + b();
    case OpSubtract: return a - b();
    case OpMultiply: return a * b();
    case OpDivide: return a / b();
    case OpRemainder: {
        // Truncated toward zero, sign of the left operand (-7 % 3 is -1).
        // fmod on whole doubles keeps values beyond 32 bits exact.
        const double left = std::trunc(a);
        // The fraction is cut off before the test for zero, so 5 % 0.5 also counts as a zero
        // divisor, and 7.9 % 3.9 is 7 % 3 = 1.
        const double right = std::trunc(b());
        if (right == 0.0) {
            remainderByZero_ = true;
            return 0.0;
        }
        return std::fmod(left, right);
    }
    case OpPower: return std::pow(a, b());
    case OpNegate: return -a;
    // Angles are in radians here and in the inverse functions: sin(pi/2) is 1.
    case OpSin: return std::sin(a);
    case OpCos: return std::cos(a);
    case OpTg: return std::tan(a);
    case OpCtg: return 1.0 / std::tan(a);
    case OpArcsin: return std::asin(a);
    case OpArccos: return std::acos(a);
    case OpArctg: return std::atan(a);
    // Subtracting from half pi keeps the result between 0 and pi, so arcctg(-1) is three quarters
    // of pi, about 2.356.
    case OpArcctg: return kHalfPi - std::atan(a);
    case OpSh: return (std::exp(a) - std::exp(-a)) * 0.5;
    case OpCh: return (std::exp(a) + std::exp(-a)) * 0.5;
    case OpTh: return (std::exp(a) - std::exp(-a)) / (std::exp(a) + std::exp(-a));
    case OpCth: return (std::exp(a) + std::exp(-a)) / (std::exp(a) - std::exp(-a));
    case OpExp: return std::exp(a);
    case OpLg: return std::log10(a);
    case OpLn: return std::log(a);
    case OpSqrt: return std::sqrt(a);
    default: return 0.0;
    }
}
