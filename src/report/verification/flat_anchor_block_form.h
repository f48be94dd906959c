#pragma once

#include "model/design_results.h"
#include "report/verification/section_cells.h"
#include "report/verification/verification_cells.h"
#include "texts/verification_texts.h"

#include <QString>

#include <initializer_list>

#include <optional>

class ReportToolkit;
struct DesignState;
struct DesignContext;

// What the verification blocks of one flat-anchor bearing point share: the
// values of the point gathered from the design run and the tables, and the
// lines that several blocks print alike.

// The row of the flat-anchor tables: the insulation class raised by the
// spacing step, never above the last row the system designs for.
int FlatAnchorTableRow(int insulationClass, int step, int maxInsulation);

// The values of bearing point `point`, as the design run left them; a
// resistance or lever arm outside its table is empty.
struct FlatAnchorPoint {
    int Point = 1;
    int LengthIndex = 0;
    int Step = 0;
    int Row = 0;
    int Thickness = 0;
    float Share = 0;
    float VEd = 0;                 // shear per anchor, kN
    float NEdZ = 0;                // tension of the point
    float NEdD = 0;                // compression of the point, a magnitude
    float NEdZD = 0;               // the design normal force of the point
    std::optional<float> Xcp, Xs;  // lever arms, m
    std::optional<float> NRdCa, MRdCa, VRdCa, NRdCi, MRdCi;
    std::optional<float> NRdS, VRdS, MRdS;
    std::optional<float> MRdP, VRdP;
};
FlatAnchorPoint GatherFlatAnchorPoint(const DesignState& state, const DesignContext& context, int point);

// The load split of a variant stage as the design chose it; empty values
// for a variant that is neither 1 nor 2.
struct FlatAnchorSplit {
    std::optional<float> MEdp, MEdc, VEdp, VEdc;
};
FlatAnchorSplit ChosenSplit(const FlatAnchorResultRows::Split& split, int variant, int point);

// Block 5 substitution line: the left positions of the first exponent, the
// second bracket and the second exponent, moved by 10 units for each
// printed number one digit wider or narrower than two integer digits.
struct ConeShearExponentPlaces {
    int FirstExponent = 334;
    int SecondTerm = 349;
    int SecondExponent = 447;
};
ConeShearExponentPlaces ConeShearExponentPlacesFor(float nEd, std::optional<float> nRdCa, std::optional<float> vEdc,
                                                   std::optional<float> vRdCa);

// The cell writer of one block: the common grid (label 13, formulas 194,
// substitution 445, results 600), 9-point lines 19 units apart with a
// page-break test before each.
class FlatAnchorBlockWriter {
public:
    FlatAnchorBlockWriter(ReportToolkit& toolkit, const DesignState& state);

    QString Words(VerificationText text) const { return VerificationTextIn(text, german_); }

    // The next line; a heading passes the distance to its first line (see
    // VerificationLines::Advance).
    void NextLine(int keepWithNext = 0);
    // The first line of a check of `lines` lines: the check and its result
    // start on a new page together when they would not fit.
    void CheckStart(int lines);
    // The heading of the block, on its own line in the full form only.
    void Heading(VerificationText text);
    // "Interaction anchor:" at the start of the first check line.
    void CheckLabel();

    // Cells of one line, never wrapped: main text and exponent.
    void Text(int left, const QString& text) { cells_.Text(left, 0, text, 9); }
    void Exponent(int left, const QString& text) { cells_.Text(left, -2, text, 6); }
    // A formula line in markup (see formula_line.h) from the left positions given.
    void Formula(std::initializer_list<int> lefts, const QString& markup);
    // "≤ 1,0" of a short check (sign at `left`, "1,0" 10 further) and of a
    // long check (a blank before the sign).
    void ShortLimit(int left);
    void LongLimit(int left);
    // The result column: " = value unit".
    void Result(std::optional<float> value, const char* unit = "");

    // Line D, the design normal force; the M Ed,p, M Ed,c, V Ed,p and V Ed,c
    // lines of the variant stages.
    void NormalForceLine(const FlatAnchorPoint& p);
    // M <moment> = V Ed * X <arm>: the moment of the shear per anchor on a
    // lever arm, as the steel and the lightweight cone checks print it.
    void LeverMomentLine(const QString& moment, const QString& arm, const FlatAnchorPoint& p,
                         std::optional<float> lever, float stored);
    void TransferMomentLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split);
    void AnchorMomentLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split);
    void TransferShearLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split);
    void AnchorShearLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split);

private:
    VerificationCells cells_;
    bool german_;
    bool fullForm_;
};

// A number of the blocks: 2 decimals, lever arms 3; "—" when empty.
inline QString BlockNumber(std::optional<float> value, int digits = 2)
{
    return VerificationNumber(value, digits);
}

// "numerator / divisor" of a substitution line.
inline QString BlockRatio(std::optional<float> numerator, std::optional<float> divisor)
{
    return BlockNumber(numerator) + QStringLiteral(" / ") + BlockNumber(divisor);
}
