#pragma once

#include "model/import_model.h"

struct PositionInput;

// A part of an imported element as the hand-entered panel that stands for
// it in the position file. The import mode lives only for the run, so the
// position file of an imported element holds the panel input; written as
// it stands during the import, that input would be a mixture of the
// element (its length, layers and results) and of the hand-entered panel
// kept for the end of the mode (its heights and openings). This gives the
// input a reopened position designs the same part with.
//
// In the part's own frame (its lower-left extent corner at the origin, as
// the design of the part works): the facing and load-bearing layer are the
// part's extent, with a sloped top where the outline is a quadrilateral
// with vertical sides and a level bottom; every facing opening of the part
// becomes a rectangular opening where it is an upright rectangle, else a
// polygonal one (through both layers where a load-bearing opening lies at
// its centre, else in the facing layer only); the point of the additional
// load moves into the part's frame. An outline of any other shape keeps
// its extent (`ExactOutline` false); openings beyond ten of a kind or a
// polygon of more than 20 corners are left out (`OpeningsLeftOut`).
struct ImportedPartPanel {
    bool ExactOutline = true;
    int OpeningsLeftOut = 0;
};

ImportedPartPanel StoreImportedPartAsPanel(const ImportModel& model, int part, PositionInput& input);
