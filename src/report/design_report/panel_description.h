#pragma once

#include <QString>

class Page1Text;
struct DesignState;

// The description of the panel on page 1 of the design report, below the
// page head: the headline, the layers, concrete, weight and centroid, both
// outlines, the openings and strengthenings, the rotate-panel row and the
// insulation note. Returns the top of the drawing area below it.
int WritePanelDescription(Page1Text& page, const DesignState& state);

// The outline rows' values: the corner points as "x/y;  " ... closed by
// ";", in the display unit with one decimal fewer than it shows; the
// facing layer's as entered, the load-bearing layer's moved by the offsets.
QString FacingOutlineText(const DesignState& state);
QString BearingOutlineText(const DesignState& state);

// True when the design asks for thicker insulation round an anchor or a
// strip at the pins (the note below the rotate-panel row).
bool NeedsInsulationNote(const DesignState& state);
