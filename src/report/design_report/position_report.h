#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;

// What a design report is built for. A text export (HTML, RTF,
// spreadsheet) takes the panel drawing as one picture and draws no frame
// lines, whatever the state's report switches say; the pages, the PDF and
// the images follow the state's ReportTextExport and ReportGraphics.
struct ReportBuildOptions {
    bool TextExport = false;
};

// Page 1 of the design report of a position (the short form) into the
// toolkit's report: the page head, the panel description, the panel
// drawing in the area reserved below it, the design results, the pins and
// additional reinforcement and the footer with the U-values. The report is
// emptied first; its second page is left hidden. For a text export
// (`options`, or ReportTextExport 1) the drawing comes as one picture in the
// same area; the frame lines are the toolkit's page head's.
// The long and full forms (`longForm`) add the verification pages behind it
// and mark the report as having them.
void BuildPositionReport(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                         bool longForm = false, const ReportBuildOptions& options = {});

// Height of the drawing area on page 1 (report units).
inline constexpr int kReportDrawingHeight = 395;
