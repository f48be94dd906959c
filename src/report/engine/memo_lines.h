#pragma once

#include "report/engine/page_model.h"

#include <QStringList>

class TextMeasure;

// The lines a memo prints: its text split at line breaks and, when it
// wraps, at blanks so that each line fits the memo's width less its gaps (its
// height when turned by 90 degrees); a word wider than the memo is broken between
// characters. A memo without room to wrap in (zero or negative width) keeps
// its lines unwrapped.
QStringList MemoLines(const ReportObject& memo, const QString& printedText, const TextMeasure& measure);
