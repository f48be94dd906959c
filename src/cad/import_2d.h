#pragma once

#include "cad/exchange_2d_file.h"
#include "model/import_model.h"

#include <QString>

struct PositionInput;

// An element of a 2D exchange file made ready for the design state: the
// values of the hand-entered panel it replaces and its import model, built
// apart from the design state so that a refused or failed import leaves
// the panel as it was.
struct Imported2DElement {
    QString PositionName;   // the file's name, made a usable file name of at most 25 characters
    QString ConcreteGrade;  // as written
    int ConcreteClassIndex = 1;
    bool ConcreteGradeKnown = true;  // false: class 1 in place of an unknown grade
    float ConcreteCover = 0;
    float VsThickness = 0;
    float InsulationThickness = 0;
    float TsThickness = 0;
    int PartCount = 0;  // as written; above kImportMaxParts the element is refused and Model is empty
    ImportModel Model;
};

// Builds the element: the outlines (cleaned up), the element extent over
// the outline points, openings and strengthenings handed to their layers,
// everything moved so that the extent starts at 0, the overlap regions
// with their opening lists and the main insertion point. The weight is
// left to the caller (it needs the concrete kind of the state).
Imported2DElement BuildImported2DElement(const Exchange2DFile& file);

// Writes the element's values into the input; the import model goes to the
// derived data by the caller.
void ApplyImported2DValues(const Imported2DElement& element, PositionInput& input);
