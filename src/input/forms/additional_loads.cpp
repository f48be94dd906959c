/*
 * Each function clamps the count it is given to 0..2 before deciding anything, so a stored count
 * can be passed in unchecked.
 */
#include "input/forms/additional_loads.h"

#include <algorithm>

int ValidLoadPointCount(int count)
{
    return std::clamp(count, 0, 2);
}

AdditionalLoadsLook AdditionalLoadsLookFor(int count)
{
    const int n = ValidLoadPointCount(count);
    AdditionalLoadsLook look;
    look.FirstChecked = n >= 1;
    look.SecondChecked = n == 2;
    look.FirstEnabled = n != 2;
    look.SecondEnabled = n != 0;
    look.FirstRowVisible = n >= 1;
    look.SecondRowVisible = n == 2;
    return look;
}

int CountAfterFirstPointClick(int count)
{
    switch (ValidLoadPointCount(count)) {
    case 0: return 1;
    case 1: return 0;
    default: return 1;
    }
}

int CountAfterSecondPointClick(int count)
{
    // From 0 this gives 2, though the look disables the second box at 0.
    return ValidLoadPointCount(count) == 2 ? 1 : 2;
}
