#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;
struct DesignResults;
struct PositionInput;

// Bearing points of the pin anchors: 2, 3 for a turned panel, 4 with a
// fourth anchor as well.
int PinAnchorPointCount(const PositionInput& input);
// The insulation-class steps the heading's spacing line shows: the largest
// of points 1..3, and of point 4 when it is in use.
int PinAnchorHeaderSteps(const PositionInput& input, const DesignResults& results);
// The torsion point: 3 in arrangement 3, else 2.
int PinTorsionPoint(const PositionInput& input);

// The pin-anchor (DLX) sections of the verification pages, written from the
// design run's results at the toolkit's cursor. Table lookups are clamped
// to their tables; a division by a zero resistance prints "—".

// Heading of the load-bearing pin anchors: count, embedment depths, the
// largest admissible spacing (raised by the largest insulation-strip step
// of the bearing points) against the largest present spacing.
void WritePinAnchorHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);

// Heading of bearing point `point` (1..4): chosen pin pair and the forces
// from temperature and wind at the point.
void WritePinAnchorPointHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                               int point);

// Governing normal force and interaction of bearing point `point` (1..4).
void WritePinAnchorInteraction(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                               int point);

// A pin-anchor pair as the torsion anchor, at point 3 in arrangement 3,
// else at point 2.
void WritePinTorsionAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);
