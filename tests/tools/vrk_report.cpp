// vrk-report: reads a position as vrk-probe does (Field=value lines from a
// file or standard input, or --position FILE), calculates it as the
// calculation command does, builds a report of it and writes the report
// as PDF, as one image per page and as the text dump of its page model.
//
//   vrk-report [--position FILE | FILE] [--form short|long|full]
//              [--language de|en] [--pdf OUT.pdf] [--png-dir DIR]
//              [--png-dpi N] [--dump OUT.txt] [--dump-before-closing]
//              [--scene OUT.txt] [--view-dump OUT.txt]
//              [--date YYYY-MM-DD] [--black-white] [--html OUT] [--rtf OUT]
//              [--xlsx OUT] [--jpeg DIR] [--dxf OUT.dxf] [--tlv OUT.tlv]
//              [--moved FILE]
//   vrk-report --import-3d XML [--parts 1,3] [FILE] [--tlv OUT.tlv]
//              [--results-xml OUT.xml] ...
//   vrk-report --u-values PROJECT [--positions A,B] [--form short|long] ...
//   vrk-report --parts-list PROJECT.prj [--positions A,B]
//              [--filter MODE[:ARG]] [--language ...] [--pdf ...] ...
//   vrk-report --calculate-into PROJECT.prj --name NAME [--language ...] FILE
//
// The short form gives page 1 of the design report; the long and full
// forms add the verification pages behind it. --date fixes
// the date of the page head (for comparable dumps); --black-white draws
// the report without colours. --moved applies Field=value lines of FILE
// after the design, as the user moves or changes anchors in the result
// view (an anchor placed where the design would not put it). --html, --rtf, --xlsx and --jpeg write the
// exports of the report commands (the first three with the drawing as one
// picture, as the commands build it for them; --jpeg one image per page
// into DIR); --dump-before-closing leaves the closing page
// of the verification pages and what follows it out of the dump.
// --u-values writes the U-value report (with its facade chart) of the
// positions named (all of the project table when none are): the short form
// prints the conductivities, the long form the detailed calculation; the
// layer build-up printed is the position's read as above.
// --parts-list writes the parts list of a project instead (of the positions
// named, or filtered: see vrk_report_parts_list.h). --calculate-into runs
// the calculation command on FILE's lines as position NAME of the project
// and prints "finished" or "not finished: REASON" (see
// vrk_report_calculate.h).
// --import-3d takes the element of the CAD program's 3D exchange XML as the
// 3D import mode does and designs its parts one after another (those of
// --parts only, numbered from 1, when given); what is written is of the
// last part designed, and --tlv carries every designed part. With FILE the
// import starts from FILE's hand-entered position, calculated and back in
// the input view, as the user imports after designing a panel by hand.
// --results-xml copies the exchange XML to OUT.xml and writes the results
// of each designed part into it, one export per part in their order, as
// the result view's export does after each part. In transport-anchor mode
// the anchors are placed, loaded and chosen after the design.
// --view-dump writes the result view's drawing as a list of primitives
// (lines, circles, texts with their places), for comparing drawings.
// Bad options or input are reported on standard error with exit code 2; a
// file that cannot be written with exit code 1.

#include "base/paths.h"
#include "base/prompts.h"
#include "cad/exchange_drawing_file.h"
#include "cad/results_xml_export.h"
#include "catalogue/article_catalogue.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "design/part_result_tables.h"
#include "document/calculation_command.h"
#include "document/position_dxf.h"
#include "imported_design.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "report/design_report/position_report.h"
#include "report/engine/page_dump.h"
#include "report/engine/page_model.h"
#include "report/engine/report_images.h"
#include "report/engine/report_pdf.h"
#include "report/engine/text_measure.h"
#include "report/export/report_export.h"
#include "report/layout_toolkit.h"
#include "report/page_head_texts.h"
#include "report/u_value/u_value_report.h"
#include "settings/article_prefixes.h"
#include "settings/krt_tables.h"
#include "settings/table_loader.h"
#include "storage/forms/position_dialogs.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_u_values.h"
#include "texts/language_switch.h"
#include "texts/maker_contact.h"
#include "texts/text_resources.h"
#include "texts/transport_anchor_texts.h"
#include "transport/transport_anchor_step.h"
#include "view3d/panel_scene.h"
#include "view_dump.h"
#include "vrk_report_calculate.h"
#include "vrk_report_parts_list.h"

#include <vector>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

void Complain(const QString& text)
{
    std::fprintf(stderr, "vrk-report: %s\n", qPrintable(text));
}

class StderrPrompts : public Prompts {
public:
    void Message(const QString& text, const QString& caption, PromptIcon) override
    {
        Complain(caption + QStringLiteral(": ") + text);
    }
    PromptAnswer Question(const QString& text, const QString& caption, PromptButtons, PromptIcon icon) override
    {
        Message(text, caption, icon);
        return PromptAnswer::No;
    }
};

struct Options {
    QString positionFile;
    QString linesFile;
    QString movedFile;
    QString form = QStringLiteral("short");
    int language = 1;
    QString pdf;
    QString pngDir;
    double pngDpi = 150;
    QString dump;
    QString scene;
    QString viewDump;
    bool dumpBeforeClosing = false;
    QDate date = QDate::currentDate();
    bool blackWhite = false;
    QString html;
    QString rtf;
    QString xlsx;
    QString jpegDir;
    QString dxf;
    QString tlv;
    QString import3d;
    QString resultsXml;
    std::vector<int> parts;  // 0-based
    QString uValues;
    QString calculateInto;
    QString name;
    QStringList positions;
    PartsListOptions partsList;
};

bool ParseOptions(const QStringList& args, Options& o)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        auto value = [&]() { return args[++i]; };
        if (a == QStringLiteral("--position") && hasValue) {
            o.positionFile = value();
        } else if (a == QStringLiteral("--form") && hasValue) {
            o.form = value();
            if (o.form != QStringLiteral("short") && o.form != QStringLiteral("long") &&
                o.form != QStringLiteral("full")) {
                Complain(QStringLiteral("--form is short, long or full, not %1").arg(o.form));
                return false;
            }
        } else if (a == QStringLiteral("--language") && hasValue) {
            const QString l = value();
            if (l != QStringLiteral("de") && l != QStringLiteral("en")) {
                Complain(QStringLiteral("--language is de or en, not %1").arg(l));
                return false;
            }
            o.language = l == QStringLiteral("de") ? 1 : 2;
        } else if (a == QStringLiteral("--pdf") && hasValue) {
            o.pdf = value();
        } else if (a == QStringLiteral("--png-dir") && hasValue) {
            o.pngDir = value();
        } else if (a == QStringLiteral("--png-dpi") && hasValue) {
            bool ok = false;
            o.pngDpi = value().toDouble(&ok);
            if (!ok || !(o.pngDpi >= 10 && o.pngDpi <= 1200)) {
                Complain(QStringLiteral("--png-dpi is a number from 10 to 1200"));
                return false;
            }
        } else if (a == QStringLiteral("--dump") && hasValue) {
            o.dump = value();
        } else if (a == QStringLiteral("--view-dump") && hasValue) {
            o.viewDump = value();
        } else if (a == QStringLiteral("--scene") && hasValue) {
            o.scene = value();
        } else if (a == QStringLiteral("--dump-before-closing")) {
            o.dumpBeforeClosing = true;
        } else if (a == QStringLiteral("--date") && hasValue) {
            o.date = QDate::fromString(value(), Qt::ISODate);
            if (!o.date.isValid()) {
                Complain(QStringLiteral("--date is YYYY-MM-DD"));
                return false;
            }
        } else if (a == QStringLiteral("--html") && hasValue) {
            o.html = value();
        } else if (a == QStringLiteral("--rtf") && hasValue) {
            o.rtf = value();
        } else if (a == QStringLiteral("--xlsx") && hasValue) {
            o.xlsx = value();
        } else if (a == QStringLiteral("--jpeg") && hasValue) {
            o.jpegDir = value();
        } else if (a == QStringLiteral("--calculate-into") && hasValue) {
            o.calculateInto = value();
        } else if (a == QStringLiteral("--name") && hasValue) {
            o.name = value();
        } else if (a == QStringLiteral("--u-values") && hasValue) {
            o.uValues = value();
        } else if (a == QStringLiteral("--positions") && hasValue) {
            o.partsList.Positions = value();
            o.positions = o.partsList.Positions.split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (a == QStringLiteral("--parts-list") && hasValue) {
            o.partsList.Project = value();
        } else if (a == QStringLiteral("--filter") && hasValue) {
            o.partsList.Filter = value();
        } else if (a == QStringLiteral("--dxf") && hasValue) {
            o.dxf = value();
        } else if (a == QStringLiteral("--tlv") && hasValue) {
            o.tlv = value();
        } else if (a == QStringLiteral("--import-3d") && hasValue) {
            o.import3d = value();
        } else if (a == QStringLiteral("--results-xml") && hasValue) {
            o.resultsXml = value();
        } else if (a == QStringLiteral("--parts") && hasValue) {
            for (const QString& n : value().split(QLatin1Char(','))) {
                bool ok = false;
                const int part = n.toInt(&ok);
                if (!ok || part < 1 || part > 6 || (!o.parts.empty() && part - 1 <= o.parts.back())) {
                    Complain(QStringLiteral("--parts is a list of ascending part numbers from 1 to 6"));
                    return false;
                }
                o.parts.push_back(part - 1);
            }
        } else if (a == QStringLiteral("--moved") && hasValue) {
            o.movedFile = value();
        } else if (a == QStringLiteral("--black-white")) {
            o.blackWhite = true;
        } else if (!a.startsWith(QStringLiteral("--")) && o.linesFile.isEmpty()) {
            o.linesFile = a;
        } else {
            Complain(QStringLiteral("unknown or incomplete option %1").arg(a));
            return false;
        }
    }
    if (!o.positionFile.isEmpty() && !o.linesFile.isEmpty()) {
        Complain(QStringLiteral("give either --position FILE or a file of field lines"));
        return false;
    }
    if (!o.import3d.isEmpty() && !o.positionFile.isEmpty()) {
        Complain(QStringLiteral("--import-3d takes field lines, not a position file"));
        return false;
    }
    if (o.calculateInto.isEmpty() != o.name.isEmpty() ||
        (!o.calculateInto.isEmpty() && (o.linesFile.isEmpty() || !o.positionFile.isEmpty()))) {
        Complain(QStringLiteral("--calculate-into PROJECT.prj takes --name NAME and a file of field lines"));
        return false;
    }
    if ((!o.parts.empty() || !o.resultsXml.isEmpty()) && o.import3d.isEmpty()) {
        Complain(QStringLiteral("--parts and --results-xml need --import-3d"));
        return false;
    }
    return true;
}

// The position as vrk-probe reads it, calculated.
bool LoadPosition(const Options& o, DesignState& state, DesignContext& context)
{
    if (const auto loaded = LoadDesignTables(context.Tables); !loaded) {
        Complain(loaded.error().ToString());
        return false;
    }
    const auto prefixes = LoadArticlePrefixes();
    if (!prefixes) {
        Complain(prefixes.error().ToString());
        return false;
    }
    const auto texts = LoadTextResources();
    if (!texts) {
        Complain(texts.error().ToString());
        return false;
    }
    context.TransportAnchorTexts = TransportAnchorTextsOf(texts->Maker);
    ApplyTableStartValues(state, context.Tables);
    ApplyTransportAnchorStartValues(state, context);
    ApplyArticlePrefixes(state.View, *prefixes);
    // As a start without a catalogue file in the data folder: the
    // embedded-part names of the articles come from it.
    LoadDefaultCatalogue(state.View);
    if (!o.positionFile.isEmpty()) {
        const QString path = QFileInfo(o.positionFile).absoluteFilePath();
        if (!QFileInfo(path).isFile()) {
            Complain(QStringLiteral("cannot read %1").arg(o.positionFile));
            return false;
        }
        state.View.ProjectDirectory = QFileInfo(path).absolutePath();
        state.View.PositionFilePath = path;
        state.View.SaveToPositionFile = 1;
        PositionFileControls controls;
        if (const auto read = LoadPositionFile(state, context, controls); !read) {
            Complain(read.error().ToString());
            return false;
        }
    } else if (o.import3d.isEmpty() || !o.linesFile.isEmpty()) {
        QByteArray input;
        QFile f;
        const bool opened = o.linesFile.isEmpty() ? f.open(stdin, QIODevice::ReadOnly)
                                                  : (f.setFileName(o.linesFile), f.open(QIODevice::ReadOnly));
        if (!opened) {
            Complain(QStringLiteral("cannot read %1").arg(o.linesFile));
            return false;
        }
        input = f.readAll();
        const float insulation = state.Input.InsulationThickness;
        const QString source = o.linesFile.isEmpty() ? QStringLiteral("standard input") : o.linesFile;
        if (const auto read = ReadFieldLines(state, QString::fromUtf8(input), source); !read) {
            Complain(read.error().ToString());
            return false;
        }
        const PositionInput& in = state.Input;
        if (in.InsulationThickness != insulation)
            state.Results.KrtHeights =
                ComputeKrtStartHeights(in.InsulationThickness, in.KrtEmbedmentVs, in.KrtEmbedmentTs);
    }
    state.View.LanguageFlag = o.language;
    SwitchCatalogueLanguage(context.Messages, o.language);
    StderrPrompts prompts;
    if (o.import3d.isEmpty()) {
        CalculateAsTheCommand(state, context, prompts);
    } else {
        if (!o.linesFile.isEmpty()) {
            // The hand-entered panel designed first; the import button is
            // pressed in the input view.
            CalculateAsTheCommand(state, context, prompts);
            NoWindowFrame frame;
            BackToInputCommand(state, context, prompts, frame);
        }
        if (!o.resultsXml.isEmpty()) {
            QFile::remove(o.resultsXml);
            if (!QFile::copy(o.import3d, o.resultsXml) ||
                !QFile::setPermissions(o.resultsXml, QFile::ReadOwner | QFile::WriteOwner)) {
                Complain(QStringLiteral("cannot write %1").arg(o.resultsXml));
                return false;
            }
        }
        // Each part's results are kept as the result view keeps them when
        // it shows the part, and go into the XML as its export writes them.
        bool exported = true;
        const auto designed = DesignImported3D(
            state, context, prompts, o.import3d, o.parts, [&context, &o, &exported](DesignState& s, int) {
                CollectCurrentPartResults(s, context);
                if (o.resultsXml.isEmpty() || !exported)
                    return;
                if (const auto w = ExportResultsXml(o.resultsXml, s, context.Tables); !w) {
                    Complain(w.error().ToString());
                    exported = false;
                }
            });
        if (!exported)
            return false;
        if (!designed) {
            Complain(designed.error().ToString());
            return false;
        }
    }
    if (!o.movedFile.isEmpty()) {
        QFile f(o.movedFile);
        if (!f.open(QIODevice::ReadOnly)) {
            Complain(QStringLiteral("cannot read %1").arg(o.movedFile));
            return false;
        }
        // Results may be given here: they are what the user changed.
        int number = 0;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            ++number;
            const QString text = line.trimmed();
            if (text.isEmpty() || text.startsWith(u'#'))
                continue;
            const qsizetype eq = text.indexOf(u'=');
            const auto set = eq > 0 ? SetFieldText(state, text.left(eq).trimmed(), text.mid(eq + 1).trimmed())
                                    : Expected<void>(Fail(o.movedFile, number, QStringLiteral("expected Name=value")));
            if (!set) {
                Complain(QStringLiteral("%1, line %2: %3").arg(o.movedFile).arg(number).arg(set.error().ToString()));
                return false;
            }
        }
    }
    if (state.View.TransportAnchorMode == 1) {
        RebuildDerivedGeometry(state);
        TellTransportAnchorOutcome(UpdateTransportAnchors(state, context), context.Messages, prompts);
    }
    return true;
}

// The U-value evaluation of the positions asked for, from the project table.
bool EvaluateUValues(const Options& o, DesignState& state)
{
    const Expected<ProjectTable> table = ProjectTable::Open(o.uValues);
    if (!table) {
        Complain(table.error().ToString());
        return false;
    }
    QStringList positions = o.positions;
    if (positions.isEmpty()) {
        const Expected<QStringList> names = table->PositionNames();
        if (!names) {
            Complain(names.error().ToString());
            return false;
        }
        positions = *names;
    }
    if (const auto computed = ComputeThermalValues(state, *table, positions, UValueMethod::Addition); !computed) {
        Complain(computed.error().ToString());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Fonts and images need the GUI application; no window is opened.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options options;
    if (!ParseOptions(app.arguments(), options))
        return 2;
    if (!options.calculateInto.isEmpty())
        return CalculateIntoProject({options.calculateInto, options.name, options.linesFile, options.language});
    if (!options.partsList.Project.isEmpty()) {
        PartsListOptions& p = options.partsList;
        p.Language = options.language;
        p.Pdf = options.pdf;
        p.PngDir = options.pngDir;
        p.PngDpi = options.pngDpi;
        p.Dump = options.dump;
        p.Date = options.date;
        return WritePartsList(p);
    }

    auto context = std::make_unique<DesignContext>();
    auto state = std::make_unique<DesignState>();
    if (!LoadPosition(options, *state, *context))
        return 2;
    if (!options.tlv.isEmpty()) {
        // The exchange drawing file alone, with "." as the decimal mark so
        // that the kept files compare whatever the locale.
        if (const auto written = WriteExchangeDrawingFile(options.tlv, *state, *context, QLatin1Char('.')); !written) {
            Complain(written.error().ToString());
            return 1;
        }
        return 0;
    }
    if (!options.viewDump.isEmpty()) {
        // The result view's drawing as a list of its primitives.
        QFile f(options.viewDump);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Complain(QStringLiteral("cannot write %1").arg(options.viewDump));
            return 2;
        }
        f.write(DumpResultView(*state, *context).toUtf8());
        if (options.dxf.isEmpty() && options.pdf.isEmpty() && options.pngDir.isEmpty() && options.dump.isEmpty())
            return 0;
    }
    if (!options.resultsXml.isEmpty() && options.dxf.isEmpty() && options.pdf.isEmpty() && options.pngDir.isEmpty() &&
        options.dump.isEmpty() && options.scene.isEmpty())
        return 0;  // the XML alone
    if (!options.dxf.isEmpty()) {
        // The position's drawing, as the commands write it.
        if (const auto written = WritePositionDxf(*state, *context, options.dxf); !written) {
            Complain(written.error().ToString());
            return 1;
        }
        if (options.pdf.isEmpty() && options.pngDir.isEmpty() && options.dump.isEmpty() && options.html.isEmpty() &&
            options.rtf.isEmpty() && options.xlsx.isEmpty() && options.jpegDir.isEmpty())
            return 0;
    }
    if (!options.scene.isEmpty()) {
        // The 3D scene as the result view shows it, and nothing else.
        QFile f(options.scene);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Complain(QStringLiteral("cannot write %1").arg(options.scene));
            return 2;
        }
        f.write(DumpPanelScene(BuildPanelScene(*state, context->Tables, true)).toUtf8());
        return 0;
    }
    state->View.ReportForm = options.form == QStringLiteral("short") ? 1 : 3;
    state->View.ReportFullForm = options.form == QStringLiteral("full") ? 1 : 0;
    // As for a PDF of the page view: vector drawing, frame lines.
    state->View.ReportGraphics = 1;
    state->View.ReportTextExport = 0;
    if (options.blackWhite)
        state->View.ReportColour = 0;

    const auto maker = MakerContact::Load(Paths::ResourceFile(QStringLiteral("texts/maker_contact.tsv")));
    if (!maker) {
        Complain(maker.error().ToString());
        return 2;
    }
    const bool uValues = !options.uValues.isEmpty();
    ReportDocument report(uValues ? QStringList{QStringLiteral("Page1")}
                                  : QStringList{QStringLiteral("Page1"), QStringLiteral("Page2")});
    ReportToolkit toolkit(report, MakePageHeadTexts(*state, context->Constants, *maker, options.date));
    const bool longForm = options.form != QStringLiteral("short");
    if (uValues) {
        if (!EvaluateUValues(options, *state))
            return 2;
        BuildUValueReport(toolkit, *state, UValueReportChoice{longForm, true});
    } else {
        state->View.ReportHasVerification = longForm ? 1 : 0;
        BuildPositionReport(toolkit, *state, *context, longForm);
    }

    // The text exports of a design report take the drawing as one picture.
    ReportDocument textReport({QStringLiteral("Page1"), QStringLiteral("Page2")});
    const ReportDocument* textSource = &report;
    if (!uValues && (!options.html.isEmpty() || !options.rtf.isEmpty() || !options.xlsx.isEmpty())) {
        state->View.ReportTextExport = 1;
        ReportToolkit textToolkit(textReport, MakePageHeadTexts(*state, context->Constants, *maker, options.date));
        BuildPositionReport(textToolkit, *state, *context, longForm);
        state->View.ReportTextExport = 0;
        textSource = &textReport;
    }

    FontMetricsMeasure measure;
    int rc = 0;
    if (!options.dump.isEmpty()) {
        // The closing page and those after it left out of the dump: the
        // page counter counts the pages before it.
        std::vector<int> hidden;
        if (options.dumpBeforeClosing && toolkit.ClosingPage >= 0) {
            for (int p = toolkit.ClosingPage; p < report.PageCount(); ++p) {
                if (report.Page(p).Visible)
                    hidden.push_back(p);
                report.Page(p).Visible = false;
            }
        }
        const QString text = DumpReport(report, measure);
        for (int p : hidden)
            report.Page(p).Visible = true;
        QFile out(options.dump);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0) {
            Complain(QStringLiteral("cannot write %1").arg(options.dump));
            rc = 1;
        }
    }
    if (!options.pdf.isEmpty()) {
        PdfDocumentInfo info;
        info.Title = report.Title;
        if (const auto written = WriteReportPdf(report, options.pdf, measure, info); !written) {
            Complain(written.error().ToString());
            rc = 1;
        }
    }
    if (!options.pngDir.isEmpty()) {
        QDir().mkpath(options.pngDir);
        const auto written = WriteReportImages(report, options.pngDir, QStringLiteral("page"), QStringLiteral("png"),
                                               options.pngDpi, measure);
        if (!written) {
            Complain(written.error().ToString());
            rc = 1;
        }
    }
    const std::pair<const QString*, ReportExportFormat> textExports[] = {
        {&options.html, ReportExportFormat::Html},
        {&options.rtf, ReportExportFormat::Rtf},
        {&options.xlsx, ReportExportFormat::Spreadsheet},
    };
    for (const auto& [path, format] : textExports) {
        if (path->isEmpty())
            continue;
        if (const auto written = ExportReport(*textSource, format, *path, measure); !written) {
            Complain(written.error().ToString());
            rc = 1;
        }
    }
    if (!options.jpegDir.isEmpty()) {
        QDir().mkpath(options.jpegDir);
        const auto written = ExportReport(report, ReportExportFormat::Jpeg,
                                          QDir(options.jpegDir).filePath(QStringLiteral("page.jpg")), measure);
        if (!written) {
            Complain(written.error().ToString());
            rc = 1;
        }
    }
    return rc;
}
