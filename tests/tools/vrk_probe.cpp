// vrk-probe: reads a position as Field=value lines (the field names of the
// registry, lengths in cm, array elements as Field[i]), calculates it as
// the calculation command does (geometry, weight, thickness classes, pin
// layout, the design run with the bearing search and every anchor system,
// the height step, the pin length, the article numbers), then its part
// rows and its U-value; and prints the position as sorted name=value
// lines: what was entered, what the passes derived and the results, lists
// only as far as they are in use.
//
//   vrk-probe [file]      (standard input without a file)
//   vrk-probe --position FILE   (a position file in place of the lines)
//   vrk-probe --import-2d FILE  (the CAD program's 2D exchange file: every
//                         element of it designed in turn, its lines
//                         printed with the prefix "E<n>.")
//   vrk-probe --import-3d FILE [--stored] [LINES]
//                         (the CAD program's 3D exchange XML: every
//                         part designed in turn, as with --import-2d; with
//                         LINES the import starts from that hand-entered
//                         position, calculated first; with --stored each
//                         part's position file is saved, opened again and
//                         calculated, and that position is printed)
//   vrk-probe --after OTHER FILE
//                         (OTHER's lines calculated first, then FILE's lines
//                         on a new position in the same process, as when the
//                         user designs one position after another; FILE's
//                         result is printed)
//
// Unknown fields, fields the program computes, and bad values are reported
// on standard error with their line and make the exit code 2; nothing is
// printed then. What the program would show in a message box goes to
// standard error. The position starts as the program starts one, with the
// shipped design tables (from the resource folder).

#include "base/number_format.h"
#include "base/prompts.h"
#include "cad/import_2d.h"
#include "cad/import_3d.h"
#include "cad/import_mode_state.h"
#include "cad/imported_element_pick.h"
#include "catalogue/article_catalogue.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "design/imported_weight.h"
#include "document/calculation_command.h"
#include "imported_design.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"
#include "settings/article_prefixes.h"
#include "settings/krt_tables.h"
#include "settings/table_loader.h"
#include "storage/forms/position_dialogs.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_u_values.h"
#include "texts/language_switch.h"
#include "texts/text_resources.h"
#include "texts/transport_anchor_texts.h"
#include "transport/transport_anchor_step.h"
#include "view/window_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Message boxes as lines on standard error; questions answer No.
class StderrPrompts : public Prompts {
public:
    void Message(const QString& text, const QString& caption, PromptIcon) override
    {
        std::fprintf(stderr, "vrk-probe: %s: %s\n", qPrintable(caption), qPrintable(text));
    }
    PromptAnswer Question(const QString& text, const QString& caption, PromptButtons, PromptIcon icon) override
    {
        Message(text, caption, icon);
        return PromptAnswer::No;
    }
};

bool ReadFile(const char* name, QByteArray& input)
{
    QFile f(QString::fromLocal8Bit(name));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vrk-probe: cannot read %s\n", name);
        return false;
    }
    input = f.readAll();
    return true;
}

// Applies the lines to the position. The KRT start heights follow the
// insulation the lines give, as when it is typed into its field.
bool ReadLines(DesignState& state, const QByteArray& lines, const QString& source)
{
    const float insulation = state.Input.InsulationThickness;
    if (const auto read = ReadFieldLines(state, QString::fromUtf8(lines), source); !read) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(read.error().ToString()));
        return false;
    }
    const PositionInput& in = state.Input;
    if (in.InsulationThickness != insulation)
        state.Results.KrtHeights = ComputeKrtStartHeights(in.InsulationThickness, in.KrtEmbedmentVs, in.KrtEmbedmentTs);
    return true;
}

// Calculates the position in `state` as the calculation command does.
void Calculate(DesignState& state, const DesignContext& context, Prompts& prompts)
{
    CalculateAsTheCommand(state, context, prompts);
}

// A field's value as the probe prints it: a float with the 9 significant
// digits that tell every float apart: a computed 1.4849999 shows as
// itself, where 7 digits would print 1.485 beside the page's right 1.48.
QString ProbeValueText(const FieldValue& value)
{
    if (const float* f = std::get_if<float>(&value))
        return FormatGeneral(double(*f), 9, QChar('.'));
    return FieldValueText(value);
}

// The position as sorted name=value lines, each after `prefix`.
void PrintState(const DesignState& state, const QString& prefix)
{
    std::vector<std::pair<QString, QString>> lines;
    FieldRegistry::Instance().ForEachElement(state, true, [&](const FieldElement& e) {
        if (e.Spec->Kind != FieldKind::View)
            lines.emplace_back(e.Name(), ProbeValueText(e.Get(state)));
    });
    std::sort(lines.begin(), lines.end());
    QTextStream out(stdout);
    for (const auto& [name, value] : lines)
        out << prefix << name << '=' << value << '\n';
}

// Imports the 2D exchange file as the 2D import mode does and designs
// every element of it in turn, as the user picks one after another.
int DesignImported2D(DesignState& state, const DesignContext& context, Prompts& prompts, const QString& path)
{
    const auto file = ReadExchange2DFile(path);
    if (!file) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(file.error().ToString()));
        return 2;
    }
    const Imported2DElement element = BuildImported2DElement(*file);
    if (element.PartCount < 1 || element.PartCount > kImportMaxParts) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(context.Messages.ImportPartLimitMessage));
        return 2;
    }
    if (!element.ConcreteGradeKnown)
        prompts.Message(context.Messages.ConcreteGradeUnknownMessage, context.Messages.ErrorCaption, PromptIcon::Error);
    ApplyImported2DValues(element, state.Input);
    state.Derived.Import = element.Model;
    EnterImportModeFlags(state.View, ImportMode::TwoD);
    // The element's size becomes the panel's through its sketch, as in the
    // program's window.
    LayOutDrawingArea(state.View, 1280, 762);
    const QString name = state.Input.PositionName[0];
    for (int part = 0; part < element.PartCount; ++part) {
        state.View.CadImportState[1] = part;
        if (element.PartCount > 1)
            state.Input.PositionName[0] = name + QLatin1Char('-') + QString::number(part + 1);
        state.Input.ExtraLoad[0] = 0;
        RebuildDerivedGeometry(state);
        UpdateImportedWeight2D(state, true);
        Calculate(state, context, prompts);
        PrintState(state, QStringLiteral("E%1.").arg(part + 1));
    }
    return 0;
}

// The designed part saved as its position file in `folder` (a project
// folder of its own), then opened as the program opens a position of its
// project into `reopened` and calculated again.
bool SaveAndReopen(const DesignState& designed, const DesignContext& context, Prompts& prompts, const QString& folder,
                   DesignState& reopened)
{
    auto saved = std::make_unique<DesignState>(designed);
    const QString path = QDir(folder).filePath(designed.Input.PositionName[0] + QStringLiteral(".p01"));
    saved->View.ProjectDirectory = folder;
    saved->View.PositionFilePath = path;
    saved->View.SaveToPositionFile = 1;
    if (const auto written = SavePositionFile(*saved, context); !written) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(written.error().ToString()));
        return false;
    }
    reopened.View.ProjectDirectory = folder;
    reopened.View.PositionFilePath = path;
    reopened.View.SaveToPositionFile = 1;
    PositionFileControls controls;
    if (const auto read = LoadPositionFile(reopened, context, controls); !read) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(read.error().ToString()));
        return false;
    }
    Calculate(reopened, context, prompts);
    return true;
}

// Imports the 3D exchange XML as the 3D import mode does and designs every
// part of it in turn, as the user picks one after another. With `started`
// (--stored) each part is printed as its saved position file reopens.
int DesignImported3DParts(DesignState& state, const DesignContext& context, Prompts& prompts, const QString& path,
                          const std::function<std::unique_ptr<DesignState>()>& started)
{
    QTemporaryDir folder;
    bool ok = true;
    const auto designed = DesignImported3D(state, context, prompts, path, {}, [&](DesignState& s, int part) {
        const QString prefix = QStringLiteral("E%1.").arg(part + 1);
        if (!started) {
            PrintState(s, prefix);
            return;
        }
        const std::unique_ptr<DesignState> reopened = started();
        if (ok && folder.isValid() && SaveAndReopen(s, context, prompts, folder.path(), *reopened))
            PrintState(*reopened, prefix);
        else
            ok = false;
    });
    if (!designed) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(designed.error().ToString()));
        return 2;
    }
    return ok ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QByteArray input;
    QString source = QStringLiteral("standard input");
    QString positionFile;
    QByteArray before;  // the lines of the position calculated first (--after)
    QString beforeSource;
    QString import2d;
    QString import3d;
    bool stored = false;
    if (argc > 2 && qstrcmp(argv[1], "--import-2d") == 0) {
        import2d = QString::fromLocal8Bit(argv[2]);
    } else if (argc > 2 && qstrcmp(argv[1], "--import-3d") == 0) {
        import3d = QString::fromLocal8Bit(argv[2]);
        for (int i = 3; i < argc; ++i) {
            if (qstrcmp(argv[i], "--stored") == 0) {
                stored = true;
            } else if (beforeSource.isEmpty() && argv[i][0] != '-') {
                beforeSource = QString::fromLocal8Bit(argv[i]);
                if (!ReadFile(argv[i], before))
                    return 2;
            } else {
                std::fprintf(stderr, "vrk-probe: unknown or repeated argument %s\n", argv[i]);
                return 2;
            }
        }
    } else if (argc > 2 && qstrcmp(argv[1], "--position") == 0) {
        positionFile = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
        if (!QFileInfo(positionFile).isFile()) {
            std::fprintf(stderr, "vrk-probe: cannot read %s\n", argv[2]);
            return 2;
        }
    } else if (argc > 1 && qstrcmp(argv[1], "--after") == 0) {
        if (argc != 4) {
            std::fprintf(stderr, "vrk-probe: --after needs two files: OTHER FILE\n");
            return 2;
        }
        beforeSource = QString::fromLocal8Bit(argv[2]);
        source = QString::fromLocal8Bit(argv[3]);
        if (!ReadFile(argv[2], before) || !ReadFile(argv[3], input))
            return 2;
    } else if (argc > 1) {
        source = QString::fromLocal8Bit(argv[1]);
        if (!ReadFile(argv[1], input))
            return 2;
    } else {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            input = in.readAll();
    }

    auto context = std::make_unique<DesignContext>();
    DesignTables* tables = &context->Tables;
    if (const auto loaded = LoadDesignTables(*tables); !loaded) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(loaded.error().ToString()));
        return 2;
    }
    const auto prefixes = LoadArticlePrefixes();
    if (!prefixes) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(prefixes.error().ToString()));
        return 2;
    }
    const auto texts = LoadTextResources();
    if (!texts) {
        std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(texts.error().ToString()));
        return 2;
    }
    context->TransportAnchorTexts = TransportAnchorTextsOf(texts->Maker);
    StderrPrompts prompts;
    const auto start = [&]() {
        auto s = std::make_unique<DesignState>();
        ApplyTableStartValues(*s, *tables);
        ApplyTransportAnchorStartValues(*s, *context);
        ApplyArticlePrefixes(s->View, *prefixes);
        // As a start without a catalogue file in the data folder.
        LoadDefaultCatalogue(s->View);
        return s;
    };
    auto state = start();
    if (!beforeSource.isEmpty()) {
        if (!ReadLines(*state, before, beforeSource))
            return 2;
        SwitchCatalogueLanguage(context->Messages, 2);
        Calculate(*state, *context, prompts);
        // The user goes back to the input (as every failed calculation does
        // too) and starts a new position there; the settings a new position
        // keeps stay as the first one left them.
        NoWindowFrame frame;
        BackToInputCommand(*state, *context, prompts, frame);
        // The import is pressed on the position designed by hand.
        if (import3d.isEmpty())
            StartNewPosition(*state);
    }
    if (!import2d.isEmpty()) {
        SwitchCatalogueLanguage(context->Messages, 2);
        return DesignImported2D(*state, *context, prompts, import2d);
    }
    if (!import3d.isEmpty()) {
        SwitchCatalogueLanguage(context->Messages, 2);
        return DesignImported3DParts(*state, *context, prompts, import3d,
                                     stored ? std::function<std::unique_ptr<DesignState>()>(start) : nullptr);
    }
    if (!positionFile.isEmpty()) {
        // The file is read as the program opens a position of its project.
        state->View.ProjectDirectory = QFileInfo(positionFile).absolutePath();
        state->View.PositionFilePath = positionFile;
        state->View.SaveToPositionFile = 1;
        PositionFileControls controls;
        if (const auto read = LoadPositionFile(*state, *context, controls); !read) {
            std::fprintf(stderr, "vrk-probe: %s\n", qPrintable(read.error().ToString()));
            return 2;
        }
    } else if (!ReadLines(*state, input, source)) {
        return 2;
    }

    SwitchCatalogueLanguage(context->Messages, 2);
    Calculate(*state, *context, prompts);
    // In transport-anchor mode the anchors are placed, loaded and chosen
    // on the element as it stands after the calculation.
    if (state->View.TransportAnchorMode == 1) {
        RebuildDerivedGeometry(*state);
        TellTransportAnchorOutcome(UpdateTransportAnchors(*state, *context), context->Messages, prompts);
    }

    PrintState(*state, QString());
    return 0;
}
