#pragma once

#include "base/result.h"
#include "model/import_model.h"

#include <QString>

#include <array>

// The CAD program's 3D exchange XML of one sandwich element: the facing
// parts (the file's interior layer), the load-bearing layer (its exterior
// layer), the intersection contours and the overall view. Lengths in cm,
// coordinates as written; numbers are attribute texts with "." as decimal
// mark. The reader only takes the file apart; BuildImported3DElement
// (cad/import_3d.h) cleans the outlines up and derives the element's values.

struct ExchangeXmlLayer {
    float Thickness = 0;
    float Weight = 0;                 // exchange unit: ten times it is kN
    std::array<float, 3> Centroid{};  // x, y, z
};

struct ExchangeXmlFile {
    float MaterialIndex = 0;
    ExchangeXmlLayer Interior;
    ExchangeXmlLayer Exterior;
    // The parts as written. Above kImportMaxParts nothing beyond the
    // interior layer's own values is read and Model holds no outlines.
    int PartCount = 0;
    // Outlines, openings, strengthenings, intersections and the overall
    // view as read (lists cut to the room of the model). The load-bearing
    // layer's outline is its first exterior contour; its underside the
    // last contour's.
    ImportModel Model;
};

// Reads the file's bytes; `file` names it in errors. Not well-formed XML,
// a missing element or attribute, a list without entries where the file
// must have some, a "Points" list without points or a value that is no
// number is an error naming the line.
Expected<ExchangeXmlFile> ParseExchangeXml(const QByteArray& bytes, const QString& file);

// Reads the file (at most a few MB).
Expected<ExchangeXmlFile> ReadExchangeXmlFile(const QString& path);

// Why an exchange XML file is refused before it is parsed (a document type
// of its own, or a long run before the root element); empty when it is not.
QString ExchangeXmlPrologFault(const QByteArray& bytes);

// A number of the file: "." is the decimal mark whatever the locale (a ","
// is taken as one too); false for anything else, or for a value that is
// not finite.
bool ParseExchangeNumber(const QString& text, float& value);
