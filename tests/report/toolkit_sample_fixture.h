#pragma once

// The report toolkit's two-page sample as the output and export tests print
// it, and a way to run the outside readers that check what was written.

#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/page_head_texts.h"
#include "report/toolkit_sample.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The sample in German with every head line filled, umlauts and "Ø" among
// them; `note` is the remark line.
inline PageHeadTexts ToolkitSampleHead(const QString& note = QStringLiteral("Fassade Süd (Ø 8)"))
{
    PageHeadTexts head;
    head.Language = 1;
    head.ProjectNumber = QStringLiteral("2024-117");
    head.Office = QStringLiteral("Ingenieurbüro Weiß");
    head.Editor = QStringLiteral("Jørgen Ærø");
    head.Note = note;
    head.BuildingProject = QStringLiteral("Lagerhalle Nord");
    head.PositionName = QStringLiteral("W-Ost 1");
    head.Quantity = 3;
    head.Date = QStringLiteral("05.03.2024");
    head.VersionText = QStringLiteral("3.31.06");
    head.FooterLine = QStringLiteral("NORVICK Bautechnik GmbH · Industriestraße 12");
    return head;
}

// The toolkit's two printed pages: head lines, a framed table, shapes and
// a drawing, rows running over the page break.
struct ToolkitSample {
    ReportDocument report{{QStringLiteral("Page1"), QStringLiteral("Page2")}};
    ReportToolkit toolkit;
    explicit ToolkitSample(const PageHeadTexts& head = ToolkitSampleHead()) : toolkit(report, head)
    {
        BuildToolkitSample(toolkit);
    }
};

// Standard output of an outside tool, or nothing when it is not installed.
inline QString RunTool(const QString& tool, const QStringList& args, bool* ran)
{
    *ran = !QStandardPaths::findExecutable(tool).isEmpty();
    if (!*ran)
        return QString();
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
