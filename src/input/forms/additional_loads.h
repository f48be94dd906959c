#pragma once

// The additional-loads dialog declares up to two load points on the facing
// layer. Their values are informative only: the design never reads them
// (the additional load it uses is the single load F of the input view), so
// the dialog says so in its own text. Only the number of active points is
// kept in the design state.

// What the dialog shows for a number of active load points.
struct AdditionalLoadsLook {
    bool FirstChecked = false;
    bool SecondChecked = false;
    // A box that would contradict the other one cannot be clicked: the
    // first one is fixed while the second point is on, the second one is
    // off limits until a first point exists.
    bool FirstEnabled = true;
    bool SecondEnabled = false;
    bool FirstRowVisible = false;
    bool SecondRowVisible = false;
};

// Counts other than 0, 1 and 2 (an old or edited file) count as the
// nearest valid one.
int ValidLoadPointCount(int count);

// Both boxes' states follow from the count alone, so a count reset
// elsewhere never leaves a box disabled for nothing.
AdditionalLoadsLook AdditionalLoadsLookFor(int count);

// The count after a click on "1. Punkt" / "2. Punkt".
int CountAfterFirstPointClick(int count);
int CountAfterSecondPointClick(int count);
