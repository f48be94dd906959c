#pragma once

#include "model/codes.h"

#include <QString>

struct UnitSettings;

// Display units of lengths. The design state holds every length in cm;
// the unit only changes how a length is typed and shown.

bool IsValidLengthUnit(int unit);

// How many `to` units one `from` unit is, as the program's 32-bit table
// gives it (so 0.03937 x 25.4 is 0.999998, not 1).
float UnitFactor(LengthUnitCode from, LengthUnitCode to);

// The family of factors for a display unit.
float GetMmPerUnit(LengthUnitCode unit);
float GetCmPerUnit(LengthUnitCode unit);

// The text of a display unit, the same in both languages: "mm", "cm", "m",
// "Zoll", "Fuß", "Yard"; a code that is no unit counts as cm.
QString LengthUnitName(LengthUnitCode unit);

// Decimals shown for a unit: mm 1, cm 2, m 4, inch 2, foot 3, yard 4.
int UnitDisplayDigits(LengthUnitCode unit);

// Switches the display unit: sets UnitChangeFactor (new units per old
// unit), DisplayPrecision, DisplayDigits and LengthUnit. Stored lengths
// stay in cm. A code that is no unit is refused and changes nothing.
bool ChangeLengthUnit(UnitSettings& units, int unit);

// Edit fields: a stored length (cm) in the display unit and back.
float ToDisplay(const UnitSettings& units, float cm);
float FromDisplay(const UnitSettings& units, float value);

// A stored length as the edit fields show it.
QString FormatLength(const UnitSettings& units, float cm);

// Index of an anchor size in its selection list, from a size in mm:
// 1..9 for 76, 102, 127, 153, 178, 204, 229, 255, 280; else 0 (51).
int FindSleeveAnchorDiameterIndex(float mm);
// 1..8 for 120, 160, ..., 400; else 0 (80).
int FindFlatAnchorLengthIndex(float mm);
