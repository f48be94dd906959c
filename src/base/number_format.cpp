#include "base/number_format.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

QChar g_separator;  // null: take the locale's

// value = 0.d1d2d3... x 10^exponent, digits without leading or trailing zeros.
struct Decimal {
    bool negative = false;
    std::string digits;  // empty means zero
    int exponent = 0;
};

// Rounds |value| to at most `precision` significant digits and to at most
// `decimals` places after the point, half away from zero.
Decimal ToDecimal(double value, int precision, int decimals)
{
    Decimal d;
    if (value == 0.0)
        return d;
    d.negative = value < 0;
    // 40 significant digits hold the exact value closely enough that a tie
    // can only come from a value that is exactly a tie.
    // to_chars, not snprintf: the C library's locale must not reach here.
    char buf[64];
    const char* last = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 39).ptr;
    std::string all;
    all.push_back(buf[0]);
    const char* p = buf + 2;  // skip "d."
    while (p < last && *p != 'e')
        all.push_back(*p++);
    ++p;  // the "e"
    const bool negativeExponent = p < last && *p == '-';
    if (p < last && (*p == '-' || *p == '+'))
        ++p;
    int exp10 = 0;
    std::from_chars(p, last, exp10);
    d.exponent = (negativeExponent ? -exp10 : exp10) + 1;

    const int keep = std::min(precision, d.exponent + decimals);
    if (keep < 0) {
        d = Decimal{};
        return d;
    }
    std::string kept = all.substr(0, size_t(keep));
    const bool roundUp = all[size_t(keep)] >= '5';
    if (roundUp) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[size_t(i)] == '9') {
            kept[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[size_t(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++d.exponent;
        }
    }
    while (!kept.empty() && kept.back() == '0')
        kept.pop_back();
    d.digits = kept;
    if (d.digits.empty())
        d = Decimal{};
    return d;
}

char DigitAt(const Decimal& d, int i)
{
    return (i >= 0 && i < int(d.digits.size())) ? d.digits[size_t(i)] : '0';
}

QString NonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString Scientific(const Decimal& d, QChar separator)
{
    QString s;
    if (d.negative)
        s += '-';
    s += QChar(d.digits[0]);
    if (d.digits.size() > 1) {
        s += separator;
        s += QString::fromLatin1(d.digits.c_str() + 1);
    }
    const int e = d.exponent - 1;
    s += 'E';
    if (e < 0)
        s += '-';
    s += QString::number(std::abs(e));
    return s;
}

}  // namespace

QChar DecimalSeparator()
{
    if (!g_separator.isNull())
        return g_separator;
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

void SetDecimalSeparator(QChar separator)
{
    g_separator = separator;
}

QString FormatGeneral(double value, int precision, QChar separator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    precision = std::clamp(precision, 1, 18);
    const Decimal d = ToDecimal(value, precision, 9999);
    if (d.digits.empty())
        return QStringLiteral("0");
    if (d.exponent > precision || d.exponent < -3)
        return Scientific(d, separator);
    QString s;
    if (d.negative)
        s += '-';
    if (d.exponent <= 0) {
        s += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i)
            s += QChar(DigitAt(d, i));
    }
    const int fraction = int(d.digits.size()) - d.exponent;
    if (fraction > 0) {
        s += separator;
        for (int i = d.exponent; i < int(d.digits.size()); ++i)
            s += QChar(DigitAt(d, i));
    }
    return s;
}

QString FormatGeneral(double value)
{
    return FormatGeneral(value, 15, DecimalSeparator());
}

QString FormatFixed(double value, int precision, int digits, QChar separator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    const Decimal d = ToDecimal(value, precision, digits);
    if (d.exponent > precision)
        return FormatGeneral(value, precision, separator);
    QString s;
    if (d.negative)
        s += '-';
    if (d.exponent <= 0) {
        s += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i)
            s += QChar(DigitAt(d, i));
    }
    if (digits > 0) {
        s += separator;
        for (int i = 0; i < digits; ++i)
            s += QChar(DigitAt(d, d.exponent + i));
    }
    return s;
}

QString FormatFixed(double value, int precision, int digits)
{
    return FormatFixed(value, precision, digits, DecimalSeparator());
}

QString FormatFixedFile(double value, int precision, int digits)
{
    return FormatFixed(value, precision, digits, QChar('.'));
}

QString FormatGeneralFile(double value)
{
    return FormatGeneral(value, 15, QChar('.'));
}

std::optional<double> FixedValue(float value, int precision, int digits)
{
    // Powers of ten that doubles hold exactly.
    static constexpr std::array<double, 19> kPowers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                                    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    if (digits < 1 || digits > 12 || precision < digits)
        return std::nullopt;
    // Below 10^(precision - digits) the text is the value rounded to
    // `digits` decimals, half away from zero, with no carry into a longer
    // integer part than the precision. From 2^-21 up a float's decimal
    // expansion has fewer digits than the text's rounding looks at, so
    // that rounding is exact.
    const double v = value;
    const double a = std::fabs(v);
    if (!(a < kPowers[size_t(precision - digits)]) || (a != 0 && a < 0x1p-21))
        return std::nullopt;
    // A float times 10^12 or less is exact in a double (24 + 28 bits), and
    // so is its rounding; the quotient is rounded once, as reading the
    // decimal text rounds it.
    const double scale = kPowers[size_t(digits)];
    const double n = std::round(v * scale);
    if (n == 0)
        return 0.0;  // the text of a zero carries no sign
    return n / scale;
}
