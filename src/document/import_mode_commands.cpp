/*
 * Switches the position between the hand-entered panel and an element read from a CAD exchange
 * file. Each toggle ignores the click, ends its own mode or goes on to its start function. A start
 * reads and checks the file first and only then opens a transaction. The thickness check runs
 * inside that transaction, because it works on the imported values, and cancelling it aborts. The
 * hand-entered values are copied before they are overwritten, kept in saved_ once the start has
 * committed, and written back by Leave.
 */
#include "document/import_mode_commands.h"

#include "cad/import_2d.h"
#include "cad/import_3d.h"
#include "design/imported_weight.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/message_boxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr const char* kExchangeFileName = "kznwerte.vor";
// The hand-over file in which the CAD program names its exchange XML.
constexpr const char* kHandOverFileName = "temp/vrk.txt";

}  // namespace

void TakeCheckedThickness(DesignState& state)
{
    auto& parts = state.Derived.Import.Parts;
    const int part = state.View.CadImportState[1];
    // An index outside the part list changes nothing: with three parts, -1 and 3 are both passed
    // over.
    if (part >= 0 && size_t(part) < parts.size())
        parts[size_t(part)].Thickness = state.Input.VsThickness;
}

bool ImportThicknessesNeedCheck(const PositionInput& input)
{
    // The limits themselves pass: a facing layer of 7 or 12 needs no check, 13 does. The
    // load-bearing layer has a lower limit only.
    return input.VsThickness < 7 || input.VsThickness > 12 || input.TsThickness < 10 || input.InsulationThickness < 3 ||
           input.InsulationThickness > 40;
}

QString ImportModeCommands::ExchangeFilePath(const QString& cadDataPath)
{
    return QDir(cadDataPath).filePath(QString::fromLatin1(kExchangeFileName));
}

QString ImportModeCommands::HandOverFilePath(const QString& cadProgramPath)
{
    return QDir(cadProgramPath).filePath(QString::fromLatin1(kHandOverFileName));
}

QString ImportModeCommands::ExchangeXmlPathOf(const QString& handOverFile)
{
    QFile file(handOverFile);
    // A file that cannot be opened and a blank first line both give an empty path, which Start3D
    // reports as no data. Trimming also removes the line end that readLine keeps.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the first line counts; it is a path, at most a few KB long.
    return QString::fromLocal8Bit(file.readLine(32 * 1024)).trimmed();
}

ImportModeOutcome ImportModeCommands::Toggle3D(PositionDocument& document, const DesignContext& context,
                                               Prompts& prompts, ImportModeFrame& frame)
{
    const ViewState& v = document.State().View;
    // CadImportState[4] is the flag by which Toggle2D knows its mode is on, so the 3D button does
    // nothing until the 2D mode has been left.
    if (v.InputLocked == 1 || v.CadImportState[4] == 1)
        return ImportModeOutcome::Ignored;
    if (v.CadProgramFound == 0) {
        ShowNoteCaptionBox(prompts, context.Messages, context.Messages.CadPathUnknownMessage, PromptIcon::Error);
        return ImportModeOutcome::NoCadProgram;
    }
    if (v.CadImportState[0] == 1) {
        Leave(document);
        return ImportModeOutcome::Left;
    }
    return Start3D(document, context, prompts, frame);
}

ImportModeOutcome ImportModeCommands::Start3D(PositionDocument& document, const DesignContext& context,
                                              Prompts& prompts, ImportModeFrame& frame)
{
    const MessageCatalogue& messages = context.Messages;
    const DesignState& s = document.State();
    const QString xmlPath = ExchangeXmlPathOf(HandOverFilePath(s.View.CadProgramPath));
    if (xmlPath.isEmpty() || !QFileInfo(xmlPath).isFile()) {
        frame.ShowNoImportData();
        return ImportModeOutcome::NoData;
    }
    const auto file = ReadExchangeXmlFile(xmlPath);
    if (!file) {
        ShowErrorBox(prompts, messages, file.error().ToString());
        return ImportModeOutcome::ReadFailed;
    }
    if (file->PartCount > kImportMaxParts) {
        ShowErrorBox(prompts, messages, messages.ImportTooManyLayersMessage);
        return ImportModeOutcome::TooManyParts;
    }
    const auto element = BuildImported3DElement(*file, s.Input.LightweightConcrete == ConcreteKind::Lightweight,
                                                QFileInfo(xmlPath).fileName());
    if (!element) {
        ShowErrorBox(prompts, messages, element.error().ToString());
        return ImportModeOutcome::ReadFailed;
    }
    // An unknown concrete grade is only reported; the start goes on.
    if (!element->ConcreteGradeKnown)
        ShowErrorBox(prompts, messages, messages.ConcreteGradeUnknownMessage);

    // Must be taken before the transaction writes the imported values, since s and t are the same
    // live state. It stays local until the commit, so a refused start leaves saved_ alone.
    const ImportSavedInput saved = SaveImportInput(s.Input);
    auto tx = document.Begin(StepName(UndoStep::Import3d));
    DesignState& t = tx.State();
    ApplyImported3DValues(*element, t.Input);
    // The dialog edits the live input, so corrections it makes stay when it returns true.
    // Cancelling takes back the imported values as well.
    if (ImportThicknessesNeedCheck(t.Input) && !frame.ConfirmThicknesses(t.Input)) {
        tx.Abort();
        return ImportModeOutcome::Refused;
    }
    // Another element than the last import's: the results of its parts
    // go. The same element again keeps the parts designed so far.
    if (t.View.CadImportXmlPath[1] != xmlPath)
        t.Derived.PartResults = {};
    // An abort does not restore the view state, so the paths and mode flags are written only after
    // the last check that can refuse. The comparison above needs the old path, so it has to come
    // first.
    t.View.CadImportXmlPath[1] = xmlPath;
    t.View.CadImportXmlPath[0] = xmlPath;
    t.Derived.Import = element->Model;
    t.Derived.TransportAnchor.Weight = element->WholeWeight;
    t.Derived.TransportAnchor.Centroid = element->WholeCentroid;
    EnterImportModeFlags(t.View, ImportMode::ThreeD);
    t.Input.PositionName[0] = PositionNameOfExchangeXml(xmlPath);
    // With several parts the name stands for the first one: "W12" with three parts becomes
    // "W12-1".
    if (element->PartCount > 1)
        t.Input.PositionName[0] += QStringLiteral("-1");
    t.Input.ExtraLoad[0] = 0;
    // The commit writes the undo step and tells the views, so the weight has to be brought up to
    // date before it.
    UpdateImportedWeight3D(t);
    tx.Commit();
    saved_ = saved;
    return ImportModeOutcome::Started;
}

ImportModeOutcome ImportModeCommands::Toggle2D(PositionDocument& document, const DesignContext& context,
                                               Prompts& prompts, ImportModeFrame& frame)
{
    const ViewState& v = document.State().View;
    if (v.InputLocked == 1 || v.Cad3DImportActive == 1)
        return ImportModeOutcome::Ignored;
    if (v.CadImportState[4] == 1) {
        Leave(document);
        return ImportModeOutcome::Left;
    }
    return Start2D(document, context, prompts, frame);
}

ImportModeOutcome ImportModeCommands::Start2D(PositionDocument& document, const DesignContext& context,
                                              Prompts& prompts, ImportModeFrame& frame)
{
    const MessageCatalogue& messages = context.Messages;
    const DesignState& s = document.State();
    if (s.View.CadProgramFound == 0) {
        ShowNoteCaptionBox(prompts, messages, messages.CadPathUnknownMessage, PromptIcon::Error);
        return ImportModeOutcome::NoCadProgram;
    }
    const QString path = ExchangeFilePath(s.View.CadDataPath);
    if (!QFileInfo(path).isFile()) {
        frame.ShowNoImportData();
        return ImportModeOutcome::NoData;
    }
    const auto file = ReadExchange2DFile(path);
    if (!file) {
        ShowErrorBox(prompts, messages, file.error().ToString());
        return ImportModeOutcome::ReadFailed;
    }
    const Imported2DElement element = BuildImported2DElement(*file);
    // Building the 2D element reports no error of its own, so the part count is checked here. An
    // element without parts gets the same message and outcome as one with too many.
    if (element.PartCount > kImportMaxParts || element.PartCount < 1) {
        ShowNoteCaptionBox(prompts, messages, messages.ImportPartLimitMessage, PromptIcon::Error);
        return ImportModeOutcome::TooManyParts;
    }
    if (!element.ConcreteGradeKnown)
        ShowErrorBox(prompts, messages, messages.ConcreteGradeUnknownMessage);

    const ImportSavedInput saved = SaveImportInput(s.Input);
    auto tx = document.Begin(StepName(UndoStep::Import2d));
    DesignState& t = tx.State();
    ApplyImported2DValues(element, t.Input);
    // Remembered because the dialog may correct the values: asking again afterwards could give
    // false, and the correction would not reach the current part.
    const bool checked = ImportThicknessesNeedCheck(t.Input);
    if (checked && !frame.ConfirmThicknesses(t.Input)) {
        tx.Abort();
        return ImportModeOutcome::Refused;
    }
    // The model must be in place before TakeCheckedThickness, which writes into its part list.
    t.Derived.Import = element.Model;
    // The 2D exchange file has one name for every element: no part of an
    // earlier import may be written as a part of this one.
    t.Derived.PartResults = {};
    EnterImportModeFlags(t.View, ImportMode::TwoD);
    // The corrected facing layer is the current part's thickness.
    if (checked)
        TakeCheckedThickness(t);
    if (element.PartCount > 1)
        t.Input.PositionName[0] += QStringLiteral("-1");
    t.Input.ExtraLoad[0] = 0;
    UpdateImportedWeight2D(t, true);
    tx.Commit();
    saved_ = saved;
    return ImportModeOutcome::Started;
}

void ImportModeCommands::Leave(PositionDocument& document)
{
    // Saved input alone is enough to go on, even when the flags already say that no mode is on.
    // With a mode on but nothing saved, the flags, part count and extra load are reset and the
    // other input stays.
    if (CurrentImportMode(document.State().View) == ImportMode::Off && !saved_)
        return;
    auto tx = document.Begin(StepName(UndoStep::LeaveImport));
    DesignState& t = tx.State();
    LeaveImportModeFlags(t.View);
    SetImportPartCount(t.Derived.Import, 1);
    if (saved_)
        RestoreImportInput(*saved_, t.Input);
    // Cleared after the restore, so that no extra load comes back with the saved values.
    t.Input.ExtraLoad[0] = 0;
    t.Input.ExtraLoadPointCount = 0;
    tx.Commit();
    // The saved input is used once; a second call then returns at the top and writes no further
    // undo step.
    saved_.reset();
}
