#include "report/verification/bearing_point_headers.h"

void WriteAnchorGroupHeader(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
void WriteBearingPointHeader(ReportToolkit&, const DesignState&, const DesignContext&, int) {}
