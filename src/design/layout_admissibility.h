#pragma once

#include <QString>

#include <vector>

struct DesignContext;
struct DesignState;

// Whether the anchors as they stand may be kept as a design. The design
// places them where they are admissible; a layout placed by hand in the
// result view may not be: an anchor in an opening stands where there is no
// concrete, and a spacing that no admissible insulation class covers has
// no resistance to design with. The result strip calls both "not
// admissible" (HandEditNotes); the recalculation, which keeps the layout
// shown, does not save such a layout.

// False when an anchor shown stands in an opening or the spacing as placed
// is not admissible (the cases the strip names so); an imported element is
// not checked.
bool LayoutAdmissible(const DesignState& state, const DesignContext& context);

// The lines the result strip adds beneath its notes for a layout that is
// not admissible, in the session language: that the recalculation does not
// save it, and what to change. Empty for an admissible layout.
std::vector<QString> InadmissibleLayoutAdvice(const DesignState& state, const DesignContext& context);
