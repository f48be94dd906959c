#pragma once

class ReportToolkit;
struct DesignState;

// The loads on the facing layer at the top of the first verification page:
// design dead weight and additional load, wind pressure and suction (kN/m²).
// CursorY is left at the second row.
void WriteLoadsSection(ReportToolkit& toolkit, const DesignState& state);
