#pragma once

#include "base/result.h"
#include "cad/exchange_xml_file.h"
#include "model/import_model.h"

#include <QString>

#include <array>

struct PositionInput;

// An element of the 3D exchange XML made ready for the design state: the
// values of the hand-entered panel it replaces, its import model and the
// whole element's weight, built apart from the design state so that a
// refused or failed import leaves the panel as it was.
struct Imported3DElement {
    int ConcreteClassIndex = 1;
    bool ConcreteGradeKnown = true;  // false: class 1 in place of a material index outside 5..9
    QString ConcreteGrade;           // empty: the grade text stays as it is
    float VsThickness = 0;
    float InsulationThickness = 0;
    float TsThickness = 0;
    int PartCount = 0;     // as written; above kImportMaxParts the element is refused and Model is empty
    float ExtraLoadX = 0;  // the point of the additional load: the first part's centroid
    float ExtraLoadY = 0;
    float WholeWeight = 0;  // kN, both layers
    std::array<float, 3> WholeCentroid{};
    ImportModel Model;
};

// Builds the element of the first part: the outlines cleaned up, the
// intersection contours matched to their parts, the extent from the
// overall view, the main insertion point, the insulation between the first
// part and the load-bearing layer, the concrete class from the material
// index (the grade text only for normal concrete) and the whole element's
// weight and centre. Layer or part weights that are not above 0 make the
// file unusable (its centre of gravity would be undefined): an error.
// Above six parts only the count and the interior values are taken.
Expected<Imported3DElement> BuildImported3DElement(const ExchangeXmlFile& file, bool lightweightConcrete,
                                                   const QString& fileName);

// Writes the element's values into the input (thicknesses, concrete, the
// point of the additional load); the import model goes to the derived data
// by the caller.
void ApplyImported3DValues(const Imported3DElement& element, PositionInput& input);

// The position name of an exchange XML: the characters after the path's
// last separator up to its first ".xml" (exact case), made a usable file
// name of at most 25 characters.
QString PositionNameOfExchangeXml(const QString& xmlPath);
