#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;

// Heading of a group of flat-anchor bearing points: `mode` 1 the torsion
// anchor, any other value the load-bearing anchors. Anchor count, embedment
// depths, admissible against present distance (also with an insulation
// strip) and the heading of the admissible values.
void WriteAnchorGroupHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int mode);

// Heading of bearing point `point` (1..4): label, the heading of the check
// that follows (long form), chosen flat anchor with count and article
// number, and the forces from temperature and wind at the point.
void WriteBearingPointHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                             int point);
