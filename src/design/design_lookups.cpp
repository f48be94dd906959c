#include "design/design_lookups.h"

#include "frame/design_state.h"
#include "settings/krt_tables.h"

float GetLargestAnchorLoad(const DesignState& s)
{
    float largest = s.SleeveAnchorShare;
    for (float load : {s.FlatAnchorShare[0], s.FlatAnchorShare[1], s.FlatAnchorShare[2], s.FlatAnchor3Share}) {
        if (load > largest)
            largest = load;
    }
    return largest;
}

bool SelectSandwichAnchorDimensions(DesignState& state, int type)
{
    const auto record = LookUpKrtGeometry(state, type, state.KrtHeightIndex);
    if (!record)
        return false;
    state.KrtSize = {record->HalfLength, record->HalfWidth};
    return true;
}

float MinOfFour(float a, float b, float c, float d)
{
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
    float largest = d;
    if (c > largest)
        largest = c;
    if (b > largest)
        largest = b;
    if (a > largest)
        largest = a;
    return largest;
}
