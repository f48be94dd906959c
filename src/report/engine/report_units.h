#pragma once

// Report units: one unit is a screen pixel at 96 dots per inch. Positions
// and sizes of everything on a report page are report units; margins and
// paper are millimetres, font sizes points.
namespace ReportUnits {

inline constexpr double kPerInch = 96.0;
inline constexpr double kPerCm = 37.7953;
inline constexpr double kPerMm = kPerCm / 10.0;
inline constexpr double kPerPoint = kPerInch / 72.0;

// Left plus right page margin (2.5 cm).
inline constexpr double kPageSideMargins = 2.5 * kPerCm;
// Length of the vertical page-frame lines and place of the bottom frame
// line: the A4 height less the top and bottom margins of 10 mm.
inline constexpr int kFrameLineLength = 1047;
// Tick length of the report's dimension lines.
inline constexpr int kDimTickLength = 20;

inline constexpr double kA4WidthMm = 210.0;
inline constexpr double kA4HeightMm = 297.0;

}  // namespace ReportUnits
