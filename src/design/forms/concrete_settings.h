#pragma once

#include "model/design_tables.h"
#include "model/position_input.h"
#include "settings/concrete_kind.h"

#include <array>
#include <optional>

// The rules of the concrete, reinforcement and wind settings dialog, on the
// design input alone so that they can be checked without widgets.

// The eight covers of the mesh reinforcement the list offers (cm).
inline constexpr std::array<float, 8> kConcreteCoverPresets = {2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f};

// Bounds of the typed values.
inline constexpr float kLightweightDensityMin = 1801.0f;  // kg/m3
inline constexpr float kLightweightDensityMax = 2000.0f;
inline constexpr float kSiteAltitudeMax = 9999.0f;   // m
inline constexpr float kBuildingHeightMax = 300.0f;  // m

// List position of the cover preset equal to `cover`, -1 when it is none
// of them. Equal within a float's rounding, so a cover read back from a
// file as 3.0000001 still shows "3,0".
int ConcreteCoverPresetIndex(float cover);

// How many terrain categories the wind zone offers: inland only in zone 1,
// also near the coast in zones 2 and 3, also the North Sea islands in zone 4.
int TerrainChoiceCount(int windZone);

// "Leichtbeton" chosen by the user: lightweight defaults (density 2000,
// flat-anchor lengths 12 cm, lightweight conductivities), HJ anchors at
// openings off, then ApplyConcreteKind. `hjSwitchedOff` tells the caller
// to release its HJ toggle.
struct LightweightSwitch {
    ConcreteKindOutcome Kind;
    bool HjSwitchedOff = false;
};
LightweightSwitch SwitchToLightweightConcrete(PositionInput& input);

// "Normalbeton" chosen by the user: normal defaults, then ApplyConcreteKind.
ConcreteKindOutcome SwitchToNormalConcrete(PositionInput& input);

// The typed density (empty: the text was no number, the stored one stays),
// clamped to 1801 ... 2000 kg/m3; the lightweight conductivity defaults
// become 1.35 W/mK; ApplyConcreteKind rescales the moduli.
ConcreteKindOutcome TakeConcreteDensity(PositionInput& input, std::optional<double> typed);

// Class list position 0..4 chosen: ConcreteClassIndex and ConcreteGrade.
void SelectConcreteClass(PositionInput& input, int position);

// Cover and mesh overhangs (axis 0 horizontal, 1 vertical); with the fixed
// pin grid they move the pin edge distances onto the grid.
void SelectConcreteCover(PositionInput& input, float cover);
void TakeMeshOverhang(PositionInput& input, int axis, std::optional<double> typed);

// Wind: source (0 per standard, 1 user-defined), zone 1..4 (terrain back
// to inland), terrain 1..3, site choice 0/1, capped altitude and height.
void SelectWindLoadMode(ConcreteInput& wind, int mode);
void SelectWindZone(ConcreteInput& wind, int zone);
void SelectTerrainCategory(ConcreteInput& wind, int category);
void SelectAltitudeMode(ConcreteInput& wind, int mode);
void TakeVelocityPressure(ConcreteInput& wind, std::optional<double> typed);
void TakeSiteAltitude(ConcreteInput& wind, std::optional<double> typed);
void TakeBuildingHeight(ConcreteInput& wind, std::optional<double> typed);

// "Standard-Einstellungen laden": class 1, dark colour, wind per standard
// in zone 2, inland, site up to 800 m, building height 7 m. Kind, density,
// cover, overhangs and site altitude stay.
void LoadConcreteDefaults(PositionInput& input);

// Per-standard mode: q(z) from zone, terrain and heights. User-defined
// mode keeps the typed value. Returns the value in use.
float RefreshVelocityPressure(ConcreteInput& wind, const ConcreteAndWindTables& tables);
