#include "report/verification/sleeve_section.h"

void WriteSleeveAnchorVerification(ReportToolkit&, const DesignState&, const DesignContext&) {}
