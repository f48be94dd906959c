/*
 * Defines the seven block functions with empty bodies: a call reads none of its arguments, writes
 * no cell, makes no page-break test and leaves the toolkit's cursor where it was.
 */
#include "report/verification/flat_anchor_blocks.h"

void WriteConeFailureCheck(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
void WriteConeFailureCheckLc(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
void WriteConeMomentCheck(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
void WriteConeShearCheck(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
void WriteSteelStabilityCheck(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
void WriteSteelStabilityCheckMax(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
void WritePullOutCheck(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
