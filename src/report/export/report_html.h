#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct FlowPage;

// The report's flow as one XHTML file (UTF-8): a section per printed page,
// paragraphs, tables whose cells span the columns they cover, and the
// pictures as PNG images inside the file (data: addresses), so that the
// one file is the whole report.
QByteArray MakeReportHtml(const std::vector<FlowPage>& pages, const QString& title);
