#pragma once

#include "report/engine/text_measure.h"

// Text metrics that are the same on every machine: each character is
// `CharWidth` units wide, lines are `Line` units apart, whatever the font.
class FixedTextMeasure : public TextMeasure {
public:
    double CharWidth = 5;
    double Line = 12;
    double Width(const ReportFont&, const QString& text) const override { return CharWidth * double(text.size()); }
    double LineHeight(const ReportFont&) const override { return Line; }
    double Ascent(const ReportFont&) const override { return Line * 0.75; }
};
