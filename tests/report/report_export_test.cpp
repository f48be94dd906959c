#include "report/export/report_export.h"

#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"
#include "report/layout_toolkit.h"
#include "report/toolkit_sample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

PageHeadTexts SampleHead()
{
    PageHeadTexts head;
    head.Language = 1;
    head.ProjectNumber = QStringLiteral("2024-117");
    head.Office = QStringLiteral("Ingenieurbüro Weiß");
    head.Editor = QStringLiteral("Jørgen Ærø");
    head.Note = QStringLiteral("Fassade Süd (Ø 8) <&>");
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
struct Sample {
    ReportDocument report{{QStringLiteral("Page1"), QStringLiteral("Page2")}};
    ReportToolkit toolkit{report, SampleHead()};
    Sample()
    {
        BuildToolkitSample(toolkit);
        report.Title = QStringLiteral("Position W-Ost 1");
    }
};

// Standard output of an outside tool, or nothing when it is not installed.
QString RunTool(const QString& tool, const QStringList& args, bool* ran)
{
    *ran = !QStandardPaths::findExecutable(tool).isEmpty();
    if (!*ran)
        return QString();
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

TEST(ReportExport, PdfCarriesTheTitleAndTheMakerAndEveryPage)
{
    Sample sample;
    FontMetricsMeasure measure;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w-ost.pdf"));
    const auto written = ExportReport(sample.report, ReportExportFormat::Pdf, path, measure);
    ASSERT_TRUE(written) << qPrintable(written.error().ToString());
    EXPECT_EQ(*written, QStringList{path});

    bool ran = false;
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path}, &ran);
    if (!ran)
        GTEST_SKIP() << "poppler-utils (scripts/install-deps) are not installed";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+NORVICK\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+NORVICK\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Position W-Ost 1\n")))) << qPrintable(info);
}

TEST(ReportExport, JpegWritesOnePageImagePerPrintedPage)
{
    Sample sample;
    FontMetricsMeasure measure;
    QTemporaryDir dir;
    const auto written =
        ExportReport(sample.report, ReportExportFormat::Jpeg, dir.filePath(QStringLiteral("w-ost.jpg")), measure);
    ASSERT_TRUE(written) << qPrintable(written.error().ToString());
    ASSERT_EQ(written->size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(QFileInfo(written->at(i)).fileName(), QStringLiteral("w-ost-%1.jpg").arg(i + 1));
        QImage image;
        ASSERT_TRUE(image.load(written->at(i), "JPEG")) << qPrintable(written->at(i));
        // A4 at 150 dpi.
        EXPECT_EQ(image.size(), QSize(1240, 1754));
    }
}
