#pragma once

class ReportToolkit;
struct DesignState;

// What the U-value settings dialog asks of the report.
struct UValueReportChoice {
    // "Langform": the full calculation (layers, inserts, joints); else the
    // conductivities of the layers ("Kurzform").
    bool Detailed = false;
    // "Grafik": the facade chart follows the summary of a single position.
    bool Diagram = false;
};

// The U-value report ("Anhang 1") of the state's thermal evaluation: title
// block, the body the choice asks for, then the U-values of a single
// position or, over two or more positions, the averaged table with its
// continuation pages. The report is emptied first (pages of an earlier
// build removed), so building it again gives the same pages.
void BuildUValueReport(ReportToolkit& toolkit, const DesignState& state, const UValueReportChoice& choice);
