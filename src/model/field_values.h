#pragma once

#include "base/result.h"
#include "model/field_registry.h"

#include <QString>

struct DesignState;

// Fields as text, by the names of the registry: how tools, tests and the
// name=value files read and show a position.

// A value as text: numbers with "." decimals (floats with the 7 digits a
// float holds, doubles with 15), texts as they are.
QString FieldValueText(const FieldValue& value);

// The value a text gives for a field of this type: numbers with "." or ","
// decimals; whole numbers for int fields. Refused: what is no number, a
// number a float or an int cannot hold, inf and nan.
Expected<FieldValue> ParseFieldValue(FieldType type, const QString& text);

// Sets one element by name. Refused, leaving the state as it was: an
// unknown name or index, a read-only field, a text that is no value of the
// field (or no code of it).
Expected<void> SetFieldText(DesignState& state, const QString& name, const QString& text);

// The element's value as text; empty for an unknown name.
QString FieldText(const DesignState& state, const QString& name);

// Reads "Name=value" lines into the state: a position as tools and tests
// write it (lengths in cm). Blank lines and lines starting with "#" are
// skipped. Only what the user enters and the view settings can be set;
// derived values and results are refused, as are unknown names and bad
// values. The first error names the source, the line and what is wrong;
// lines before it stay applied.
Expected<void> ReadFieldLines(DesignState& state, const QString& text, const QString& source);
