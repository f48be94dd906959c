#include "input/entry/number_input.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "input/entry/expression_parser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

bool IsDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool IsNumberCharacter(QChar c)
{
    return IsDigit(c) || c == QLatin1Char('-') || c == QLatin1Char(',') || c == QLatin1Char('.');
}

// Reads a number text as the program writes it: an optional "-", digits
// with at most one decimal separator (at least one digit), and, for the
// general format, an exponent "E" with optional sign and digits. Anything
// else, and a number beyond the range of a double, is no number; a value
// too small for a double is 0.
std::optional<double> ReadNumber(const QString& text, QChar separator)
{
    std::string s;
    s.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (c == separator)
            s.push_back('.');
        else if (c == QLatin1Char('.'))
            return std::nullopt;  // not the separator in use
        else if (c.unicode() < 0x80)
            s.push_back(char(c.unicode()));
        else
            return std::nullopt;
    }

    size_t i = 0;
    const auto digitsFrom = [&s, &i] {
        const size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < s.size() && s[i] == '-')
        ++i;
    const size_t integerStart = i;
    size_t mantissaDigits = digitsFrom();
    const size_t integerEnd = i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissaDigits += digitsFrom();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    bool negativeExponent = false;
    bool hasExponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        hasExponent = true;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativeExponent = s[i++] == '-';
        if (digitsFrom() == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;

    double value = 0.0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error == std::errc() && end == s.data() + s.size() && std::isfinite(value))
        return value;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of range: an overflow when the number is at least 1 before scaling
    // down, an underflow (0) otherwise.
    bool integerPartNonZero = false;
    for (size_t k = integerStart; k < integerEnd; ++k)
        integerPartNonZero = integerPartNonZero || s[k] != '0';
    const bool overflow = hasExponent ? !negativeExponent : integerPartNonZero;
    if (overflow)
        return std::nullopt;
    return s[0] == '-' ? -0.0 : 0.0;
}

// The number characters of a plain text, copied as one run. Characters
// that belong to no number (letters, blanks, "*") are dropped, but only
// before or after the number: number characters on both sides of a dropped
// one would join into a number nobody typed ("1e40" into 140, "1 000" into
// 1000, "ca. 12" into .12), so such a text is no number at all.
struct NumberRun {
    QString text;
    bool star = false;
    bool joined = false;  // number characters stood on both sides of a dropped one
};

// With `decimals`, an "E" or "e" between the digits of the number and the
// digits of an exponent (with an optional sign) belongs to the number: 1e3
// is 1000. Without, "." or "," ends the text (the decimals of a whole
// number are ignored) and an exponent is refused as a join.
NumberRun CopyNumberRun(const QString& text, bool decimals)
{
    NumberRun run;
    bool started = false;
    bool ended = false;
    bool exponent = false;
    bool digits = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!decimals && (c == QLatin1Char('.') || c == QLatin1Char(',')))
            break;
        const bool numberCharacter = decimals ? IsNumberCharacter(c) : (IsDigit(c) || c == QLatin1Char('-'));
        if (numberCharacter) {
            if (ended) {
                run.joined = true;
                return run;
            }
            started = true;
            digits = digits || IsDigit(c);
            run.text += c;
            continue;
        }
        const bool exponentMark = c == QLatin1Char('e') || c == QLatin1Char('E');
        if (decimals && exponentMark && started && !ended && digits && !exponent) {
            qsizetype next = i + 1;
            QString sign;
            if (next < n && (text.at(next) == QLatin1Char('+') || text.at(next) == QLatin1Char('-')))
                sign = text.at(next++);
            if (next < n && IsDigit(text.at(next))) {
                exponent = true;
                run.text += QLatin1Char('E') + sign;
                i = next - 1;
                continue;
            }
        }
        if (c == QLatin1Char('*'))
            run.star = true;
        if (started)
            ended = true;
    }
    return run;
}

void ShowError(Prompts& prompts, const InputTexts& texts, const QString& message)
{
    prompts.Message(message, texts.ErrorCaption, PromptIcon::Error);
}

// The fields keep their values as 32-bit floats: a number beyond their
// range would be stored as infinity.
bool FitsLength(double value)
{
    return std::fabs(value) <= double(std::numeric_limits<float>::max());
}

ParsedNumber EvaluateFormula(const QString& trimmed, QChar separator, Prompts& prompts, const InputTexts& texts)
{
    ParsedNumber result;
    QString formula = trimmed.mid(1);
    int opening = 0;
    int closing = 0;
    for (QChar& c : formula) {
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++opening;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']'))
            ++closing;
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');  // a decimal comma
    }
    if (opening != closing) {
        ShowError(prompts, texts, texts.FormulaBracketsMessage);
        return result;
    }

    MathParser parser(prompts, texts);
    if (!parser.Parse(formula))
        return result;  // the parser has shown its message
    const MathParser::Evaluation evaluation = parser.Evaluate();
    if (evaluation.remainderByZero) {
        ShowError(prompts, texts, texts.FormulaRemainderByZeroMessage);
        return result;
    }
    if (!std::isfinite(evaluation.value)) {
        ShowError(prompts, texts, texts.FormulaNotFiniteMessage);
        return result;
    }
    // The field takes the value as shown, with 15 significant digits.
    const QString shown = FormatGeneral(evaluation.value, 15, separator);
    const std::optional<double> value = ReadNumber(shown, separator);
    if (!value) {
        ShowError(prompts, texts, texts.FormulaNotFiniteMessage);
        return result;
    }
    if (!FitsLength(*value)) {
        ShowError(prompts, texts, texts.NumberBeyondFieldMessage);
        return result;
    }
    result.text = shown;
    result.value = *value;
    result.valid = true;
    return result;
}

}  // namespace

QString TrimBlanksAndControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString LocalizeDecimalSeparator(const QString& text, QChar separator)
{
    QString result = text;
    result.replace(QLatin1Char('.'), separator);
    result.replace(QLatin1Char(','), separator);
    return result;
}

QString LocalizeDecimalSeparator(const QString& text)
{
    return LocalizeDecimalSeparator(text, DecimalSeparator());
}

ParsedNumber ParseEditInput(const QString& text, Prompts& prompts, const InputTexts& texts)
{
    const QString trimmed = TrimBlanksAndControls(text);
    const QChar separator = DecimalSeparator();

    // A formula begins with "=" and holds no other "=".
    if (trimmed.startsWith(QLatin1Char('=')) && trimmed.lastIndexOf(QLatin1Char('=')) == 0)
        return EvaluateFormula(trimmed, separator, prompts, texts);

    ParsedNumber result;
    const NumberRun run = CopyNumberRun(trimmed, true);
    // A refused text does nothing, not even hide its dimension.
    if (run.joined) {
        ShowError(prompts, texts, texts.NumberNotValidMessage);
        return result;
    }
    result.star = run.star;
    const QString& copied = run.text;
    result.text = LocalizeDecimalSeparator(copied, separator);
    // Nothing typed, or a lone sign or separator: nothing to take, no message.
    if (copied.isEmpty() || (copied.size() == 1 && !IsDigit(copied.at(0))))
        return result;
    const std::optional<double> value = ReadNumber(result.text, separator);
    if (!value) {
        ShowError(prompts, texts, texts.NumberNotValidMessage);
        return result;
    }
    if (!FitsLength(*value)) {
        ShowError(prompts, texts, texts.NumberBeyondFieldMessage);
        return result;
    }
    result.value = *value;
    result.valid = true;
    return result;
}

ParsedInteger FilterIntegerInput(const QString& text, Prompts& prompts, const InputTexts& texts)
{
    ParsedInteger result;
    const NumberRun run = CopyNumberRun(TrimBlanksAndControls(text), false);
    if (run.joined) {
        ShowError(prompts, texts, texts.NumberNotValidMessage);
        return result;
    }
    result.star = run.star;
    result.text = run.text;
    if (result.text.isEmpty() || result.text == QLatin1String("-"))
        return result;

    const bool negative = result.text.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(result.text).mid(negative ? 1 : 0);
    qint64 magnitude = 0;
    bool ok = !digits.isEmpty();
    for (const QChar c : digits) {
        if (!IsDigit(c)) {
            ok = false;
            break;
        }
        magnitude = magnitude * 10 + (c.unicode() - '0');
        if (magnitude > 2147483648LL) {
            ok = false;
            break;
        }
    }
    if (ok && !negative && magnitude > 2147483647LL)
        ok = false;
    if (!ok) {
        ShowError(prompts, texts, texts.NumberNotValidMessage);
        return result;
    }
    result.value = int(negative ? -magnitude : magnitude);
    result.valid = true;
    return result;
}
