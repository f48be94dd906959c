#include "report/engine/page_model.h"
#include "report/output/report_file_names.h"
#include "report/output/report_page_selection.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Page 1, the verification page "Page2" and two pages the build added
// behind it, in print order; `shown` says which start visible.
std::vector<bool> Selected(int form, bool hasVerification, std::vector<bool> shown)
{
    ReportDocument report({QStringLiteral("Page1"), QStringLiteral("Page2")});
    report.AddPage(QStringLiteral("Page3"));
    report.AddPage(QStringLiteral("Page4"));
    for (int p = 0; p < report.PageCount(); ++p)
        report.Page(p).Visible = shown[std::size_t(p)];
    SelectReportPages(report, form, hasVerification);
    std::vector<bool> visible;
    for (int p = 0; p < report.PageCount(); ++p)
        visible.push_back(report.Page(p).Visible);
    return visible;
}

}  // namespace

TEST(ReportPageSelection, TheShortFormPrintsPageOneAloneAndTheLongFormEveryBuiltPage)
{
    const std::vector<bool> all{true, true, true, true};
    const std::vector<bool> firstOnly{true, false, false, false};
    struct Case {
        int form;
        bool verification;
        std::vector<bool> shown;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        // A report built in the long form for the last preview, printed short.
        {kShortReportForm, true, all, firstOnly},
        {kShortReportForm, false, {false, true, true, true}, firstOnly},
        // The long form shows again what a short selection hid.
        {kLongReportForm, true, firstOnly, all},
        // Built without verification pages: the empty "Page2" never prints.
        {kLongReportForm, false, all, {true, false, true, true}},
        // No form chosen yet: the pages stay as built.
        {0, true, {true, false, true, false}, {true, false, true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Selected(c.form, c.verification, c.shown), c.expected) << "form " << c.form << " " << c.verification;
}

TEST(ReportFileNames, APositionNameNeverLeadsOutOfTheFolder)
{
    const QString folder = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/projekt"));
    struct Case {
        QString name;
        QString file;
    };
    const Case cases[] = {
        {QStringLiteral("W1"), QStringLiteral("W1.pdf")},
        {QStringLiteral("Giebel Süd "), QStringLiteral("Giebel Süd .pdf")},  // taken as it is, blanks and all
        {QStringLiteral("100% W_1"), QStringLiteral("100% W_1.pdf")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral(".._.._etc_passwd.pdf")},
        {QStringLiteral("/abs/W1"), QStringLiteral("_abs_W1.pdf")},
        {QStringLiteral("..\\W1"), QStringLiteral(".._W1.pdf")},
        {QStringLiteral("C:W1"), QStringLiteral("C_W1.pdf")},
        {QStringLiteral("\"W1\" 'a'"), QStringLiteral("_W1_ _a_.pdf")},
        {QStringLiteral("W\n1"), QStringLiteral("W_1.pdf")},
        {QStringLiteral(".."), QStringLiteral("_.pdf")},
        {QStringLiteral("."), QStringLiteral("_.pdf")},
        {QString(), QStringLiteral("_.pdf")},
    };
    for (const Case& c : cases) {
        const QString path = PositionReportFile(folder, c.name, QStringLiteral("pdf"));
        EXPECT_EQ(QFileInfo(path).fileName(), c.file) << c.name.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << c.name.toStdString();
    }
}
