#pragma once

class ReportToolkit;
struct DesignState;

// The loads on the facing layer at the top of the first verification page:
// design dead weight and additional load, wind pressure and suction (kN/m²).
// CursorY is left at the second row.
void WriteLoadsSection(ReportToolkit& toolkit, const DesignState& state);

// The line below the loads of a failed anchor design: the failure and no
// verification. It tests for a page break like every other line.
void WriteFailedDesignLine(ReportToolkit& toolkit, const DesignState& state);
