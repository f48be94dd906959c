#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct FlowPage;

// The report's flow as one RTF document (7-bit, other characters as
// Unicode escapes): a page break between printed pages, paragraphs, tables
// with the columns of the page, and the pictures as PNG inside the file.
QByteArray MakeReportRtf(const std::vector<FlowPage>& pages, const QString& title);
