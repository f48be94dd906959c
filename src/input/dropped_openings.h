#pragma once

#include <QString>

#include <vector>

struct MessageCatalogue;

// An opening that the geometry pass took out of its list because, after a
// change of the panel or of the opening, it lies in neither layer: its kind
// and its number as it was before the pass.
struct DroppedOpening {
    enum class Kind { Rectangular = 1, Round = 2, Polygonal = 3 };
    Kind kind = Kind::Rectangular;
    int number = 0;

    bool operator==(const DroppedOpening&) const = default;
};
using DroppedOpenings = std::vector<DroppedOpening>;

// The note that names what was taken out ("1. rechteckige Öffnung",
// "first rectangular opening") and how to get it back. Empty for none.
QString DroppedOpeningsText(const DroppedOpenings& dropped, const MessageCatalogue& messages, int languageFlag);
