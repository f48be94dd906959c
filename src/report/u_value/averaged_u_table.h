#pragma once

class UValueCells;

// The averaged U-value over several positions by the addition method: one
// row per position, the sums and U' of the building. Rows that do not fit
// the first page go on continuation pages ("Page2", ...) with their own
// title block, logo, footer and column header; the sums go where they fit
// above the footer, on a further page when the last one is full. Every page
// of the table gets its footer here.
void AddAveragedUValueTable(UValueCells& cells);
