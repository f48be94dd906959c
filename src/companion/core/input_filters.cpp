/*
 * Turns text typed into the option edits into numbers, and numbers back into text with the user's
 * separator. Most input functions first drop characters that cannot belong to a number, then
 * convert with a range check, then apply the rule of their field. A result of nullopt means the
 * conversion failed. Nothing is kept between calls; the only shared data are the constant tables.
 */
#include "companion/core/input_filters.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace brelt {

namespace {

constexpr std::array<int, 9> kBarDiameters{6, 8, 10, 12, 14, 16, 20, 25, 28};
constexpr std::array<float, 7> kCovers{2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f};

// A whole number as the filters leave it: an optional "-" and digits.
std::optional<int> ToInt(const QString& text)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // The lowest int is left out, so that abs and negation of the result cannot overflow.
    if (!ok || v < -2147483647LL || v > 2147483647LL)
        return std::nullopt;
    return int(v);
}

// A number written with the user's separator (and no other).
std::optional<double> ToDouble(QString text, QChar decimalSeparator)
{
    if (decimalSeparator != u'.') {
        if (text.contains(u'.'))
            return std::nullopt;
        text.replace(decimalSeparator, u'.');
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The bound lies below the largest float, so callers can narrow the result and keep it finite.
    if (!ok || !std::isfinite(v) || std::fabs(v) > 3.0e38)
        return std::nullopt;
    return v;
}

}  // namespace

FilteredNumber FilterNumberInput(const QString& typed)
{
    FilteredNumber result;
    for (const QChar c : typed.trimmed()) {
        if (c == u'.' || c == u',')
            break;  // only the integer part counts
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            result.text += c;
    }
    // An empty text stays valid here and fails later in ToInt.
    result.valid = result.text != u"-";
    return result;
}

QString FilterDecimalInput(const QString& typed, QChar decimalSeparator)
{
    QString text;
    for (const QChar c : typed.trimmed()) {
        if (c == u'.' || c == u',')
            text += decimalSeparator;
        else if (c == u'-' || (c >= u'0' && c <= u'9'))
            text += c;
    }
    return text;
}

int StepUpBarDiameter(int a)
{
    a = std::abs(a);
    if (a == 0)
        return 0;
    // Relies on the table being in ascending order: 13 gives 14, and 30, above them all, gives the
    // last, 28.
    for (const int d : kBarDiameters) {
        if (d >= a)
            return d;
    }
    return kBarDiameters.back();
}

std::optional<int> CornerBarDiameterFromInput(const QString& typed)
{
    const FilteredNumber f = FilterNumberInput(typed);
    if (!f.valid)
        return 0;  // a lone "-"
    const std::optional<int> v = ToInt(f.text);
    if (!v)
        return std::nullopt;
    return StepUpBarDiameter(*v == std::numeric_limits<int>::min() ? 0 : *v);
}

std::optional<int> CornerBarCountFromInput(const QString& typed, int held)
{
    const FilteredNumber f = FilterNumberInput(typed);
    if (!f.valid)
        return held;
    const std::optional<int> v = ToInt(f.text);
    if (!v)
        return std::nullopt;
    // A count comes out zero or negative: "4" and "-4" both give -4.
    return *v > 0 ? -*v : *v;
}

std::optional<float> CornerBarLengthFromInput(const QString& typed, QChar decimalSeparator)
{
    const std::optional<double> v = ToDouble(FilterDecimalInput(typed, decimalSeparator), decimalSeparator);
    if (!v)
        return std::nullopt;
    // The sign is dropped: "-70,5" gives 70.5.
    return std::fabs(float(*v));
}

std::optional<float> ConcreteCoverFromInput(const QString& typed, QChar decimalSeparator)
{
    // Only the first three characters count and nothing is filtered out: "2,55" is read as "2,5".
    const std::optional<double> v = ToDouble(typed.left(3), decimalSeparator);
    if (!v)
        return std::nullopt;
    return float(*v);
}

QString FormatBarLength(float length, QChar decimalSeparator)
{
    // Four significant digits first, then one decimal; beyond four digits
    // before the point the exponent form, as a fixed field cannot hold it.
    const double v = double(length);
    QString text;
    if (std::fabs(v) >= 1e4) {
        text = QString::number(v, 'E', 3);
    } else {
        // Rounding twice limits the digits: 1234.56 becomes 1235 and then "1235.0", where one
        // decimal alone would give "1234.6".
        const double four = QString::number(v, 'g', 4).toDouble();
        text = QString::number(four, 'f', 1);
    }
    return text.replace(u'.', decimalSeparator);
}

QString FormatGeneralFloat(float value, QChar decimalSeparator)
{
    // Seven digits hide the error of widening a float: 65.1f is about 65.0999985 as a double but
    // prints as "65.1".
    return QString::number(double(value), 'g', 7).replace(u'.', decimalSeparator);
}

QStringList CoverItems(QChar decimalSeparator)
{
    QStringList items;
    for (const float c : kCovers)
        items << QString::number(double(c), 'f', 1).replace(u'.', decimalSeparator);
    return items;
}

int CoverItemIndex(float cover)
{
    for (std::size_t i = 0; i < kCovers.size(); ++i) {
        // Exact comparison works because multiples of 0.5 are exact in binary, so "2,5" converts
        // to the very value in the table.
        if (kCovers[i] == cover)
            return int(i);
    }
    return -1;
}

}  // namespace brelt
