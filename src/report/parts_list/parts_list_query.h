#pragma once

#include "base/result.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the parts lists read from a project file. Both reads run in one
// read-only transaction on the project file itself (no copy of it is made),
// after the file has been checked to be a project table. Names, article
// numbers and designations reach SQLite only as bound parameters. Rows that
// only mark a position kept without design are passed by.

// One line of the parts list: a part and its pieces over all positions
// taken (count of the part per panel times the pieces of the position).
struct PartsSum {
    QString Designation;  // Bezeichnung
    QString Article;      // ArtikelBez
    QString PartNumber;   // BearbNum
    qint64 Pieces = 0;

    bool operator==(const PartsSum&) const = default;
};

// The parts of the project summed by article number and embedded-part
// number, each with its designation in the list's language (1 German, else
// English: positions saved in either language are one line), in ascending
// order of designation, article and part number. With `positions` only the
// rows of those positions (exact names; none: no row), else every row of
// the project.
Expected<std::vector<PartsSum>> ReadPartsSums(const QString& projectFile, const std::optional<QStringList>& positions,
                                              int language);

// The search modes of the filtered parts list.
enum class PartsFilterMode {
    Article,             // ArtikelBez equals the value
    FlatAnchors,         // "Flachanker" / "Flat Anchor"
    SleeveAnchors,       // "Manschettenanker" / "Sleeve Anchor"
    Pins,                // the value, a pin kind, in either language
    KrtAnchors,          // designations beginning with "KRT"
    AddedReinforcement,  // designations beginning with "Zul" or "Add"
};

struct PartsFilter {
    PartsFilterMode Mode = PartsFilterMode::Article;
    QString Value;  // the article number or the pin kind
};

// One row of the filtered parts list.
struct FilteredPart {
    QString Position;  // EBTposition
    int Quantity = 0;  // Posanzahl
    QString Article;
    int Count = 0;  // Artanzahl
    QString Designation;
    QString PartNumber;

    bool operator==(const FilteredPart&) const = default;
};

// The rows that match the filter, in the order of the project table. Rows
// saved in either language match.
Expected<std::vector<FilteredPart>> ReadFilteredParts(const QString& projectFile, const PartsFilter& filter);
