#pragma once

#include "cad/exchange_2d_file.h"
#include "model/import_model.h"

// The openings and strengthenings of a 2D exchange file handed to the
// layers they lie in, the element moved to the origin and the opening
// lists the pin layout of each overlap region has to keep free.

// Openings of kind 0 and 1 go to every facing part that holds one of their
// points (kind 1 keeps its own thickness, kind 0 takes the part's); kinds 0
// and 2 to the load-bearing layer when it holds one of their points
// (kind 2 keeps its thickness and bottom, kind 0 takes `tsThickness` and the
// layer's bottom). Strengthenings below kind 2 go to the parts that hold
// one of their points, every other one to the load-bearing layer.
void AssignContours2D(ImportModel& model, const Exchange2DFile& file, float tsThickness);

// Moves every coordinate of the parts, the load-bearing layer, their
// openings and strengthenings and the extent by (dx, dy); the insertion
// point, the overlap regions and the overall-view lines stay.
void TranslateImportModel(ImportModel& model, float dx, float dy);

// The opening list of each overlap region d: the facing openings of part d,
// then the load-bearing openings inside part d that share no point with a
// facing opening or outline (each once, at most kImportMaxPartItems in all).
void BuildPartOpeningLists(ImportModel& model);
