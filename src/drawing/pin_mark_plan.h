#pragma once

// The marks of the pins as every drawing places them; each output strokes
// them with its own pens and units.

enum class PinMarkKind { Grid, Single, Extra };

// One pin's mark: a grid pin (its Row and Column), a single pin (its
// number in Column) or an extra pin of lightweight concrete. Its place X,
// Y, cm. A doubled grid pin (Two) gets two marks 2 Half apart, the first at
// Left and the squares of its stiffness steps round both; a pin with one
// mark has it at Left = X. Covered: an anchor stands on it.
struct PinMark {
    PinMarkKind Kind = PinMarkKind::Grid;
    int Row = 0;
    int Column = 0;
    float X = 0;
    float Y = 0;
    bool Two = false;
    float Half = 0;
    float Left = 0;
    int Steps = 0;
    bool Covered = false;
};
