#pragma once

#include <QString>

#include <optional>

// Ordinal numbers for opening names. German writes the digits (the
// catalogue text that follows starts with ". "); English spells out
// first .. tenth and has no word for other numbers (nullopt: the caller
// keeps its text).
std::optional<QString> MakeOrdinalText(int n, int languageFlag);

// The suffix after a number: English "st", "nd", "rd", "th"; German none.
QString MakeOrdinalSuffix(int n, int languageFlag);
