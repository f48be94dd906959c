/*
 * Builds one parts list report in memory and writes it as text dump, PDF or PNG pages, whichever
 * paths are set. The filter is parsed and the maker's contact data loaded first, then the page
 * head is filled and handed with the empty report to the toolkit, through which the list is built.
 * The writers run last, on the same finished report and with one shared text measure.
 */
#include "vrk_report_parts_list.h"

#include "base/paths.h"
#include "model/design_context.h"
#include "report/engine/page_dump.h"
#include "report/engine/page_model.h"
#include "report/engine/report_images.h"
#include "report/engine/report_pdf.h"
#include "report/engine/text_measure.h"
#include "report/layout_toolkit.h"
#include "report/page_head_texts.h"
#include "report/parts_list/parts_list_report.h"
#include "storage/project_table.h"
#include "texts/maker_contact.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cstdio>
#include <optional>

namespace {

void Complain(const QString& text)
{
    std::fprintf(stderr, "vrk-report: %s\n", qPrintable(text));
}

// Splits at the first colon only, so "pins:a:b" gives the mode "pins" and the value "a:b". An
// unknown mode gives nullopt; the comparison is case-sensitive.
std::optional<PartsFilter> ParseFilter(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString mode = colon < 0 ? text : text.left(colon);
    const QString value = colon < 0 ? QString() : text.mid(colon + 1);
    struct Mode {
        const char* name;
        PartsFilterMode mode;
        bool takesValue;
    };
    constexpr Mode kModes[] = {
        {"article", PartsFilterMode::Article, true},
        {"flat", PartsFilterMode::FlatAnchors, false},
        {"sleeve", PartsFilterMode::SleeveAnchors, false},
        {"pins", PartsFilterMode::Pins, true},
        {"krt", PartsFilterMode::KrtAnchors, false},
        {"reinforcement", PartsFilterMode::AddedReinforcement, false},
    };
    for (const Mode& m : kModes) {
        // The colon decides, not the text after it: "flat:" and a bare "article" are refused,
        // while "article:" passes with an empty value.
        if (mode == QLatin1String(m.name) && m.takesValue == (colon >= 0))
            return PartsFilter{m.mode, value};
    }
    return std::nullopt;
}

}  // namespace

int WritePartsList(const PartsListOptions& o)
{
    std::optional<PartsFilter> filter;
    if (!o.Filter.isEmpty()) {
        filter = ParseFilter(o.Filter);
        if (!filter) {
            Complain(QStringLiteral("--filter is article:ART, flat, sleeve, pins:KIND, krt or reinforcement, not %1")
                         .arg(o.Filter));
            return 2;
        }
    }
    const auto maker = MakerContact::Load(Paths::ResourceFile(QStringLiteral("texts/maker_contact.tsv")));
    if (!maker) {
        Complain(maker.error().ToString());
        return 2;
    }
    // The head as the program shows it for the project: its lines from the
    // row calculated last.
    PageHeadTexts head;
    head.Language = o.Language;
    head.Date = QLocale::system().toString(o.Date, QLocale::ShortFormat);
    head.VersionText = ProgramConstants().VersionText;
    // Every language code other than 1 takes the English footer.
    head.FooterLine =
        maker->Value(o.Language == 1 ? QStringLiteral("ReportFooterDe") : QStringLiteral("ReportFooterEn"));
    head.Logo = LoadReportLogo(o.Language);
    if (const auto table = ProjectTable::Open(o.Project)) {
        // Two checks: the read succeeded, and the table has a row. If either fails, or the table
        // does not open, these head lines stay empty and the run goes on.
        if (const auto last = table->LastRow(); last && *last) {
            head.BuildingProject = (*last)->BuildingProject;
            head.Note = (*last)->Note;
            head.Office = (*last)->Office;
            head.Editor = (*last)->Editor;
        }
    }

    ReportDocument report;
    ReportToolkit toolkit(report, head);
    // Stays unset when no names are given, which is distinct from an empty list. Names are not
    // trimmed: "A, B" asks for "A" and " B". A filter takes precedence, and the positions are then
    // not used.
    std::optional<QStringList> positions;
    if (!o.Positions.isEmpty())
        positions = o.Positions.split(QLatin1Char(','));
    const Expected<void> built = filter ? BuildFilteredPartsListReport(toolkit, o.Project, *filter)
                                        : BuildPartsListReport(toolkit, o.Project, positions);
    // Must come before the writers: returning here leaves existing output files untouched.
    if (!built) {
        Complain(built.error().ToString());
        return 2;
    }

    FontMetricsMeasure measure;
    // A failed output sets 1 but does not stop the ones after it, so one run reports each failure.
    int rc = 0;
    if (!o.Dump.isEmpty()) {
        QFile out(o.Dump);
        // The file is written only if it opened, since || stops at the first true operand; write
        // gives -1 on error.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(DumpReport(report, measure).toUtf8()) < 0) {
            Complain(QStringLiteral("cannot write %1").arg(o.Dump));
            rc = 1;
        }
    }
    if (!o.Pdf.isEmpty()) {
        PdfDocumentInfo info;
        info.Title = report.Title;
        if (const auto written = WriteReportPdf(report, o.Pdf, measure, info); !written) {
            Complain(written.error().ToString());
            rc = 1;
        }
    }
    if (!o.PngDir.isEmpty()) {
        QDir().mkpath(o.PngDir);
        if (const auto written =
                WriteReportImages(report, o.PngDir, QStringLiteral("page"), QStringLiteral("png"), o.PngDpi, measure);
            !written) {
            Complain(written.error().ToString());
            rc = 1;
        }
    }
    return rc;
}
