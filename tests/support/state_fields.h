#pragma once

#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/field_values.h"

#include <map>
#include <string>
#include <vector>

// A position as text, to compare two designs field by field.

// Every field that is not a view setting, as text.
inline std::map<std::string, std::string> Fields(const DesignState& s)
{
    std::map<std::string, std::string> fields;
    FieldRegistry::Instance().ForEachElement(s, true, [&](const FieldElement& e) {
        if (e.Spec->Kind != FieldKind::View)
            fields[e.Name().toStdString()] = FieldValueText(e.Get(s)).toStdString();
    });
    return fields;
}

// The fields whose values differ, as "name: a | b".
inline std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                            const std::map<std::string, std::string>& b)
{
    std::vector<std::string> out;
    for (const auto& [name, value] : a) {
        const auto other = b.find(name);
        const std::string second = other == b.end() ? "(missing)" : other->second;
        if (second != value)
            out.push_back(name + ": " + value + " | " + second);
    }
    return out;
}
