#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;

// The verification blocks of the flat anchor at bearing point `point`
// (1..4), written at the toolkit's cursor from the design run's results:
// design values with their formulas, the interaction and the utilisation
// the design stored. Every line tests for a page break; a division by a
// zero table value or an uncomputed result prints "—".

// Concrete cone: normal concrete, lightweight concrete, cone under moment,
// cone under shear.
void WriteConeFailureCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point);
void WriteConeFailureCheckLc(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point);
void WriteConeMomentCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point);
void WriteConeShearCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point);

// Steel stability (normal concrete; lightweight concrete: the larger of the
// steel terms) and pull-out.
void WriteSteelStabilityCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                              int point);
void WriteSteelStabilityCheckMax(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                                 int point);
void WritePullOutCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point);
