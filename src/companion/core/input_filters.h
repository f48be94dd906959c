#pragma once

// Cleaning of typed numbers in the option edits, and the rules that turn
// them into bar diameters, counts, lengths and the concrete cover.

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace brelt {

struct FilteredNumber {
    QString text;       // "-" and digits of the integer part
    bool valid = true;  // false for a lone "-"
};
FilteredNumber FilterNumberInput(const QString& typed);
// "-", digits and separators; every "." and "," becomes `decimalSeparator`.
QString FilterDecimalInput(const QString& typed, QChar decimalSeparator);

// The first standard diameter (6 8 10 12 14 16 20 25 28) not below |a|, 0 for 0.
int StepUpBarDiameter(int a);

// nullopt: the text does not convert (the field keeps its value).
std::optional<int> CornerBarDiameterFromInput(const QString& typed);
std::optional<int> CornerBarCountFromInput(const QString& typed, int held);
std::optional<float> CornerBarLengthFromInput(const QString& typed, QChar decimalSeparator);
std::optional<float> ConcreteCoverFromInput(const QString& typed, QChar decimalSeparator);

// Fixed, one decimal, four significant digits ("70,0").
QString FormatBarLength(float length, QChar decimalSeparator);
// General form, as few digits as give the value back ("70", "65,5").
QString FormatGeneralFloat(float value, QChar decimalSeparator);

// "2,0" ... "5,0" with the user's separator; the index of a cover in it, -1 for none.
QStringList CoverItems(QChar decimalSeparator);
int CoverItemIndex(float cover);

}  // namespace brelt
