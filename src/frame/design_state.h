#pragma once

#include "cad/cad_fields.h"
#include "catalogue/catalogue_fields.h"
#include "design/design_fields.h"
#include "design/weight_fields.h"
#include "frame/frame_fields.h"
#include "input/input_fields.h"
#include "input/opening_fields.h"
#include "settings/table_fields.h"
#include "texts/text_fields.h"
#include "transport/transport_fields.h"
#include "view3d/view3d_fields.h"

#include <QString>

// The whole design state of the current position. Each subsystem owns one
// field group; the groups are merged so that fields read flat
// (state.PanelLength). Lengths are held in cm whatever the display unit.
struct DesignState : FrameFields,
                     TextFields,
                     TableFields,
                     InputFields,
                     OpeningFields,
                     DesignFields,
                     WeightFields,
                     CatalogueFields,
                     CadFields,
                     TransportFields,
                     View3DFields {
    // Construction defaults, then ResetDesignDefaults and
    // ResetDisplayDefaults, then the cm display unit.
    DesignState();
};

// The values of a new position. Keeps the settings that only construction
// sets: layer thicknesses, position name, unit, paths and the like.
void ResetDesignDefaults(DesignState& state);

// Colours of the layers, openings and anchors, and the edit hints.
void ResetDisplayDefaults(DesignState& state);

// The text of the additional-load field: "F=" + F with one decimal + " kN".
QString ExtraLoadText(const DesignState& state);

inline constexpr const char* kProgramVersionText = "3.31.06";
inline constexpr const char* kProgramReleaseText = "09.2020";
inline constexpr int kProgramVersionNumber = 33106;
