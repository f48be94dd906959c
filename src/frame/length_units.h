#pragma once

#include <QString>

struct DesignState;

// Display units of lengths. The design state holds every length in cm;
// the unit only changes how a length is typed and shown.
enum LengthUnitCode : int {
    UnitMm = 1,
    UnitCm = 2,
    UnitM = 3,
    UnitInch = 4,
    UnitFoot = 5,
    UnitYard = 6,
};

bool IsValidLengthUnit(int unit);

// How many `to` units one `from` unit is, as the program's 32-bit table
// gives it (so 0.03937 x 25.4 is 0.999998, not 1). 1.0 for an unknown code.
float UnitFactor(int from, int to);

// The family of factors for the current display unit.
float GetMmPerUnit(const DesignState& state);
float GetCmPerUnit(const DesignState& state);
float GetMPerUnit(const DesignState& state);
float GetInchPerUnit(const DesignState& state);
float GetFootPerUnit(const DesignState& state);
float GetYardPerUnit(const DesignState& state);

// Decimals shown for a unit: mm 1, cm 2, m 4, inch 2, foot 3, yard 4.
int UnitDisplayDigits(int unit);

// Switches the display unit: sets UnitChangeFactor (new units per old
// unit), DisplayPrecision, DisplayDigits and LengthUnit. Stored lengths
// stay in cm. An unknown code is refused and changes nothing.
bool ChangeLengthUnit(DesignState& state, int unit);

// Edit fields: a stored length (cm) in the display unit and back.
float ToDisplay(const DesignState& state, float cm);
float FromDisplay(const DesignState& state, float value);

// A stored length as the edit fields show it.
QString FormatLength(const DesignState& state, float cm);

// Index of an anchor size in its selection list, from a size in mm:
// 1..9 for 76, 102, 127, 153, 178, 204, 229, 255, 280; else 0 (51).
int FindSleeveAnchorDiameterIndex(float mm);
// 1..8 for 120, 160, ..., 400; else 0 (80).
int FindFlatAnchorLengthIndex(float mm);
