#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class TextMeasure;

// One line of a formula, written as it reads: "M_{Ed,s}& = V_{Ed}& * X_{s}".
// Plain text runs at the line's size; "_{..}" is a subscript, "^{..}" an
// exponent, "η" the Greek letter at its larger size with the subscript after
// it set a fixed step to its right, "≤" and "≥" a comparison sign (with the
// blanks just before it); "&" only ends a run. Each run starts at the next of
// the left positions given; once they are used up, a run follows the one
// before it by its measured width, so a line needs positions only where its
// runs line up with other lines.

enum class FormulaRunKind { Plain, Subscript, Exponent, Eta, Sign };

struct FormulaRun {
    FormulaRunKind Kind = FormulaRunKind::Plain;
    QString Text;
};

// The runs of `markup`, empty runs left out.
std::vector<FormulaRun> ParseFormula(const QString& markup);

// How the runs of a line are set against its base line and size.
struct FormulaStyle {
    int Size = 9;
    int SubscriptSize = 7;
    int SubscriptDrop = 4;
    int ExponentSize = 6;
    int ExponentRise = -2;
    int EtaSize = 11;
    int EtaRise = -4;
    int EtaSubscriptStep = 10;
    int SignRise = 0;
};

// A run as written: its cell's left edge, its offset from the line's top
// and its font size.
struct PlacedFormulaRun {
    int Left = 0;
    int Dy = 0;
    int Size = 9;
    QString Text;
};

// Places the runs of `markup` at `lefts` (see above); `measure` gives the
// widths of the runs beyond the positions given (nullptr: this machine's
// fonts).
std::vector<PlacedFormulaRun> PlaceFormula(const QString& markup, std::initializer_list<int> lefts,
                                           const FormulaStyle& style, const TextMeasure* measure);
