/*
 * Keeps the design state and the record of what the dialog shows in step. A choice made by the
 * user, read from the state or forced by the concrete kind passes through the same two steps:
 * Select marks it within its group, then RunRule writes the fields that depend on it and refreshes
 * what is offered. The Selected flags also decide whether a rule runs at all, so the same
 * ProjectDataControls must be carried from call to call. Text fields take a separate path: the
 * Take functions check the entry, store what is usable and leave the stored value otherwise.
 */
#include "storage/forms/project_data_form.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "input/entry/number_input.h"
#include "model/length_units.h"
#include "model/message_catalogue.h"
#include "storage/file_names.h"
#include "storage/forms/position_dialogs.h"
#include "storage/project_file.h"
#include "texts/input_texts.h"

#include <algorithm>

namespace {

// Values of PinGridSpacingMode; with any other value ActivateProjectData selects no grid.
constexpr int kFreeGrid = 1;
constexpr int kFixedGrid = 2;
constexpr float kThreeLayerTemperatureDifference = 5.0f;
// Four layers: the temperature difference grows with the facing layer.
constexpr float kFourLayerTemperaturePerCm = 1.5f;

using Choice = ProjectDataChoice;

// The choices of each group (a shorter group repeats its last one).
using ChoiceGroup = std::array<Choice, 3>;
// The padding matters: an omitted slot would be zero, which is ConnectorPins, and a selection in
// that group would then clear the pin type.
constexpr std::array<ChoiceGroup, 5> kChoiceGroups = {{
    {Choice::ConnectorPins, Choice::ClipOnPins, Choice::ConnectorStirrups},
    {Choice::FreePinGrid, Choice::FixedPinGrid, Choice::FixedPinGrid},
    {Choice::SmoothFormwork, Choice::StructuredFormwork, Choice::StructuredFormwork},
    {Choice::ThreeLayers, Choice::FourLayers, Choice::FourLayers},
    {Choice::BqWy, Choice::Krt, Choice::Dlx},
}};

// Each of the twelve choices stands in one group, so the last return only serves a choice missing
// from the table; Select would then clear all three pin types and select nothing.
const ChoiceGroup& GroupOf(Choice choice)
{
    for (const ChoiceGroup& group : kChoiceGroups) {
        if (std::find(group.begin(), group.end(), choice) != group.end())
            return group;
    }
    return kChoiceGroups[0];
}

bool& Selected(ProjectDataControls& c, Choice choice)
{
    // The enumerator is the array index, so a new choice also needs a higher kProjectDataChoices.
    return c.Selected[size_t(choice)];
}

// Only the marks change here; the design fields are left to RunRule or the caller.
void Select(ProjectDataControls& c, Choice choice)
{
    for (Choice other : GroupOf(choice))
        Selected(c, other) = other == choice;
}

bool Lightweight(const DesignState& s)
{
    return s.Input.LightweightConcrete == ConcreteKind::Lightweight;
}

void SetTorsion(DesignState& s, ProjectDataControls& c, bool ticked)
{
    c.TorsionTicked = ticked;
    s.Input.DlxTorsionChoice = ticked ? 1 : 0;
    s.Input.TorsionAnchorMode = ticked ? 2 : 1;
}

// DLX needs three layers: with four it becomes KRT and the torsion box is
// cleared.
void EnforceFourLayers(DesignState& s, ProjectDataControls& c)
{
    // The fields of the KRT rule are written directly; both callers refresh the offered choices
    // afterwards.
    if (s.Input.AnchorSystem == AnchorSystemCode::Dlx) {
        Select(c, Choice::Krt);
        s.Input.AnchorSystem = AnchorSystemCode::Krt;
        s.Input.AnchorArrangement = ArrangementCode::WyWy;
    }
    SetTorsion(s, c, false);
}

// The rule of a choice that has just become selected.
void RunRule(DesignState& s, ProjectDataControls& c, Choice choice)
{
    PositionInput& in = s.Input;
    // Select must have run before: the refresh at the end reads the new selection to decide on the
    // spacing field.
    switch (choice) {
    case Choice::ConnectorPins: in.PinType = PinTypeCode::ConnectorPin; break;
    case Choice::ClipOnPins: in.PinType = PinTypeCode::ClipOnPin; break;
    case Choice::ConnectorStirrups: in.PinType = PinTypeCode::ConnectorStirrup; break;
    case Choice::SmoothFormwork:
        in.FormworkSurface = 1;
        in.PinMaxSpacingLimit = kSmoothFormworkPinSpacing;
        break;
    case Choice::StructuredFormwork:
        in.FormworkSurface = 2;
        in.PinMaxSpacingLimit = kStructuredFormworkPinSpacing;
        break;
    case Choice::ThreeLayers:
        in.LayerCount = 3;
        in.TemperatureDifference = kThreeLayerTemperatureDifference;
        break;
    case Choice::FourLayers:
        in.LayerCount = 4;
        // Uses the thickness held at this moment: a VsThickness of 8 gives 1.5 x 8 = 12.
        in.TemperatureDifference = kFourLayerTemperaturePerCm * in.VsThickness;
        EnforceFourLayers(s, c);
        break;
    case Choice::FreePinGrid:
        in.PinGridSpacingMode = kFreeGrid;
        in.PinEdgeDistance = {kFreePinGridEdgeDistance, kFreePinGridEdgeDistance};
        break;
    case Choice::FixedPinGrid:
        // The spacing field shows the stored spacing whenever this runs (it
        // is disabled with the free grid and taken when left), so the
        // spacing stays as stored rather than being read back through the
        // display rounding.
        in.PinGridSpacingMode = kFixedGrid;
        PutPinEdgeDistancesOnRaster(in, in.ConcreteCover);
        break;
    // The arrangement is left alone, so after KRT or DLX it is still WyWy.
    case Choice::BqWy: in.AnchorSystem = AnchorSystemCode::BqWy; break;
    case Choice::Krt:
        in.AnchorSystem = AnchorSystemCode::Krt;
        in.AnchorArrangement = ArrangementCode::WyWy;
        break;
    case Choice::Dlx:
        in.AnchorSystem = AnchorSystemCode::Dlx;
        in.AnchorArrangement = ArrangementCode::WyWy;
        break;
    }
    UpdateProjectDataEnabled(s, c);
}

// The activation (or another dialog) selects a choice: its rule runs only
// when the selection changes, as the user's choice would.
void SelectFromState(DesignState& s, ProjectDataControls& c, Choice choice)
{
    // This guard protects values changed since the selection. With three layers already selected,
    // a TemperatureDifference of 7 stays; with fresh controls the rule runs and sets it to 5.
    if (c.IsSelected(choice))
        return;
    Select(c, choice);
    RunRule(s, c, choice);
}

void TickFromState(DesignState& s, ProjectDataControls& c, bool ticked)
{
    // Going through ChooseDlxAsTorsionAnchor keeps the layer check: a tick coming from a state
    // without three layers ends up cleared.
    if (c.TorsionTicked != ticked)
        ChooseDlxAsTorsionAnchor(s, c, ticked);
}

}  // namespace

// TakePinGridSpacing compares the field's text with this result to detect an untouched field, so
// the field must be filled from here.
QString FormatPinGridSpacing(const PositionInput& input)
{
    return FormatLength(input, input.PinGridSpacing);
}

void PutPinEdgeDistancesOnRaster(PinInput& pins, float concreteCover)
{
    // PinEdgeDistance: [0] vertical, [1] horizontal; PinGridOffset: [0] x, [1] y.
    pins.PinEdgeDistance[1] = concreteCover + pins.PinGridOffset[0] + pins.PinGridSpacing;
    // The two arrays hold their directions in opposite order, hence the crossed indices. Cover 3,
    // vertical offset 2 and spacing 15 give 20.
    pins.PinEdgeDistance[0] = concreteCover + pins.PinGridOffset[1] + pins.PinGridSpacing;
}

void ActivateProjectData(DesignState& s, ProjectDataControls& c)
{
    // A reference, not a copy: the rules run below change the fields that later steps read.
    PositionInput& in = s.Input;
    for (size_t i = 0; i < c.HeaderText.size(); ++i)
        c.HeaderText[i] = in.ProjectHeader[i];
    c.PositionNameText = in.PositionName[0];
    c.QuantityText = QString::number(in.PositionQuantity);

    switch (in.PinType) {
    case PinTypeCode::ConnectorPin: SelectFromState(s, c, Choice::ConnectorPins); break;
    case PinTypeCode::ClipOnPin: SelectFromState(s, c, Choice::ClipOnPins); break;
    case PinTypeCode::ConnectorStirrup: SelectFromState(s, c, Choice::ConnectorStirrups); break;
    }

    c.PinSpacingText = FormatPinGridSpacing(in);
    if (in.PinGridSpacingMode == kFreeGrid)
        SelectFromState(s, c, Choice::FreePinGrid);
    else if (in.PinGridSpacingMode == kFixedGrid)
        SelectFromState(s, c, Choice::FixedPinGrid);

    // Layers come before torsion and anchor system so that those read corrected values. Four
    // layers with DLX and TorsionAnchorMode 2 become KRT and mode 1 here; the steps below then
    // find both controls already matching.
    if (in.LayerCount == 3) {
        SelectFromState(s, c, Choice::ThreeLayers);
    } else if (in.LayerCount == 4) {
        SelectFromState(s, c, Choice::FourLayers);
        // A state read from a file may still pair four layers with DLX.
        EnforceFourLayers(s, c);
    }
    TickFromState(s, c, in.TorsionAnchorMode == 2);

    switch (in.AnchorSystem) {
    case AnchorSystemCode::BqWy: SelectFromState(s, c, Choice::BqWy); break;
    case AnchorSystemCode::Krt: SelectFromState(s, c, Choice::Krt); break;
    case AnchorSystemCode::Dlx: SelectFromState(s, c, Choice::Dlx); break;
    }

    if (in.FormworkSurface == 1) {
        SelectFromState(s, c, Choice::SmoothFormwork);
        // Set again outside the rule, which is skipped when the surface was already selected: a
        // state bringing surface 1 with a limit of 90 still gets 120.
        in.PinMaxSpacingLimit = kSmoothFormworkPinSpacing;
    } else if (in.FormworkSurface == 2) {
        SelectFromState(s, c, Choice::StructuredFormwork);
        in.PinMaxSpacingLimit = kStructuredFormworkPinSpacing;
    }
    // Needed even when no rule ran, for instance when only the concrete kind has changed.
    UpdateProjectDataEnabled(s, c);
}

bool ChooseProjectData(DesignState& s, ProjectDataControls& c, ProjectDataChoice choice)
{
    // Refreshed first, so that the test below judges the choice by the current state and not by an
    // earlier one.
    UpdateProjectDataEnabled(s, c);
    if (c.IsSelected(choice) || !c.IsEnabled(choice))
        return false;
    // DLX needs three layers; the choice changes nothing otherwise.
    if (choice == Choice::Dlx && s.Input.LayerCount != 3)
        return false;
    Select(c, choice);
    RunRule(s, c, choice);
    return true;
}

void ChooseDlxAsTorsionAnchor(DesignState& s, ProjectDataControls& c, bool ticked)
{
    // A tick may be turned into a clearing, so the dialog has to show TorsionTicked afterwards,
    // not the tick it passed in.
    SetTorsion(s, c, ticked && s.Input.LayerCount == 3);
    UpdateProjectDataEnabled(s, c);
}

void ApplyConcreteKindChoices(DesignState& s, ProjectDataControls& c)
{
    // Normal concrete only widens the offer; choices replaced earlier for lightweight concrete are
    // not restored. The controls must already mirror the state, since a choice they show as
    // selected is not written again.
    if (Lightweight(s)) {
        SelectFromState(s, c, Choice::ConnectorPins);
        SelectFromState(s, c, Choice::BqWy);
        SelectFromState(s, c, Choice::ThreeLayers);
        TickFromState(s, c, false);
    }
    UpdateProjectDataEnabled(s, c);
}

void UpdateProjectDataEnabled(const DesignState& s, ProjectDataControls& c)
{
    const bool normal = !Lightweight(s);
    const bool threeLayers = s.Input.LayerCount == 3;
    // Everything starts as offered and is then restricted. Selections are not touched, and the
    // choices that lightweight concrete falls back on are never disabled.
    c.Enabled.fill(true);
    for (Choice restricted : {Choice::ClipOnPins, Choice::ConnectorStirrups, Choice::FourLayers, Choice::Krt})
        c.Enabled[size_t(restricted)] = normal;
    c.Enabled[size_t(Choice::Dlx)] = normal && threeLayers;
    c.TorsionEnabled = normal && threeLayers;
    c.SpacingEditEnabled = c.IsSelected(Choice::FixedPinGrid);
}

void TakeProjectHeader(ProjectInput& project, int index, const QString& text)
{
    if (index < 0 || index >= int(project.ProjectHeader.size()))
        return;
    // Line breaks are joined before cutting, so CR LF counts as one character: 39 characters, CR
    // LF and "ab" keep the 39 and the space.
    project.ProjectHeader[size_t(index)] = ProjectTextOnOneLine(text).left(kProjectHeaderMaxLength);
}

QString ProjectTextOnOneLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inBreak = false;
    for (const QChar c : text) {
        const bool lineBreak = c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
        if (lineBreak && !inBreak)
            out += u' ';
        else if (!lineBreak)
            out += c;
        // Remembers whether the previous character was a break, so only the first of a run adds a
        // space: "a", CR, LF, LF, "b" becomes "a b".
        inBreak = lineBreak;
    }
    return out;
}

PositionNameEntry TakePositionName(ProjectInput& project, const QString& text, Prompts& prompts,
                                   const InputTexts& texts)
{
    if (text.isEmpty()) {
        project.PositionName[0] = QString::fromLatin1(kDefaultPositionName);
        return PositionNameEntry::StoredDefault;
    }
    // True means that a forbidden character was found and its box already shown. The next check is
    // silent, which leaves the message to ConfirmPositionName.
    if (CheckFileName(text, prompts, texts))
        return PositionNameEntry::ForbiddenCharacter;
    if (!IsValidPositionName(text))
        return PositionNameEntry::NotUsable;
    project.PositionName[0] = text;
    return PositionNameEntry::Stored;
}

bool ConfirmPositionName(ProjectInput& project, const QString& text, Prompts& prompts, const InputTexts& texts,
                         const MessageCatalogue& messages)
{
    switch (TakePositionName(project, text, prompts, texts)) {
    case PositionNameEntry::Stored:
    case PositionNameEntry::StoredDefault: return true;
    // No box here, or the user would see two for the same name.
    case PositionNameEntry::ForbiddenCharacter: return false;
    case PositionNameEntry::NotUsable: break;
    }
    prompts.Message(messages.PositionNameInvalidMessage, texts.ErrorCaption, PromptIcon::Error);
    return false;
}

QString TakePositionQuantity(ProjectInput& project, const QString& text, Prompts& prompts, const InputTexts& texts)
{
    // The stored quantity is passed as the fallback: an entry read as 1500 is stored as 999, while
    // one without a number leaves a stored 7 at 7.
    project.PositionQuantity = TakePositionPieces(text, project.PositionQuantity, prompts, texts);
    return QString::number(project.PositionQuantity);
}

QString TakePinGridSpacing(PositionInput& input, const QString& text, Prompts& prompts, const InputTexts& texts)
{
    // The text as shown is the stored spacing: reading it back would only
    // add the display rounding (in inches, say).
    if (text == FormatPinGridSpacing(input))
        return text;
    const ParsedNumber n = ParseEditInput(text, prompts, texts);
    if (n.valid) {
        const float cm = FromDisplay(input, float(n.value));
        // A raster step of 0 or less lays out no grid.
        if (cm > 0) {
            // The spacing must be stored before the edge distances are rebuilt, because they are
            // computed from it.
            input.PinGridSpacing = cm;
            if (input.PinGridSpacingMode == kFixedGrid)
                PutPinEdgeDistancesOnRaster(input, input.ConcreteCover);
        }
    }
    // Formatted from the stored spacing, so a refused entry is replaced in the field by the value
    // still in force.
    return FormatPinGridSpacing(input);
}
