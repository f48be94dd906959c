#include "vrk_report_calculate.h"

#include "base/message_texts.h"
#include "base/prompts.h"
#include "catalogue/article_catalogue.h"
#include "design/geometry_pass.h"
#include "document/calculation_command.h"
#include "document/project_commands.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "settings/article_prefixes.h"
#include "settings/krt_tables.h"
#include "settings/table_loader.h"
#include "storage/forms/position_dialogs.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "texts/input_texts.h"
#include "texts/language_switch.h"
#include "texts/text_resources.h"
#include "texts/transport_anchor_texts.h"
#include "transport/transport_anchor_step.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

void Complain(const QString& text)
{
    std::fprintf(stderr, "vrk-report: %s\n", qPrintable(text));
}

// Message boxes on standard error, kept to name the reason of a design
// that did not finish; questions answer No.
class KeepingPrompts : public Prompts {
public:
    void Message(const QString& text, const QString& caption, PromptIcon icon) override
    {
        Complain(caption + QStringLiteral(": ") + text);
        if (icon == PromptIcon::Error)
            errors_ << text;
        shown_ << text;
    }
    PromptAnswer Question(const QString& text, const QString& caption, PromptButtons, PromptIcon icon) override
    {
        Message(text, caption, icon);
        return PromptAnswer::No;
    }
    // The errors shown, else every message; on one line.
    QString Reason() const
    {
        const QStringList& told = errors_.isEmpty() ? shown_ : errors_;
        return told.join(QStringLiteral(" / ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }

private:
    QStringList errors_;
    QStringList shown_;
};

// The window of the calculation command: saves as the main window saves,
// and notes whether the command went back to the input.
class SavingFrame : public CalculationFrame {
public:
    SavingFrame(DesignState& state, const DesignContext& context, Prompts& prompts)
        : state_(state), context_(context), prompts_(prompts)
    {}
    void CommitPendingEdits() override {}
    void EndOpeningMoveMode() override {}
    void FocusLayerField(int) override {}
    void ShowResultView() override { inResultView = true; }
    void RedrawPanelView() override {}
    void ShowAnchorWarningBox() override {}
    void ShowInputView() override { inResultView = false; }
    void EndEditAndRedraw() override {}
    bool SavePosition() override
    {
        saved = SaveCalculatedPosition(state_, context_, prompts_);
        return saved;
    }
    void HideInputForSettings() override {}
    void ShowAnchorSettings() override {}

    bool inResultView = false;
    bool saved = false;

private:
    DesignState& state_;
    const DesignContext& context_;
    Prompts& prompts_;
};

// The program's start: the shipped tables, article prefixes and texts, and
// the catalogue of a start without a catalogue file in the data folder.
bool StartProgram(DesignState& state, DesignContext& context, int language)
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
    LoadDefaultCatalogue(state.View);
    state.View.LanguageFlag = language;
    SwitchCatalogueLanguage(context.Messages, language);
    SetMessageLanguage(language);
    return true;
}

// The project as "Projekt öffnen" opens it, or a new one as "Neues Projekt"
// makes it.
bool TakeProject(DesignState& state, const DesignContext& context, const QString& project, Prompts& prompts)
{
    if (!QFileInfo::exists(project)) {
        if (!CreateProject(state, project, context.Messages, prompts))
            return false;
        ApplyNewProjectDefaults(state);
        return true;
    }
    PositionFileControls controls;
    const ProjectOpening opening = OpenProject(state, context, controls, project, prompts);
    if (opening.Result == ProjectOpenResult::Failed)
        return false;
    state.View.InputLocked = opening.Result == ProjectOpenResult::Opened && !opening.Uncalculated ? 1 : 0;
    return true;
}

// NAME opened as "Position öffnen" opens it and unlocked in the input view,
// or a new position of that name.
bool TakePosition(DesignState& state, const DesignContext& context, const QString& name, Prompts& prompts)
{
    const Expected<ProjectTable> table = ProjectTable::Open(state.View.ProjectFilePath);
    if (!table) {
        Complain(table.error().ToString());
        return false;
    }
    const Expected<std::optional<ChosenPosition>> chosen = ChoosePosition(state, *table, name);
    if (!chosen) {
        Complain(chosen.error().ToString());
        return false;
    }
    if (chosen->has_value() && (*chosen)->FileExists) {
        PositionFileControls controls;
        if (const auto load = OpenChosenPosition(state, context, controls, **chosen); !load) {
            Complain(load.error().ToString());
            return false;
        }
        // The lock button of the input view: the next calculation is a
        // first run.
        state.View.InputLocked = 0;
        state.View.RecalcStoredPosition = 0;
        state.Results.DesignPass = 1;
        state.View.BearingChoiceState = 1;
        return true;
    }
    if (!AcceptPositionName(name, prompts, InputTextsFor(state.View.LanguageFlag), context.Messages))
        return false;
    state.View.InputLocked = 0;
    TakePositionEntry(state, name, 1);
    StartNewPosition(state);
    return true;
}

// FILE's lines entered on the position; the KRT start heights follow the
// insulation, as when it is typed into its field.
bool EnterLines(DesignState& state, const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        Complain(QStringLiteral("cannot read %1").arg(file));
        return false;
    }
    const float insulation = state.Input.InsulationThickness;
    if (const auto read = ReadFieldLines(state, QString::fromUtf8(f.readAll()), file); !read) {
        Complain(read.error().ToString());
        return false;
    }
    const PositionInput& in = state.Input;
    if (in.InsulationThickness != insulation)
        state.Results.KrtHeights = ComputeKrtStartHeights(in.InsulationThickness, in.KrtEmbedmentVs, in.KrtEmbedmentTs);
    // Every change of the input runs the geometry pass.
    RebuildDerivedGeometry(state);
    return true;
}

}  // namespace

int CalculateIntoProject(const CalculateIntoOptions& o)
{
    auto context = std::make_unique<DesignContext>();
    auto state = std::make_unique<DesignState>();
    if (!StartProgram(*state, *context, o.Language))
        return 2;
    KeepingPrompts prompts;
    if (!TakeProject(*state, *context, o.Project, prompts) || !TakePosition(*state, *context, o.Name, prompts) ||
        !EnterLines(*state, o.LinesFile))
        return 2;

    SavingFrame frame(*state, *context, prompts);
    CalculateCommand(*state, *context, prompts, frame, {});
    if (frame.saved) {
        std::printf("finished\n");
        return 0;
    }
    QString reason = prompts.Reason();
    if (reason.isEmpty())
        reason = Message(MessageText::DesignNotFinished, o.Language);
    std::printf("not finished: %s\n", reason.toUtf8().constData());
    return 0;
}
