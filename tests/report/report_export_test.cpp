/*
 * Exports the toolkit's two-page sample as PDF and as JPEG, measuring text with real font metrics,
 * and checks what arrives in the files. The PDF is inspected through pdfinfo and the test is
 * skipped after the export if that tool is absent; the JPEG files are loaded back with Qt.
 */
#include "report/export/report_export.h"

#include "toolkit_sample_fixture.h"

#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The sample with a remark that needs escaping in the markup formats, and
// the title the files carry.
struct Sample : ToolkitSample {
    // The base class builds the pages from the head texts first; the title is set afterwards and
    // is read only when a test exports.
    Sample() : ToolkitSample(ToolkitSampleHead(QStringLiteral("Fassade Süd (Ø 8) <&>")))
    {
        report.Title = QStringLiteral("Position W-Ost 1");
    }
};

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
    // The pattern includes the line break, so a count such as 20 cannot pass for 2; the flexible
    // white space allows for pdfinfo's column padding.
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
    // The given name serves as a pattern: "w-ost.jpg" yields "w-ost-1.jpg" and "w-ost-2.jpg",
    // numbered from 1 in page order.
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
