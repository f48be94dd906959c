#pragma once

#include "model/derived_data.h"
#include "model/design_results.h"
#include "model/position_input.h"
#include "model/view_state.h"

// The whole state of the current position, grouped by lifetime:
//   Input    what the user entered: saved with the position and undone
//   Results  what the design run found: saved with the position
//   Derived  what the passes rebuild from the input: never saved
//   View     pixels, UI flags and the settings of the session: never saved
//            with a position
// A routine takes the narrowest group (or part of a group) it needs; only
// the pass drivers take the whole state. Every named field is declared
// once in the field registry (field_registry.h) with its default and what
// a new position does to it; construction and the resets below are driven
// by it. Lengths are held in cm whatever the display unit.
struct DesignState {
    PositionInput Input;
    DesignResults Results;
    DerivedData Derived;
    ViewState View;

    // Every field at its default, as the program starts: a copy of one
    // state given the registry's construction defaults once.
    DesignState();

private:
    struct NoDefaults {};
    explicit DesignState(NoDefaults) {}
    friend const DesignState& ConstructionDefaults();
};

// The values of a new position: every field the registry marks as reset
// for a new position. Keeps the settings that only construction sets:
// layer thicknesses, position name, unit, paths and the like.
void ResetDesignDefaults(DesignState& state);

// Colours of the layers, openings and anchors, and the edit hints.
void ResetDisplayDefaults(DesignState& state);
