#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

class ReportDrawing;
struct ReportObject;
struct UnitSettings;

// The dimension pieces of the panel drawing, placed straight onto the
// drawing's page in report units: lines of a given pen width, the grey end
// dots, the horizontal dimension line with its two ticks and the labels of
// the chains (8 pt, upright or reading upwards).

inline constexpr double kReportDimTickLength = 20;  // ticks of a horizontal dimension line
inline constexpr double kReportChainFontSize = 8;

// A line from `a` to `b`.
ReportObject& AddReportLine(ReportDrawing& drawing, QPointF a, QPointF b, const QColor& colour, double width = 1);
// A dot of `radius` round `centre`, framed in `colour`, filled grey.
ReportObject& AddReportDot(ReportDrawing& drawing, QPointF centre, double radius, const QColor& colour);

// A dimension line along page x from (x, y) over `length`: both ticks (13.4
// of their 20 units above the line when tickSide is not 0, below when it
// is), the line 6.6 beyond each tick and the two dots.
void AddReportHorizontalDimension(ReportDrawing& drawing, int tickSide, const QColor& colour, double x, double y,
                                  double length, double dotRadius);

// The size of a chain label's text (8 pt).
QSizeF ChainTextSize(const QString& text);
// A length (cm) as a chain writes it: in the display unit with `decimals`
// (never fewer than none), no surrounding blanks.
QString ChainLength(const UnitSettings& units, float cm, int decimals);
// An upright label with its text's top left corner at `at`.
ReportObject& AddChainLabel(ReportDrawing& drawing, QPointF at, const QString& text, const QColor& colour);
// A label reading upwards, its text's right side along `chainX` - 2,
// starting `top` (the upper end of the text).
ReportObject& AddUpwardChainLabel(ReportDrawing& drawing, double chainX, double top, const QString& text,
                                  const QColor& colour);
