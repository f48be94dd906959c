/*
 * Checks the engine's own PDF and image writers below the export layer, together with the
 * temporary files. The toolkit sample is written out and read back through poppler's tools or
 * compared byte by byte, and refused writes are checked for what they leave on disk. The last test
 * works on PDF bytes in memory and needs no outside tool.
 */
#include "toolkit_sample_fixture.h"

#include "report/engine/page_model.h"
#include "report/engine/report_images.h"
#include "report/engine/report_pdf.h"
#include "report/engine/report_temp_files.h"
#include "report/engine/text_measure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReportOutput, SamplePdfReadBackByAnIndependentReader)
{
    ToolkitSample sample;
    // The checks below use 2 as a literal, for the page count and as the total in the page texts,
    // so the sample has to keep this size.
    ASSERT_EQ(sample.report.PrintedPages().size(), 2u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.pdf"));
    PdfDocumentInfo info;
    // The "Ø" and the brackets are there on purpose: a PDF string needs special handling for both.
    info.Title = QStringLiteral("Position W-Ost 1 (Ø)");
    FontMetricsMeasure measure;
    ASSERT_TRUE(WriteReportPdf(sample.report, path, measure, info));

    bool ran = false;
    const QString pdfInfo = RunTool(QStringLiteral("pdfinfo"), {path}, &ran);
    if (!ran)
        GTEST_SKIP() << "poppler-utils (scripts/install-deps) are not installed";
    EXPECT_TRUE(pdfInfo.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\n")))) << qPrintable(pdfInfo);
    EXPECT_TRUE(pdfInfo.contains(QStringLiteral("(A4)"))) << qPrintable(pdfInfo);
    EXPECT_TRUE(pdfInfo.contains(QRegularExpression(QStringLiteral("Author:\\s+NORVICK\n"))));
    EXPECT_TRUE(pdfInfo.contains(QRegularExpression(QStringLiteral("Creator:\\s+NORVICK\n"))));
    EXPECT_TRUE(pdfInfo.contains(QStringLiteral("Position W-Ost 1 (Ø)"))) << qPrintable(pdfInfo);

    // Every memo's text, as the independent reader finds it (blanks and line
    // breaks aside, since it joins and splits lines its own way).
    const QString text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}, &ran);
    QString flat = text;
    // The expected texts are stripped in the same way further down; both sides have to lose their
    // white space for the search to work.
    flat.remove(QRegularExpression(QStringLiteral("\\s")));
    const auto printed = sample.report.PrintedPages();
    for (int p = 0; p < int(printed.size()); ++p) {
        for (const ReportObject& o : printed[std::size_t(p)]->Objects) {
            if (o.Kind != ReportObjectKind::Memo)
                continue;
            // Gives the text as printed, with page number and total filled in, because the raw
            // memo text may still hold placeholders. Page numbers count from 1, the index from 0.
            QString expected = PrintedMemoText(o, p + 1, 2);
            expected.remove(QRegularExpression(QStringLiteral("\\s")));
            EXPECT_TRUE(flat.contains(expected)) << qPrintable(o.Name + QStringLiteral(": ") + o.Text);
        }
    }
    // Searches the unstripped text, so here the blanks between the words must have survived as
    // well.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2 / 2")));
}

TEST(ReportOutput, SameModelGivesTheSameImages)
{
    ToolkitSample sample;
    FontMetricsMeasure measure;
    for (int page = 0; page < 2; ++page) {
        const QImage first = RenderReportPage(sample.report, page, 100, measure);
        const QImage second = RenderReportPage(sample.report, page, 100, measure);
        // Two null images compare equal, so without this check a renderer that produced nothing
        // would pass.
        ASSERT_FALSE(first.isNull());
        // A4 at 100 dpi.
        EXPECT_EQ(first.size(), QSize(827, 1169));
        EXPECT_EQ(first, second) << page;
    }
    QTemporaryDir dir;
    // The two runs get different base names, so the second does not overwrite the files it is
    // compared with.
    const auto a = WriteReportImages(sample.report, dir.filePath(QString()), QStringLiteral("a"), QStringLiteral("png"),
                                     100, measure);
    const auto b = WriteReportImages(sample.report, dir.filePath(QString()), QStringLiteral("b"), QStringLiteral("png"),
                                     100, measure);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->size(), 2);
    for (int i = 0; i < 2; ++i) {
        QFile fa(a->at(i)), fb(b->at(i));
        ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
        // Compares the raw bytes, which is stricter than comparing pixels: anything in the file
        // that varied from run to run would fail here.
        EXPECT_EQ(fa.readAll(), fb.readAll()) << i;
    }
}

TEST(ReportOutput, FailedPdfWriteNamesTheFileAndWritesNothing)
{
    ToolkitSample sample;
    FontMetricsMeasure measure;
    QTemporaryDir dir;
    // A folder that is not there, and a name that is a folder.
    const QString missing = dir.filePath(QStringLiteral("no such folder/report.pdf"));
    const QString folder = dir.filePath(QStringLiteral("taken.pdf"));
    // Creates a folder with the name of the PDF, a target that exists but can never be opened as a
    // file.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : {missing, folder}) {
        const auto written = WriteReportPdf(sample.report, path, measure, PdfDocumentInfo{});
        ASSERT_FALSE(written) << qPrintable(path);
        EXPECT_EQ(written.error().File, path);
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no such folder"))));
    // Nothing half-written is left beside a target that could not be made.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);

    // A report without a printed page is refused, and an older file kept.
    const QString existing = dir.filePath(QStringLiteral("old.pdf"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ReportDocument empty;
    // Without a visible page there is nothing to print, so the refusal comes from the report and
    // not from the path.
    empty.Page(0).Visible = false;
    const auto refused = WriteReportPdf(empty, existing, measure, PdfDocumentInfo{});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().File, existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST(ReportOutput, TemporaryFilesAreUniqueAndRemoved)
{
    // Declared outside the block, so that the path can still be checked after both owners are
    // gone.
    QString kept;
    {
        ReportTempFiles one;
        ReportTempFiles two;
        const QString a = one.Create(QStringLiteral(".jpg"));
        const QString b = two.Create(QStringLiteral(".jpg"));
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(b.isEmpty());
        EXPECT_NE(a, b);
        EXPECT_TRUE(a.endsWith(QStringLiteral(".jpg")));
        // In the user's own data folder.
        EXPECT_TRUE(a.startsWith(ReportTempFiles::Folder()));
        EXPECT_TRUE(QFileInfo(a).isFile() && QFileInfo(b).isFile());
        // Removes only the files this object created; the one that belongs to `two` must stay.
        one.RemoveAll();
        EXPECT_FALSE(QFileInfo::exists(a));
        EXPECT_TRUE(QFileInfo(b).isFile());
        kept = b;
    }
    // `two` was never told to remove anything, so its destructor has to have deleted the file.
    EXPECT_FALSE(QFileInfo::exists(kept));
}

TEST(ReportOutput, DocumentInfoUpdateKeepsTheFileReadable)
{
    // Qt's writer ends with the trailer; the update adds its own after it.
    ReportDocument report;
    FontMetricsMeasure measure;
    const auto pdf = MakeReportPdf(
        report, measure, PdfDocumentInfo{QStringLiteral("Tür (1)"), QStringLiteral("A"), QStringLiteral("C")});
    ASSERT_TRUE(pdf);
    // Texts are written as hexadecimal UTF-16 with a leading byte order mark: FEFF, then 0041 for
    // "A". In this form the brackets of the title, 0028 and 0029, need no escaping.
    EXPECT_TRUE(pdf->contains("/Author <FEFF0041>"));
    EXPECT_TRUE(pdf->contains("/Title <FEFF005400FC00720020002800310029>"));
    EXPECT_TRUE(pdf->endsWith("%%EOF\n"));
    // A file without a readable trailer is left as it is.
    EXPECT_EQ(SetPdfDocumentInfo(QByteArray("%PDF-1.4 broken"), PdfDocumentInfo{}), QByteArray("%PDF-1.4 broken"));
}
