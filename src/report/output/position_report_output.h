#pragma once

#include "report/design_report/position_report.h"

#include <QDate>
#include <QStringList>

class MakerContact;
class ReportDocument;
struct DesignContext;
struct DesignState;

// The design pages every design report is made with.
QStringList DesignReportPages();

// Builds the design report of `state` for printing or a file: in the long
// form (with its verification pages; the full form as ReportFullForm says)
// when ReportForm is 3, else in the short form, with the page head of
// `today`, and chooses the pages that print (SelectReportPages). The report
// (made with DesignReportPages) is cleared first. A text export
// (`options`) gets no frame lines and the drawing as one picture; else the
// switches of the state (ReportGraphics, ReportTextExport, colour) are
// taken as they are. The state is only read.
void BuildReportForOutput(ReportDocument& report, const DesignState& state, const DesignContext& context,
                          const MakerContact& maker, const QDate& today, const ReportBuildOptions& options = {});
