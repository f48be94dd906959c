#include "report/verification/closing_pages.h"

void WriteReinforcementPictures(ReportToolkit&, const DesignState&, const DesignContext&) {}
void WriteClosingPages(ReportToolkit&, const DesignState&, const DesignContext&) {}
