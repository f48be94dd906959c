/*
 * Reads single values out of results and tables for the design steps, changing no state itself.
 */
#include "design/design_lookups.h"

#include "settings/krt_tables.h"

float GetLargestAnchorLoad(const AnchorResults& s, ArrangementCode arrangement)
{
    // No anchor stands at WY's mirror point beside a sleeve anchor.
    const float mirror = arrangement == ArrangementCode::WyWy ? s.FlatAnchorShare[1] : 0.0f;
    // Only WY1 is filtered by arrangement; a load left in any other unused slot would still count.
    float largest = s.SleeveAnchorShare;
    for (float load : {s.FlatAnchorShare[0], mirror, s.FlatAnchorShare[2], s.FlatAnchor3Share}) {
        if (load > largest)
            largest = load;
    }
    return largest;
}

std::optional<std::array<float, 2>> SelectSandwichAnchorDimensions(const KrtTables& tables, int type, int heightIndex)
{
    const auto record = LookUpKrtGeometry(tables, type, heightIndex);
    // TakeSandwichAnchor keeps the earlier KrtSize when this comes back empty.
    if (!record)
        return std::nullopt;
    return std::array<float, 2>{record->HalfLength, record->HalfWidth};
}

float MinOfFour(float a, float b, float c, float d)
{
    // A NaN in d stays to the end, as comparisons with it are false; one in a, b or c is passed
    // over.
    float least = d;
    if (c < least)
        least = c;
    if (b < least)
        least = b;
    if (a < least)
        least = a;
    return least;
}

float MaxOfFour(float a, float b, float c, float d)
{
    // For 2, 7, 5, 1 this runs 1, 5, 7 and stays at 7.
    float largest = d;
    if (c > largest)
        largest = c;
    if (b > largest)
        largest = b;
    if (a > largest)
        largest = a;
    return largest;
}
