#include "model/field_values.h"

#include "base/ini_file.h"
#include "base/number_format.h"
#include "base/text_lines.h"
#include "model/design_state.h"

#include <cfloat>
#include <cmath>
#include <limits>

QString FieldValueText(const FieldValue& value)
{
    // The case numbers are positions in the FieldValue variant (int, float, double, QString), so
    // its order must match this switch.
    switch (value.index()) {
    case 0: return QString::number(std::get<int>(value));
    case 1:
        // The digits a float holds, so 308.82 shows as 308.82.
        return FormatGeneral(double(std::get<float>(value)), 7, QChar('.'));
    case 2: return FormatGeneral(std::get<double>(value), 15, QChar('.'));
    default: return std::get<QString>(value);
    }
}

Expected<FieldValue> ParseFieldValue(FieldType type, const QString& text)
{
    if (type == FieldType::Text)
        return FieldValue(text);
    double v = 0;
    if (!ParseIniFloat(text, &v))
        return Fail(QString(), 0, QStringLiteral("\"%1\" is not a number").arg(text));
    switch (type) {
    case FieldType::Int:
        // The range is tested before the cast, because converting a double outside int is
        // undefined. "3.0" gives 3; "3.5" and "2147483648" are refused.
        if (v != std::trunc(v) || v < double(std::numeric_limits<int>::min()) ||
            v > double(std::numeric_limits<int>::max()))
            return Fail(QString(), 0, QStringLiteral("\"%1\" is not a whole number").arg(text));
        return FieldValue(int(v));
    case FieldType::Float:
        if (std::fabs(v) > double(FLT_MAX))
            return Fail(QString(), 0, QStringLiteral("\"%1\" is too large").arg(text));
        return FieldValue(float(v));
    default: return FieldValue(v);
    }
}

Expected<void> SetFieldText(DesignState& state, const QString& name, const QString& text)
{
    const auto element = FieldRegistry::Instance().Find(name, state);
    if (!element)
        return Fail(QString(), 0, QStringLiteral("unknown field %1").arg(name));
    const FieldSpec& spec = *element->Spec;
    if (spec.ReadOnly())
        return Fail(QString(), 0, QStringLiteral("%1 cannot be set").arg(name));
    auto value = ParseFieldValue(spec.Type, text.trimmed());
    if (!value)
        return Fail(QString(), 0, QStringLiteral("%1: %2").arg(name, value.error().Message));
    if (!spec.Set(state, element->Indices(), *value))
        return Fail(QString(), 0, QStringLiteral("%1: %2 is not a valid value").arg(name, text.trimmed()));
    return {};
}

QString FieldText(const DesignState& state, const QString& name)
{
    const auto element = FieldRegistry::Instance().Find(name, state);
    return element ? FieldValueText(element->Get(state)) : QString();
}

Expected<void> ReadFieldLines(DesignState& state, const QString& text, const QString& source)
{
    for (const TextLine& line : ReadTextLines(text)) {
        const QString trimmed = line.Text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        const qsizetype eq = trimmed.indexOf(u'=');
        // -1 means no "=", 0 an empty name as in "=5". The first "=" splits, so a text value may
        // itself contain one.
        if (eq <= 0)
            return Fail(source, line.Number, QStringLiteral("expected Name=value"));
        const QString name = trimmed.left(eq).trimmed();
        const auto element = FieldRegistry::Instance().Find(name, state);
        // An unknown name passes this test and is refused by SetFieldText below.
        if (element && (element->Spec->Kind == FieldKind::Derived || element->Spec->Kind == FieldKind::Result))
            return Fail(source, line.Number,
                        QStringLiteral("%1 is computed by the program and cannot be given").arg(name));
        const auto set = SetFieldText(state, name, trimmed.mid(eq + 1));
        if (!set)
            return Fail(source, line.Number, set.error().Message);
    }
    return {};
}
