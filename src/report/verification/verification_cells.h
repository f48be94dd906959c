#pragma once

#include "report/verification/distance_line.h"
#include "report/verification/formula_line.h"
#include "texts/verification_texts.h"

#include <QString>

#include <initializer_list>
#include <optional>

class ReportToolkit;

// A ratio of two results; empty when the divisor is not above 0 (a table
// value missing or a result never computed).
std::optional<float> GuardedRatio(float numerator, float divisor);

// A number of a verification line: fixed-point, 5 significant digits, with
// `digits` decimals; "—" for an empty value.
QString VerificationNumber(std::optional<float> value, int digits);

// The cell writer of the verification sections: cells relative to the
// toolkit's cursor on its cell band, in Arial unless told otherwise.
class VerificationLines {
public:
    VerificationLines(ReportToolkit& toolkit, bool german) : toolkit_(toolkit), german_(german) {}

    bool German() const { return german_; }
    QString Words(VerificationText text) const { return VerificationTextIn(text, german_); }

    void Plain(int left, const QString& text, int size = 9, int dy = 0);
    void Bold(int left, const QString& text, int size = 9);
    // The comparison signs, as Unicode letters in the page's font (a font
    // named Symbol may map to one without them).
    void LessEqual(int left, int size, int dy);
    void GreaterEqual(int left, int size, int dy);
    // A formula line in markup (see formula_line.h) from the left positions
    // given.
    void Formula(std::initializer_list<int> lefts, const QString& markup, const FormulaStyle& style = {});
    // Plain cells for a line writer of its own.
    DistanceCellWriter CellWriter()
    {
        return [this](int left, int dy, int size, const QString& text) { Plain(left, text, size, dy); };
    }

    // CursorY moves down by `step`, then a new page is begun when the cursor
    // has reached the break: every line tests before its first cell. A
    // heading passes the distance down to its first line as `keepWithNext`,
    // so that it goes to the new page with that line rather than stand alone
    // at the foot of a page.
    void Advance(int step, int keepWithNext = 0);

private:
    void Write(int left, int dy, int size, const QString& text, bool bold, const QString& font);

    ReportToolkit& toolkit_;
    bool german_;
};

struct DesignResults;

// "from temperature / wind": N_T, N_WZ and N_WD of anchor slot `slot` 1..4
// (the wind forces as magnitudes) on the current line.
void WriteTemperatureWindLine(VerificationLines& lines, const DesignResults& results, int slot);
// The same line of given forces, the temperature force's value at `temperatureLeft`.
void WriteTemperatureWindLine(VerificationLines& lines, int temperatureLeft, float temperature, float suction,
                              float pressure);
