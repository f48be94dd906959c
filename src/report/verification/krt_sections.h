#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;
struct DesignResults;
struct PositionInput;

// Anchors of the load-bearing heading of KRT type `type`: those of slots 1
// and 2, of slot 3 for a turned panel and of slot 4 when it is active.
int KrtBearingAnchorCount(const PositionInput& input, const DesignResults& results, int type);

// The sandwich-anchor (KRT) sections of the verification pages, written
// from the design run's results at the toolkit's cursor. Each line tests
// for a page break first. A value that would be divided by a zero table
// value or an uncomputed result prints as "—".

// The load-bearing anchors: heading with the anchor count, chosen anchor,
// embedment depths, admissible against present distance (with the
// insulation strip when the anchor is designed for a thicker layer), then
// one block per bearing point with the concrete and steel capacities, the
// vertical concrete check (type 1, kind 1) and the interaction.
void WriteBearingAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);

// The single torsion anchor, in the same form without bearing-point blocks.
void WriteTorsionAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);
