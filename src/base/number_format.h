#pragma once

#include <QChar>
#include <QString>

#include <optional>

// Float-to-text the way the original program shows numbers: fixed notation
// rounded to a number of significant digits and of decimals (half away
// from zero, on the exact binary value), falling back to scientific
// notation when the integer part has more digits than the precision; and
// the general format with 15 significant digits.

// The decimal separator used for display: the locale's, unless set.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);  // QChar() restores the locale's

// Fixed notation with `precision` significant digits and `digits` decimals.
QString FormatFixed(double value, int precision, int digits, QChar separator);
QString FormatFixed(double value, int precision, int digits);

// General format: up to `precision` significant digits, no trailing zeros,
// scientific ("1.5E-7", "1E20") for very small or very large values.
QString FormatGeneral(double value, int precision, QChar separator);
QString FormatGeneral(double value);  // 15 digits, display separator

// Files of the program write "." whatever the locale.
QString FormatFixedFile(double value, int precision, int digits);
QString FormatGeneralFile(double value);

// A float argument is widened exactly, so 0.585 computed in float formats
// as "0.58" at two decimals, as the original shows it.
inline QString FormatFixed(float value, int precision, int digits)
{
    return FormatFixed(double(value), precision, digits);
}

// The number FormatFixedFile(value, precision, digits) writes, as reading
// the text back gives it, computed without the text where that is exact:
// 1 to 12 decimals, |value| below 10^(precision - digits) and not below
// 2^-21 (or 0). Empty otherwise; the caller then goes through the text.
std::optional<double> FixedValue(float value, int precision, int digits);
