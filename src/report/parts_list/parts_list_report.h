#pragma once

#include "base/result.h"
#include "report/parts_list/parts_list_query.h"

#include <QString>
#include <QStringList>

#include <optional>

class ReportToolkit;

// The parts lists of a project into the toolkit's report: a page head with
// the logo, the title block of the project and (for a selection) the
// positions taken, the column header, one framed line per row and the page
// footer, on as many pages as the rows need. The report is emptied first,
// every page of an earlier build removed, so a failed read leaves no list
// behind; the error then names the file and what is wrong. The language and
// the head's texts are the toolkit's.

// One line per part with its pieces summed over the positions, numbered
// from 1. `positions`: the names chosen in the position browser, in list
// order (none: the whole project).
Expected<void> BuildPartsListReport(ReportToolkit& toolkit, const QString& projectFile,
                                    const std::optional<QStringList>& positions);

// One line per matching row of the project table, nothing summed.
Expected<void> BuildFilteredPartsListReport(ReportToolkit& toolkit, const QString& projectFile,
                                            const PartsFilter& filter);
