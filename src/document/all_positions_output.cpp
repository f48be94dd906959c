#include "document/all_positions_output.h"

#include "base/message_texts.h"

#include "design/design_run.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/output/position_report_output.h"
#include "storage/forms/position_dialogs.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_table.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <variant>

namespace {

QString MissingText(const QString& file, int language)
{
    return Message(MessageText::PositionFileMissing, language).arg(QDir::toNativeSeparators(file));
}

QString InvalidNameText(int language)
{
    return Message(MessageText::PositionNameNoFile, language);
}

// A file the reader refuses: named, with what the reader found wrong.
QString DamagedText(const ReadError& error, const QString& file, int language)
{
    const QString text = Message(MessageText::PositionFileDamaged, language).arg(QDir::toNativeSeparators(file));
    return text + QStringLiteral(" (") + error.ToString() + QLatin1Char(')');
}

// The page 1 headline of such a design names the same failure.
QString DesignNotFinishedText(int language)
{
    return Message(MessageText::DesignNotFinished, language);
}

// The position read into its own state; the reason when it is skipped.
std::variant<std::unique_ptr<DesignState>, QString>
ReadPosition(const BatchPosition& position, const DesignState& current, const DesignContext& context)
{
    const int language = current.View.LanguageFlag;
    if (!IsValidPositionName(position.Name))
        return InvalidNameText(language);
    // A position kept without design has none to output: its report would
    // be of a design that no save holds.
    if (!position.Calculated)
        return Message(MessageText::PositionKeptWithoutDesign, language);
    auto state = std::make_unique<DesignState>(current);
    StartStoredPosition(*state, false);
    state->Input.PositionName[0] = position.Name;
    state->Input.PositionName[1] = position.Name;
    state->Input.PositionQuantity = position.Quantity;
    state->View.PositionFilePath = PositionFileFor(current, position.Name);
    state->View.SaveToPositionFile = 1;
    state->View.InputLocked = 1;
    if (!QFileInfo(state->View.PositionFilePath).isFile())
        return MissingText(state->View.PositionFilePath, language);
    PositionFileControls controls;
    const Expected<PositionFileLoad> load = LoadPositionFile(*state, context, controls);
    if (!load)
        return DamagedText(load.error(), state->View.PositionFilePath, language);
    if (!load->Read)
        return MissingText(state->View.PositionFilePath, language);
    // The header is the project's, as when the position is opened.
    state->Input.ProjectHeader = current.Input.ProjectHeader;
    TakeStoredPinDiameter(*state);
    return state;
}

}  // namespace

std::vector<BatchPosition> PositionsOfRows(const std::vector<ProjectRow>& rows)
{
    std::vector<BatchPosition> positions;
    std::vector<ProjectRow> run;
    auto close = [&]() {
        if (run.empty())
            return;
        positions.push_back({run.front().Position, run.front().Quantity, !MarksUncalculatedPosition(run)});
        run.clear();
    };
    for (const ProjectRow& row : rows) {
        if (!run.empty() && row.Position != run.front().Position)
            close();
        run.push_back(row);
    }
    close();
    return positions;
}

BatchOutcome OutputAllPositions(const std::vector<BatchPosition>& positions, const DesignState& current,
                                const DesignContext& context, const MakerContact& maker, const QDate& today,
                                Prompts& prompts, ReportDocument& report, BatchSteps& steps)
{
    BatchOutcome outcome;
    const int count = int(positions.size());
    for (int i = 0; i < count; ++i) {
        const BatchPosition& position = positions[std::size_t(i)];
        if (!steps.Progress(i, count, position.Name)) {
            outcome.Cancelled = true;
            return outcome;
        }
        auto read = ReadPosition(position, current, context);
        if (auto* reason = std::get_if<QString>(&read)) {
            outcome.Skipped.push_back({position.Name, *reason});
            continue;
        }
        DesignState& state = *std::get<std::unique_ptr<DesignState>>(read);
        const int language = current.View.LanguageFlag;
        // Shown as stored, as the position opened for viewing.
        CalculatePosition(state, context, prompts);
        // A stored design that stopped or found no admissible anchor (a
        // file of an older save) has no figures to print: the position is
        // named with the reason instead.
        if (!DesignFinished(state)) {
            outcome.Skipped.push_back({position.Name, DesignNotFinishedText(language)});
            continue;
        }
        BuildReportForOutput(report, state, context, maker, today);
        const Expected<void> written = steps.Output(report, position);
        report.Clear();
        if (!written) {
            outcome.Failure = written.error();
            return outcome;
        }
        ++outcome.Output;
        outcome.LastOutput = position.Name;
    }
    if (!steps.Progress(count, count, QString()))
        outcome.Cancelled = true;
    return outcome;
}

QString SkippedPositionsText(const std::vector<SkippedPosition>& skipped, int language)
{
    if (skipped.empty())
        return {};
    QString text = Message(MessageText::PositionsNotOutput, language);
    for (const SkippedPosition& s : skipped)
        text += QStringLiteral("\n%1: %2").arg(s.Name, s.Reason);
    return text;
}
