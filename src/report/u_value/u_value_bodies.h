#pragma once

class UValueCells;

// The two bodies of the U-value report under the title block; each makes
// the column band that carries the rest of the first page. The
// conductivity summary (short report) leaves CursorY at the top of its last
// line, the calculation (detailed report: layer build-up with R_tot, the
// inserts with their shares of the area, the joints) below its last line.
void AddConductivitySummary(UValueCells& cells);
void AddUValueCalculation(UValueCells& cells);
