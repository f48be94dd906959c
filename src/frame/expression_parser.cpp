/*
 * Turns a formula typed as text into a tree of nodes and computes its value. Parse works by
 * recursive descent with one token of lookahead: each parse step starts with its first token
 * already read and returns with the token after its part as the current one. Operator rank follows
 * from the call chain, sums calling terms, terms calling powers, and so on down to numbers and
 * brackets. An error is reported once, sets Failed_ and travels up as a null node. Evaluate then
 * walks the tree that the last successful Parse left in Root_.
 */
#include "frame/expression_parser.h"

#include "frame/prompts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

const QString MathParser::SyntaxErrorText = QStringLiteral("Feler ( [ ] )");
const QString MathParser::SyntaxErrorCaption = QStringLiteral("Sintaxis Feler");

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;

// Function names in the order of their codes (10 + place).
constexpr std::array<const char*, 17> kFunctionNames = {
    "sin", "cos", "tg", "ctg", "arcsin", "arccos", "arctg", "arcctg",
    "sh", "ch", "th", "cth", "exp", "lg", "ln", "sqrt", "x",
};

// QChar::isLetter would also accept letters outside ASCII, which no name in the table uses.
bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// QChar::isDigit would also accept the digits of other scripts, which std::from_chars cannot read.
bool IsAsciiDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

// Leaves the nesting level on every way out of a parse step.
class NestingScope {
public:
    explicit NestingScope(int& nesting) : nesting_(nesting) { ++nesting_; }
    ~NestingScope() { --nesting_; }
    // A copy would lower the same level a second time when destroyed.
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

private:
    int& nesting_;
};

}  // namespace

MathParser::MathParser(Prompts& prompts) : Prompts_(prompts) {}

MathParser::~MathParser() = default;

void MathParser::ReportSyntaxError()
{
    // One message per parse: the first error ends it.
    if (Failed_)
        return;
    Failed_ = true;
    // No operator loop accepts this kind, so none goes on after an error.
    TokenKind_ = Token::Invalid;
    Prompts_.Message(SyntaxErrorText, SyntaxErrorCaption, PromptIcon::Error);
}

// Limits the recursion depth. The caller creates its NestingScope first, so the level is already
// counted here and is given back on failure too. ParseExpression and ParsePower both count: a
// plain "1" takes two levels, each bracket pair around it two more, and each chained "^" one more.
bool MathParser::EnterNesting()
{
    if (Nesting_ > MaxNesting) {
        ReportSyntaxError();
        return false;
    }
    return true;
}

// Reads the next token into TokenKind_, TokenText_ and, where they apply, TokenValue_ or TokenOp_.
// False means an error, now or earlier in this parse; reaching the end of the text is a success
// with Token::End, and asking again gives End again.
bool MathParser::NextToken()
{
    if (Failed_)
        return false;
    const int length = int(Text_.size());
    // Only the space is skipped; a tab is a character outside the alphabet.
    while (ScanPosition_ < length && Text_.at(ScanPosition_) == QLatin1Char(' '))
        ++ScanPosition_;
    TokenText_.clear();
    if (ScanPosition_ >= length) {
        TokenKind_ = Token::End;
        return true;
    }

    const QChar c = Text_.at(ScanPosition_);
    switch (c.unicode()) {
    case '+': TokenKind_ = Token::Plus; break;
    case '-': TokenKind_ = Token::Minus; break;
    case '*': TokenKind_ = Token::Star; break;
    case '/': TokenKind_ = Token::Slash; break;
    case '%': TokenKind_ = Token::Percent; break;
    case '^': TokenKind_ = Token::Caret; break;
    case '(':
    // Round and square brackets give the same token, so the parse steps treat them alike.
    case '[': TokenKind_ = Token::OpenBracket; break;
    case ')':
    case ']': TokenKind_ = Token::CloseBracket; break;
    default: {
        const int start = ScanPosition_;
        if (IsAsciiLetter(c)) {
            while (ScanPosition_ < length && IsAsciiLetter(Text_.at(ScanPosition_)))
                ++ScanPosition_;
            if (ScanPosition_ - start > MaxTokenLength) {
                ReportSyntaxError();
                return false;
            }
            // Names are matched without regard to case, so "SIN" is sin and "E" is the constant e.
            TokenText_ = Text_.mid(start, ScanPosition_ - start).toLower();
            if (TokenText_ == QLatin1String("pi")) {
                TokenKind_ = Token::ConstPi;
                return true;
            }
            if (TokenText_ == QLatin1String("e")) {
                TokenKind_ = Token::ConstE;
                return true;
            }
            for (size_t i = 0; i < kFunctionNames.size(); ++i) {
                if (TokenText_ == QLatin1String(kFunctionNames[i])) {
                    TokenKind_ = Token::Function;
                    // Relies on the operation codes running in the same order as the name table:
                    // "sin" at place 0 gives OpSin and "cos" the code after it. A name inserted in
                    // one place only would shift every function behind it.
                    TokenOp_ = OpSin + int(i);
                    return true;
                }
            }
            ReportSyntaxError();
            return false;
        }
        // A number has no exponent and no comma. "2e3" reads as 2 followed by the constant e,
        // which Parse rejects as text left over; "1,5" fails at the comma.
        if (IsAsciiDigit(c) || c == QLatin1Char('.')) {
            while (ScanPosition_ < length && IsAsciiDigit(Text_.at(ScanPosition_)))
                ++ScanPosition_;
            // Takes one point at most, and it may lead or trail: ".5" and "5." are numbers, while
            // "1.2.3" splits into "1.2" and ".3" and fails in Parse.
            if (ScanPosition_ < length && Text_.at(ScanPosition_) == QLatin1Char('.')) {
                ++ScanPosition_;
                while (ScanPosition_ < length && IsAsciiDigit(Text_.at(ScanPosition_)))
                    ++ScanPosition_;
            }
            if (ScanPosition_ - start > MaxTokenLength) {
                ReportSyntaxError();
                return false;
            }
            TokenText_ = Text_.mid(start, ScanPosition_ - start);
            const std::string digits = TokenText_.toStdString();
            // "." alone is 0; at most 79 characters cannot leave the range
            // of a double, so the conversion always succeeds otherwise.
            TokenValue_ = 0.0;
            // from_chars ignores the locale, so the decimal sign is the point whatever the system
            // settings.
            if (digits != ".")
                std::from_chars(digits.data(), digits.data() + digits.size(), TokenValue_);
            TokenKind_ = Token::Number;
            return true;
        }
        ReportSyntaxError();
        return false;
    }
    }
    // Only the one-character tokens get here; names and numbers have moved the scan position
    // themselves and returned.
    TokenText_ = QString(c);
    ++ScanPosition_;
    return true;
}

// Builds a node and takes ownership of its children; if the tree gets too deep they are destroyed
// with it and the result is null. The depth needs a limit of its own because a long chain nests no
// parse calls: "1+1+1" is a tree of depth 3, and each further summand adds a level to the
// recursion in EvaluateNode.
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
    if (node->Depth > MaxTreeDepth) {
        ReportSyntaxError();
        return nullptr;
    }
    return node;
}

// Drops the previous tree first and stores the new one only once the whole text is consumed. After
// a failure Root_ is therefore empty and Evaluate returns 0.
bool MathParser::Parse(const QString& text)
{
    Root_.reset();
    Text_ = text;
    ScanPosition_ = 0;
    TokenText_.clear();
    TokenKind_ = Token::End;
    Nesting_ = 0;
    Failed_ = false;

    if (!NextToken())
        return false;
    if (TokenKind_ == Token::End) {  // empty formula
        ReportSyntaxError();
        return false;
    }
    std::unique_ptr<TParserNode> tree = ParseExpression();
    if (!tree)
        return false;
    // Catches a complete expression with something behind it, such as "2 3" or "1)".
    if (TokenKind_ != Token::End) {  // text left over
        ReportSyntaxError();
        return false;
    }
    Root_ = std::move(tree);
    return true;
}

std::unique_ptr<TParserNode> MathParser::ParseExpression()
{
    NestingScope scope(Nesting_);
    if (!EnterNesting())
        return nullptr;
    std::unique_ptr<TParserNode> left = ParseTerm();
    if (!left)
        return nullptr;
    // The loop hangs the result so far on the left, so equal ranks group from the left: 10-4-3 is
    // (10-4)-3 = 3.
    while (TokenKind_ == Token::Plus || TokenKind_ == Token::Minus) {
        const int op = TokenKind_ == Token::Plus ? OpAdd : OpSubtract;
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
    // The remainder has the same rank as the other two, also from the left: 12/4*3 is 9 and 7%4*2
    // is 6.
    while (TokenKind_ == Token::Star || TokenKind_ == Token::Slash
           || TokenKind_ == Token::Percent) {
        const int op = TokenKind_ == Token::Star    ? OpMultiply
                       : TokenKind_ == Token::Slash ? OpDivide
                                                    : OpRemainder;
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
    NestingScope scope(Nesting_);
    if (!EnterNesting())
        return nullptr;
    std::unique_ptr<TParserNode> base = ParseSigned();
    if (!base)
        return nullptr;
    if (TokenKind_ != Token::Caret)
        return base;
    if (!NextToken())
        return nullptr;
    // Recursing here, not looping, is what groups from the right. The exponent starts with
    // ParseSigned in its turn, so 2^-1 needs no brackets and gives 0.5.
    std::unique_ptr<TParserNode> exponent = ParsePower();
    if (!exponent)
        return nullptr;
    return AddNode(OpPower, std::move(base), std::move(exponent));
}

// One optional sign, binding tighter than "^": -2^2 is (-2)^2.
std::unique_ptr<TParserNode> MathParser::ParseSigned()
{
    // A plus needs no node. Since ParseCall comes next and accepts no sign, a second one, as in
    // "--2", is a syntax error.
    if (TokenKind_ == Token::Plus) {
        if (!NextToken())
            return nullptr;
        return ParseCall();
    }
    if (TokenKind_ == Token::Minus) {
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
    if (TokenKind_ != Token::Function)
        return ParsePrimary();
    // Kept before reading on, because a function inside the argument, as in sin(cos(0)),
    // overwrites TokenOp_.
    const int op = TokenOp_;
    // The number input supplies no variables, so x(i) has nothing to read.
    if (op == OpVariable) {
        ReportSyntaxError();
        return nullptr;
    }
    if (!NextToken())
        return nullptr;
    // The brackets are required: "sin 1" is an error.
    if (TokenKind_ != Token::OpenBracket) {
        ReportSyntaxError();
        return nullptr;
    }
    if (!NextToken())
        return nullptr;
    std::unique_ptr<TParserNode> argument = ParseExpression();
    if (!argument)
        return nullptr;
    if (TokenKind_ != Token::CloseBracket) {
        ReportSyntaxError();
        return nullptr;
    }
    if (!NextToken())
        return nullptr;
    return AddNode(op, std::move(argument), nullptr);
}

std::unique_ptr<TParserNode> MathParser::ParsePrimary()
{
    switch (TokenKind_) {
    case Token::OpenBracket: {
        if (!NextToken())
            return nullptr;
        std::unique_ptr<TParserNode> inner = ParseExpression();
        if (!inner)
            return nullptr;
        if (TokenKind_ != Token::CloseBracket) {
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
        // Taken before the NextToken below, which replaces both the token kind and TokenValue_.
        const double value = TokenKind_ == Token::ConstE    ? std::exp(1.0)
                             : TokenKind_ == Token::ConstPi ? kPi
                                                            : TokenValue_;
        std::unique_ptr<TParserNode> leaf = AddNode(value, nullptr, nullptr);
        if (!NextToken())
            return nullptr;
        return leaf;
    }
    default:
        ReportSyntaxError();
        return nullptr;
    }
}

// Can be called repeatedly on one tree, since the flag of an earlier run is cleared first. Only a
// remainder by zero is flagged; other results outside the real numbers, such as the NaN of
// sqrt(-1), are returned as they are.
MathParser::Evaluation MathParser::Evaluate()
{
    RemainderByZero_ = false;
    Result_ = Root_ ? EvaluateNode(*Root_) : 0.0;
    // The operators around the failed remainder still deliver something: 5+1%0 comes back as 5 and
    // is set to 0 here.
    if (RemainderByZero_)
        Result_ = 0.0;
    return Evaluation{Result_, RemainderByZero_};
}

double MathParser::EvaluateNode(const TParserNode& node)
{
    if (RemainderByZero_)
        return 0.0;
    // Value is the number itself in a leaf but an operation code in any other node, and only the
    // missing children tell them apart. An operator node must therefore have a left child, the
    // unary ones included.
    if (!node.Left && !node.Right)
        return node.Value;
    const double a = node.Left ? EvaluateNode(*node.Left) : 0.0;
    // Evaluated only by the two-operand cases, after the left side; once that has raised the flag,
    // the right side returns at once.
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
        // A divisor between -1 and 1 becomes 0 and counts as a division by zero: 5%0.4 raises the
        // flag, while 7.9%3.5 is 7%3 = 1.
        const double right = std::trunc(b());
        if (right == 0.0) {
            RemainderByZero_ = true;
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
    // Gives a continuous range from 0 to pi, with pi/2 at 0 and 3*pi/4 at -1; atan(1/a) would jump
    // at 0 and return -pi/4 for -1.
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
