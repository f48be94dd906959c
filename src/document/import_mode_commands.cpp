#include "document/import_mode_commands.h"

#include "cad/import_2d.h"
#include "design/imported_weight.h"
#include "document/position_document.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/message_boxes.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* kExchangeFileName = "kznwerte.vor";

}  // namespace

void TakeCheckedThickness(DesignState& state)
{
    auto& parts = state.Derived.Import.Parts;
    const int part = state.View.CadImportState[1];
    if (part >= 0 && size_t(part) < parts.size())
        parts[size_t(part)].Thickness = state.Input.VsThickness;
}

bool ImportThicknessesNeedCheck(const PositionInput& input)
{
    return input.VsThickness < 7 || input.VsThickness > 12 || input.TsThickness < 10 ||
           input.InsulationThickness < 3 || input.InsulationThickness > 40;
}

QString ImportModeCommands::ExchangeFilePath(const QString& cadDataPath)
{
    return QDir(cadDataPath).filePath(QString::fromLatin1(kExchangeFileName));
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
    if (element.PartCount > kImportMaxParts || element.PartCount < 1) {
        ShowNoteCaptionBox(prompts, messages, messages.ImportPartLimitMessage, PromptIcon::Error);
        return ImportModeOutcome::TooManyParts;
    }
    if (!element.ConcreteGradeKnown)
        ShowErrorBox(prompts, messages, messages.ConcreteGradeUnknownMessage);

    const ImportSavedInput saved = SaveImportInput(s.Input);
    const float savedCover = s.Input.ConcreteCover;
    auto tx = document.Begin(QStringLiteral("2D import"));
    DesignState& t = tx.State();
    ApplyImported2DValues(element, t.Input);
    const bool checked = ImportThicknessesNeedCheck(t.Input);
    if (checked && !frame.ConfirmThicknesses(t.Input)) {
        tx.Abort();
        return ImportModeOutcome::Refused;
    }
    t.Derived.Import = element.Model;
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
    savedCover_ = savedCover;
    return ImportModeOutcome::Started;
}

void ImportModeCommands::Leave(PositionDocument& document)
{
    if (CurrentImportMode(document.State().View) == ImportMode::Off && !saved_)
        return;
    auto tx = document.Begin(QStringLiteral("Leave import"));
    DesignState& t = tx.State();
    LeaveImportModeFlags(t.View);
    SetImportPartCount(t.Derived.Import, 1);
    if (saved_) {
        RestoreImportInput(*saved_, t.Input);
        t.Input.ConcreteCover = savedCover_;
    }
    t.Input.ExtraLoad[0] = 0;
    t.Input.ExtraLoadPointCount = 0;
    tx.Commit();
    saved_.reset();
}
