#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;

// The verification pages behind page 1 of the long and full forms: the head
// of "Page2" (logo, title block, page counter, footer), the loads and the
// sections the position's anchor system, arrangement, turned panel and
// torsion mode call for; sections that run past a page go on added pages.
// A failed anchor design prints its failure below the loads and nothing
// else. The toolkit must have page 1 built (BuildPositionReport).
void BuildVerificationPages(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);
