#pragma once

#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/field_values.h"

#include <QSet>
#include <QStringList>

// Every field of a position (what the user entered and the design results)
// as "name=value" lines, in the registry's order.
inline QStringList PositionFieldLines(const DesignState& state)
{
    QStringList lines;
    FieldRegistry::Instance().ForEachElement(state, false, [&](const FieldElement& element) {
        if (element.Spec->Kind == FieldKind::Input || element.Spec->Kind == FieldKind::Result)
            lines << element.Name() + QLatin1Char('=') + FieldValueText(element.Get(state));
    });
    return lines;
}

// The lines of `after` that differ from `before`: empty when both hold the
// same position.
inline QStringList ChangedPositionFields(const DesignState& before, const DesignState& after)
{
    const QStringList lines = PositionFieldLines(before);
    const QSet<QString> was(lines.begin(), lines.end());
    QStringList changed;
    for (const QString& line : PositionFieldLines(after)) {
        if (!was.contains(line))
            changed << line;
    }
    return changed;
}
