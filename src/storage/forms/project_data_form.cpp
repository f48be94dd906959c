#include "storage/forms/project_data_form.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "storage/file_names.h"
#include "texts/input_texts.h"
#include "input/entry/number_input.h"
#include "model/length_units.h"
#include "model/message_catalogue.h"
#include "storage/forms/position_dialogs.h"
#include "storage/project_file.h"

#include <algorithm>

namespace {

constexpr int kFreeGrid = 1;
constexpr int kFixedGrid = 2;
constexpr float kThreeLayerTemperatureDifference = 5.0f;
// Four layers: the temperature difference grows with the facing layer.
constexpr float kFourLayerTemperaturePerCm = 1.5f;

// The buttons of each radio group (0 fills a shorter group).
using RadioGroup = std::array<int, 3>;
constexpr std::array<RadioGroup, 5> kRadioGroups = {{
    {1, 2, 3},     // pin type
    {8, 9, 0},     // free grid, fixed raster
    {4, 5, 0},     // smooth, structured formwork
    {6, 7, 0},     // three, four layers
    {12, 13, 10},  // BQ; WY, KRT, DLX
}};

const RadioGroup* GroupOf(int button)
{
    if (button <= 0)
        return nullptr;
    for (const RadioGroup& group : kRadioGroups) {
        if (std::find(group.begin(), group.end(), button) != group.end())
            return &group;
    }
    return nullptr;
}

void Select(ProjectDataControls& c, int button)
{
    if (const RadioGroup* group = GroupOf(button)) {
        for (int other : *group) {
            if (other != 0)
                c.Selected[size_t(other)] = other == button;
        }
    }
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
    if (s.Input.AnchorSystem == AnchorSystemCode::Dlx) {
        Select(c, 13);
        s.Input.AnchorSystem = AnchorSystemCode::Krt;
        s.Input.AnchorArrangement = ArrangementCode::WyWy;
    }
    SetTorsion(s, c, false);
}

// The click rule of a radio button that has just become selected.
void RunRule(DesignState& s, ProjectDataControls& c, int button)
{
    PositionInput& in = s.Input;
    switch (button) {
    case 1: in.PinType = PinTypeCode::ConnectorPin; break;
    case 2: in.PinType = PinTypeCode::ClipOnPin; break;
    case 3: in.PinType = PinTypeCode::ConnectorStirrup; break;
    case 4:
        in.FormworkSurface = 1;
        in.PinMaxSpacingLimit = kSmoothFormworkPinSpacing;
        break;
    case 5:
        in.FormworkSurface = 2;
        in.PinMaxSpacingLimit = kStructuredFormworkPinSpacing;
        break;
    case 6:
        in.LayerCount = 3;
        in.TemperatureDifference = kThreeLayerTemperatureDifference;
        break;
    case 7:
        in.LayerCount = 4;
        in.TemperatureDifference = kFourLayerTemperaturePerCm * in.VsThickness;
        EnforceFourLayers(s, c);
        break;
    case 8:
        in.PinGridSpacingMode = kFreeGrid;
        in.PinEdgeDistance = {kFreePinGridEdgeDistance, kFreePinGridEdgeDistance};
        break;
    case 9:
        // Edit8 shows the stored spacing whenever this runs (it is disabled
        // with the free grid and taken when left), so the spacing stays as
        // stored rather than being read back through the display rounding.
        in.PinGridSpacingMode = kFixedGrid;
        PutPinEdgeDistancesOnRaster(in, in.ConcreteCover);
        break;
    case 12: in.AnchorSystem = AnchorSystemCode::BqWy; break;
    case 13:
        in.AnchorSystem = AnchorSystemCode::Krt;
        in.AnchorArrangement = ArrangementCode::WyWy;
        break;
    case 10:
        in.AnchorSystem = AnchorSystemCode::Dlx;
        in.AnchorArrangement = ArrangementCode::WyWy;
        break;
    default: break;
    }
    UpdateProjectDataEnabled(s, c);
}

// The activation (or another dialog) selects a button: its rule runs only
// when the selection changes, as a click would.
void SelectFromState(DesignState& s, ProjectDataControls& c, int button)
{
    if (c.Selected[size_t(button)])
        return;
    Select(c, button);
    RunRule(s, c, button);
}

void TickFromState(DesignState& s, ProjectDataControls& c, bool ticked)
{
    if (c.TorsionTicked != ticked)
        ClickTorsionBox(s, c, ticked);
}

}  // namespace

bool IsProjectDataRadioButton(int button)
{
    return GroupOf(button) != nullptr;
}

QString FormatPinGridSpacing(const PositionInput& input)
{
    return FormatLength(input, input.PinGridSpacing);
}

void PutPinEdgeDistancesOnRaster(PinInput& pins, float concreteCover)
{
    // PinEdgeDistance: [0] vertical, [1] horizontal; PinGridOffset: [0] x, [1] y.
    pins.PinEdgeDistance[1] = concreteCover + pins.PinGridOffset[0] + pins.PinGridSpacing;
    pins.PinEdgeDistance[0] = concreteCover + pins.PinGridOffset[1] + pins.PinGridSpacing;
}

void ActivateProjectData(DesignState& s, ProjectDataControls& c)
{
    PositionInput& in = s.Input;
    for (int i = 0; i < 5; ++i)
        c.EditText[size_t(i + 1)] = in.ProjectHeader[size_t(i)];
    c.EditText[6] = in.PositionName[0];
    c.EditText[7] = QString::number(in.PositionQuantity);

    switch (in.PinType) {
    case PinTypeCode::ConnectorPin: SelectFromState(s, c, 1); break;
    case PinTypeCode::ClipOnPin: SelectFromState(s, c, 2); break;
    case PinTypeCode::ConnectorStirrup: SelectFromState(s, c, 3); break;
    }

    c.EditText[8] = FormatPinGridSpacing(in);
    if (in.PinGridSpacingMode == kFreeGrid)
        SelectFromState(s, c, 8);
    else if (in.PinGridSpacingMode == kFixedGrid)
        SelectFromState(s, c, 9);

    if (in.LayerCount == 3) {
        SelectFromState(s, c, 6);
    } else if (in.LayerCount == 4) {
        SelectFromState(s, c, 7);
        // A state read from a file may still pair four layers with DLX.
        EnforceFourLayers(s, c);
    }
    TickFromState(s, c, in.TorsionAnchorMode == 2);

    switch (in.AnchorSystem) {
    case AnchorSystemCode::BqWy: SelectFromState(s, c, 12); break;
    case AnchorSystemCode::Krt: SelectFromState(s, c, 13); break;
    case AnchorSystemCode::Dlx: SelectFromState(s, c, 10); break;
    }

    if (in.FormworkSurface == 1) {
        SelectFromState(s, c, 4);
        in.PinMaxSpacingLimit = kSmoothFormworkPinSpacing;
    } else if (in.FormworkSurface == 2) {
        SelectFromState(s, c, 5);
        in.PinMaxSpacingLimit = kStructuredFormworkPinSpacing;
    }
    UpdateProjectDataEnabled(s, c);
}

bool ClickProjectDataRadio(DesignState& s, ProjectDataControls& c, int button)
{
    if (!IsProjectDataRadioButton(button))
        return false;
    UpdateProjectDataEnabled(s, c);
    if (c.Selected[size_t(button)] || !c.Enabled[size_t(button)])
        return false;
    // DLX needs three layers; the click changes nothing otherwise.
    if (button == 10 && s.Input.LayerCount != 3)
        return false;
    Select(c, button);
    RunRule(s, c, button);
    return true;
}

void ClickTorsionBox(DesignState& s, ProjectDataControls& c, bool ticked)
{
    SetTorsion(s, c, ticked && s.Input.LayerCount == 3);
    UpdateProjectDataEnabled(s, c);
}

void ApplyConcreteKindChoices(DesignState& s, ProjectDataControls& c)
{
    if (Lightweight(s)) {
        SelectFromState(s, c, 1);
        SelectFromState(s, c, 12);
        SelectFromState(s, c, 6);
        TickFromState(s, c, false);
    }
    UpdateProjectDataEnabled(s, c);
}

void UpdateProjectDataEnabled(const DesignState& s, ProjectDataControls& c)
{
    const bool normal = !Lightweight(s);
    const bool threeLayers = s.Input.LayerCount == 3;
    c.Enabled.fill(false);
    for (int button : {1, 4, 5, 6, 8, 9, 12})
        c.Enabled[size_t(button)] = true;
    for (int button : {2, 3, 7, 13})
        c.Enabled[size_t(button)] = normal;
    c.Enabled[10] = normal && threeLayers;
    c.TorsionEnabled = normal && threeLayers;
    c.SpacingEditEnabled = c.Selected[9];
}

void TakeProjectHeader(ProjectInput& project, int index, const QString& text)
{
    if (index < 0 || index >= int(project.ProjectHeader.size()))
        return;
    project.ProjectHeader[size_t(index)] = text.left(kProjectHeaderMaxLength);
}

PositionNameEntry TakePositionName(ProjectInput& project, const QString& text, Prompts& prompts,
                                   const InputTexts& texts)
{
    if (text.isEmpty()) {
        project.PositionName[0] = QString::fromLatin1(kDefaultPositionName);
        return PositionNameEntry::StoredDefault;
    }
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
    case PositionNameEntry::ForbiddenCharacter: return false;
    case PositionNameEntry::NotUsable: break;
    }
    prompts.Message(messages.PositionNameInvalidMessage, texts.ErrorCaption, PromptIcon::Error);
    return false;
}

QString TakePositionQuantity(ProjectInput& project, const QString& text, Prompts& prompts, const InputTexts& texts)
{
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
            input.PinGridSpacing = cm;
            if (input.PinGridSpacingMode == kFixedGrid)
                PutPinEdgeDistancesOnRaster(input, input.ConcreteCover);
        }
    }
    return FormatPinGridSpacing(input);
}
