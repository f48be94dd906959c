#pragma once

#include "texts/input_texts.h"

#include <QString>

#include <cstdint>
#include <memory>

class Prompts;

// One node of a formula tree. A node without children is a number; every
// other node is an operation whose code (MathParser::Op) is held in Value.
// Two-operand operations have both children, negation and functions only
// Left.
struct TParserNode {
    double Value = 0.0;
    std::unique_ptr<TParserNode> Left;
    std::unique_ptr<TParserNode> Right;
    int Depth = 1;  // height of this subtree
};

// Evaluates the formulas typed into number fields: numbers, + - * / % ^,
// brackets ("(" and "[" alike), the constants pi and e and a fixed set of
// functions. A pure arithmetic evaluator: it reads no program state.
//
// A syntax error shows one message box (the input texts' formula message
// under their error caption) and ends the parse. Evaluation never throws: a remainder by zero is reported in the
// result, division by zero and domain errors give inf or NaN.
class MathParser {
public:
    // Operation codes kept in TParserNode::Value.
    enum Op : int {
        OpAdd = 0,
        OpSubtract = 1,
        OpMultiply = 2,
        OpDivide = 3,
        OpRemainder = 4,
        OpPower = 5,
        OpNegate = 6,
        OpSin = 10,
        OpCos,
        OpTg,
        OpCtg,
        OpArcsin,
        OpArccos,
        OpArctg,
        OpArcctg,
        OpSh,
        OpCh,
        OpTh,
        OpCth,
        OpExp,
        OpLg,
        OpLn,
        OpSqrt,
        OpVariable,
    };

    struct Evaluation {
        double value = 0.0;
        bool remainderByZero = false;  // evaluation stopped; value is 0
    };

    // Longer runs of digits or letters are a syntax error.
    static constexpr int MaxTokenLength = 79;
    // Bounds on bracket/power nesting and on the height of the tree, so that
    // no formula can exhaust the stack; beyond them the formula is a syntax
    // error.
    static constexpr int MaxNesting = 400;
    static constexpr int MaxTreeDepth = 1000;

    MathParser(Prompts& prompts, const InputTexts& texts);
    ~MathParser();
    MathParser(const MathParser&) = delete;
    MathParser& operator=(const MathParser&) = delete;

    // Parses a formula; frees the tree of an earlier parse first. On a
    // syntax error shows the message, leaves Root() null and returns false.
    bool Parse(const QString& text);

    // Evaluates the tree of the last successful parse (0 without one).
    Evaluation Evaluate();

    const TParserNode* Root() const { return root_.get(); }
    double Result() const { return result_; }

private:
    enum class Token : std::uint8_t {
        Plus,
        Minus,
        Star,
        Slash,
        Percent,
        Caret,
        Function,  // sin ... sqrt and x; the code is in tokenOp_
        OpenBracket,
        CloseBracket,
        ConstE,
        ConstPi,
        Number,
        End,
        Invalid,
    };

    bool NextToken();
    std::unique_ptr<TParserNode> AddNode(double value, std::unique_ptr<TParserNode> left,
                                         std::unique_ptr<TParserNode> right);
    std::unique_ptr<TParserNode> ParseExpression();
    std::unique_ptr<TParserNode> ParseTerm();
    std::unique_ptr<TParserNode> ParsePower();
    std::unique_ptr<TParserNode> ParseSigned();
    std::unique_ptr<TParserNode> ParseCall();
    std::unique_ptr<TParserNode> ParsePrimary();
    double EvaluateNode(const TParserNode& node);
    void ReportSyntaxError();
    bool EnterNesting();

    Prompts& prompts_;
    QString syntaxErrorText_;
    QString syntaxErrorCaption_;
    std::unique_ptr<TParserNode> root_;
    QString text_;
    QString tokenText_;
    Token tokenKind_ = Token::End;
    int tokenOp_ = 0;
    double tokenValue_ = 0.0;
    int scanPosition_ = 0;
    int nesting_ = 0;
    bool failed_ = false;
    bool remainderByZero_ = false;
    double result_ = 0.0;
};
