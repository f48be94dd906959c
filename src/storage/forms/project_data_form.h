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

// What the dialog's choices show. Radio buttons by their number
// (RadioButton1 ... RadioButton13; there is no RadioButton11, element 0 is
// unused); edits Edit1 ... Edit8 (element 0 unused). A fresh dialog has
// nothing selected, so its first activation runs the rule of every button
// it selects.
struct ProjectDataControls {
    std::array<bool, 14> Selected{};
    bool TorsionTicked = false;  // CheckBox1

    std::array<bool, 14> Enabled{};
    bool TorsionEnabled = false;
    bool SpacingEditEnabled = false;  // Edit8

    std::array<QString, 9> EditText{};
};

// The radio groups: pin type 1-3, pin grid 8-9 (free, fixed X/Y raster),
// formwork surface 4-5 (smooth, structured), layers 6-7 (three, four),
// anchor system 12, 13, 10 (BQ; WY, KRT, DLX).
bool IsProjectDataRadioButton(int button);

// Edit8: the pin grid spacing in the display unit.
QString FormatPinGridSpacing(const PositionInput& input);

// Rebuilds the controls from the state. A radio button or the torsion box
// that this switches to a new state runs its click rule, as when the user
// clicks it. With four layers a DLX system and the torsion box give way
// even when the four-layer button was selected already (the state came
// from elsewhere). The largest pin spacing follows the formwork surface.
void ActivateProjectData(DesignState& state, ProjectDataControls& controls);

// The user clicks a radio button: it is selected in its group and its
// rule runs. A button already selected, a disabled one, or DLX with other
// than three layers changes nothing; returns whether the click was taken.
bool ClickProjectDataRadio(DesignState& state, ProjectDataControls& controls, int button);

// The user ticks or clears "DLX als Torsionsanker". With three layers
// ticked gives DlxTorsionChoice 1 and TorsionAnchorMode 2, cleared 0 and
// 1; with any other number of layers the box is cleared (0 and 1).
void ClickTorsionBox(DesignState& state, ProjectDataControls& controls, bool ticked);

// After the concrete settings dialog: lightweight concrete selects
// connector pins, BQ; WY and three layers and clears the torsion box (each
// through its rule where the control changes); either kind then sets
// which choices are offered.
void ApplyConcreteKindChoices(DesignState& state, ProjectDataControls& controls);

// Which choices are offered: lightweight concrete offers neither clip-on
// pins, connector stirrups, four layers, KRT, DLX nor the torsion box; DLX
// and the torsion box need three layers; Edit8 belongs to the fixed raster.
void UpdateProjectDataEnabled(const DesignState& state, ProjectDataControls& controls);

// Edit1 ... Edit5 left: the header text (index 0 ... 4), at most 40
// characters.
void TakeProjectHeader(ProjectInput& project, int index, const QString& text);

// Edit6 changed. The name becomes PositionName[0] only when it can name a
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

// OK with Edit6 as it stands: true when the text is empty or a usable name
// (and then stored); otherwise the error box of the forbidden characters
// or of an unusable name is shown and the stored name stays.
bool ConfirmPositionName(ProjectInput& project, const QString& text, Prompts& prompts, const InputTexts& texts,
                         const MessageCatalogue& messages);

// Edit7 left: a whole number (FilterIntegerInput) becomes the quantity,
// clamped to 1 ... 999; a text without a number keeps the stored quantity.
// Returns the text Edit7 shows.
QString TakePositionQuantity(ProjectInput& project, const QString& text, Prompts& prompts, const InputTexts& texts);

// Edit8 left: a number or formula in the display unit (ParseEditInput)
// above 0 becomes PinGridSpacing in cm and, with the fixed raster, both
// edge distances follow. Anything else keeps the stored spacing. Returns
// the text Edit8 shows.
QString TakePinGridSpacing(PositionInput& input, const QString& text, Prompts& prompts, const InputTexts& texts);

// The edge distances of the fixed raster: cover + mesh overhang + spacing,
// horizontal with the horizontal overhang, vertical with the vertical one.
void PutPinEdgeDistancesOnRaster(PinInput& pins, float concreteCover);
