#pragma once

#include "model/design_state.h"

#include <QString>

#include <array>

class Prompts;
struct InputTexts;
struct MessageCatalogue;

// The rules of the project data dialog ("Projektdaten") on the design
// state alone, so that they run without widgets: the five project header
// texts, the current position's name and quantity, the pin type, the pin
// grid, the formwork surface, the number of layers, the anchor system and
// "DLX als Torsionsanker". Every choice writes the state at once; the
// dialog shows what ProjectDataControls says.

// Largest pin spacing of the formwork surfaces (cm).
inline constexpr float kSmoothFormworkPinSpacing = 120.0f;
inline constexpr float kStructuredFormworkPinSpacing = 90.0f;
// Both edge distances of the free pin grid (cm).
inline constexpr float kFreePinGridEdgeDistance = 15.0f;
// Longest header text.
inline constexpr int kProjectHeaderMaxLength = 40;
// The name stored for an empty position name.
inline constexpr const char* kDefaultPositionName = "Noname";

// The choices of the dialog, in five groups of which one each is
// selected: the pin type, the pin grid (free or a fixed X/Y raster), the
// formwork surface, the number of layers and the anchor system.
enum class ProjectDataChoice {
    ConnectorPins,
    ClipOnPins,
    ConnectorStirrups,
    FreePinGrid,
    FixedPinGrid,
    SmoothFormwork,
    StructuredFormwork,
    ThreeLayers,
    FourLayers,
    BqWy,
    Krt,
    Dlx,
};
inline constexpr int kProjectDataChoices = 12;

// What the dialog's choices and fields show. A fresh dialog has nothing
// selected, so its first activation runs the rule of every choice it
// selects.
struct ProjectDataControls {
    std::array<bool, kProjectDataChoices> Selected{};  // by ProjectDataChoice
    bool TorsionTicked = false;                        // "DLX als Torsionsanker"

    std::array<bool, kProjectDataChoices> Enabled{};
    bool TorsionEnabled = false;
    bool SpacingEditEnabled = false;  // the raster spacing field

    std::array<QString, 5> HeaderText{};  // ProjectHeader 0 ... 4
    QString PositionNameText;
    QString QuantityText;
    QString PinSpacingText;

    bool IsSelected(ProjectDataChoice choice) const { return Selected[size_t(choice)]; }
    bool IsEnabled(ProjectDataChoice choice) const { return Enabled[size_t(choice)]; }
};

// The pin grid spacing in the display unit, as its field shows it.
QString FormatPinGridSpacing(const PositionInput& input);

// Rebuilds the controls from the state. A choice or the torsion box that
// this switches to a new state runs its rule, as when the user chooses it.
// With four layers a DLX system and the torsion box give way even when
// four layers were selected already (the state came from elsewhere). The
// largest pin spacing follows the formwork surface.
void ActivateProjectData(DesignState& state, ProjectDataControls& controls);

// The user makes a choice: it is selected in its group and its rule runs.
// A choice already selected, one not offered, or DLX with other than three
// layers changes nothing; returns whether the choice was taken.
bool ChooseProjectData(DesignState& state, ProjectDataControls& controls, ProjectDataChoice choice);

// The user ticks or clears "DLX als Torsionsanker". With three layers
// ticked gives DlxTorsionChoice 1 and TorsionAnchorMode 2, cleared 0 and
// 1; with any other number of layers the box is cleared (0 and 1).
void ChooseDlxAsTorsionAnchor(DesignState& state, ProjectDataControls& controls, bool ticked);

// After the concrete settings dialog: lightweight concrete selects
// connector pins, BQ; WY and three layers and clears the torsion box (each
// through its rule where the control changes); either kind then sets
// which choices are offered.
void ApplyConcreteKindChoices(DesignState& state, ProjectDataControls& controls);

// Which choices are offered: lightweight concrete offers neither clip-on
// pins, connector stirrups, four layers, KRT, DLX nor the torsion box; DLX
// and the torsion box need three layers; the spacing field belongs to the
// fixed raster.
void UpdateProjectDataEnabled(const DesignState& state, ProjectDataControls& controls);

// A header field left: the header text (index 0 ... 4), at most 40
// characters, on one line (a pasted line break becomes a space: the
// position file keeps a text on one line, and a save must not fail for it).
void TakeProjectHeader(ProjectInput& project, int index, const QString& text);

// A project text on one line: each run of line breaks becomes one space.
QString ProjectTextOnOneLine(const QString& text);

// The position name field changed. The name becomes PositionName[0] only when it can name a
// position file: at most 25 characters, no forbidden character (those show
// CheckFileName's error box), not ".", ".." or blanks only. An empty text
// stores "Noname".
enum class PositionNameEntry {
    Stored,              // the text is the position's name now
    StoredDefault,       // empty: "Noname" stored
    ForbiddenCharacter,  // error box shown; the stored name stays
    NotUsable,           // no box (the user may still be typing); the stored name stays
};
PositionNameEntry TakePositionName(ProjectInput& project, const QString& text, Prompts& prompts,
                                   const InputTexts& texts);

// OK with the name field as it stands: true when the text is empty or a usable name
// (and then stored); otherwise the error box of the forbidden characters
// or of an unusable name is shown and the stored name stays.
bool ConfirmPositionName(ProjectInput& project, const QString& text, Prompts& prompts, const InputTexts& texts,
                         const MessageCatalogue& messages);

// The quantity field left: a whole number (FilterIntegerInput) becomes the
// quantity, clamped to 1 ... 999; a text without a number keeps the stored
// quantity. Returns the text the field shows.
QString TakePositionQuantity(ProjectInput& project, const QString& text, Prompts& prompts, const InputTexts& texts);

// The spacing field left: a number or formula in the display unit
// (ParseEditInput) above 0 becomes PinGridSpacing in cm and, with the fixed
// raster, both edge distances follow. Anything else keeps the stored
// spacing. Returns the text the field shows.
QString TakePinGridSpacing(PositionInput& input, const QString& text, Prompts& prompts, const InputTexts& texts);

// The edge distances of the fixed raster: cover + mesh overhang + spacing,
// horizontal with the horizontal overhang, vertical with the vertical one.
void PutPinEdgeDistancesOnRaster(PinInput& pins, float concreteCover);
