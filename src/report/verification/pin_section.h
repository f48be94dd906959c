#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;

// The pin section of the verification pages, below the loads: pin type and
// count, the chosen pin, the embedment depths, the spacing line, the forces
// from temperature and wind, the concrete capacities, the design actions and
// the two interaction quotients (printed beside the limit, not judged).
// Starts at CursorY (the last line written before) and leaves CursorY at its
// own last line. A pin check that found no admissible pin prints that
// instead of the values.
void WritePinVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);

// The spacing line alone, at CursorY: e_max against the largest spacing
// present, and with a strip the same with the strip's e_max.
void WritePinSpacingLine(ReportToolkit& toolkit, const DesignState& state, float spacingPlain, float spacingStrip);
