#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;

// Page 1 of the design report of a position (the short form) into the
// toolkit's report: the page head, the panel description, the panel
// drawing in the area reserved below it, the design results, the pins and
// additional reinforcement and the footer with the U-values. The report is
// emptied first; its second page is left hidden. For the text exports
// (ReportTextExport 1) the drawing comes as one picture in the same area.
// The long and full forms (`longForm`) add the verification pages behind it
// and mark the report as having them.
void BuildPositionReport(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                         bool longForm = false);

// Height of the drawing area on page 1 (report units).
inline constexpr int kReportDrawingHeight = 395;
