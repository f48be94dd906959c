#pragma once

class Page1Text;
struct DesignState;

// The rows of the openings (rectangular, round, polygonal, or a note for
// an imported panel) and of the strengthenings of the facing layer, from
// the row `y` of the load-bearing outline. Returns the y of the last row
// written. Every number is in cm, as the labels say.
int WriteOpeningRows(Page1Text& page, const DesignState& state, int y);
