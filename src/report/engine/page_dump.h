#pragma once

#include <QString>

class ReportDocument;
class TextMeasure;

// The page model as text, one line per page, band and object: kind, name,
// bounds in report units from the printable area's corner, font, and the
// text as printed (page variables replaced); a memo that wraps lists its
// lines below it. Only printed pages are listed. The oracle of the report
// tests.
QString DumpReport(const ReportDocument& report, const TextMeasure& measure);

// A number of the dump: at most two decimals, no trailing zeros.
QString DumpNumber(double value);
