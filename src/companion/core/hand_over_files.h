#pragma once

// The hand-over files for the CAD macro that runs after the companion:
// "ImpDatei1.vor" (what to place) and "ImpDatei2.vor" (reinforcement).

#include "companion/core/companion_options.h"
#include "companion/core/exchange_drawing.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace brelt {

struct PlacementHandOver {
    int importDone = 0;
    QString drawingFileName;
    int penChange = 0;
    int language = 1;
    int designationCount = 0;
    // Rows 1..6 (element 0 unused): the designations each serves and the
    // text of its EBT edit.
    std::array<QString, 7> served;
    std::array<QString, 7> ebtTexts;
    // Per designation 1..10: its number in the drawing, for a designation
    // no row serves (blank: "P0").
    std::array<QString, kMaxDesignations + 1> fileEbtNumbers;
};

QByteArray FormatPlacementFile(const PlacementHandOver& handOver);    // ImpDatei1.vor
QByteArray FormatReinforcementFile(const CompanionOptions& options);  // ImpDatei2.vor

// Writes both into the folder, each replaced atomically. Returns the names
// of the files that could not be written (empty when all went well).
QStringList WriteHandOverFiles(const QString& folder, const PlacementHandOver& handOver,
                               const CompanionOptions& options);

}  // namespace brelt
