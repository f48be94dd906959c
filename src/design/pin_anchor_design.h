#pragma once

#include "model/design_tables.h"

#include <QString>

#include <optional>

class Prompts;
struct DesignResults;
struct DesignState;
struct MessageCatalogue;

// Pin anchors (DLX): inclined pins of 4, 5 or 6 mm that carry the facing
// layer in the DLX system, or serve as the torsion anchor of the KRT and
// BQ-WY systems. The design takes the smallest diameter whose resistance
// N_Rd (DlxNRdTable at the insulation class raised by the largest spacing
// step, the diameter and the facing class) carries the design normal force
// of the pin check plus the anchor load, derives the pin length and the
// designation, and the interaction of every bearing point in use.
//
// Bearing points 1..4 take the normal force of slots 1..4 (first row of
// FlatAnchorResults), the anchor loads WY1, WY, WY2 and WY3, and the
// spacing steps WY1, WY, WY2, WY3 (DlxSlotSpacingStep 1, 0, 2, 3). All four
// are in use in the DLX system; with the pins as torsion anchor
// (TorsionAnchorMode 2) point 3, and in the BQ-WY system point 2 too.

// The interaction a bearing point shows when the table holds no resistance
// above 0 for it: far over 1, so that it never reads as passing.
inline constexpr float kInadmissibleInteraction = 999.0f;

// The pins of a pin anchor cross the insulation at 45 degrees; seen from
// the front their length shows shortened by cos 45 deg. The panel view, the
// report drawing and the DXF symbol all draw the pins with this factor.
inline constexpr float kDlxProjectionFactor = 0.70711f;

// Designs the pin anchors of the position, in two passes with the pin check
// run before each and after the last. Writes DlxFits (1 for each diameter
// index that carries the load), DlxDiameterIndex, DlxDiameter (raised to
// DlxDiameterPreset when that diameter carries the load too),
// TorsionAnchorMode (2 when DlxTorsionChoice is 1), the facing embedment
// (DlxEmbedment[0] := 6 cm), DlxLength (mm; a longer DlxLengthPreset wins),
// the designation (DlxTexts[2]) and DlxInteraction[1..4] (0 for points not
// in use), and DlxDesignFailed 0.
//
// A diameter carries the load only where the table holds a resistance above
// 0 at the governing row and at the row of every bearing point in use; a
// spacing step that names no admissible class (above 4) gives no row.
//
// The design fails (DlxDesignFailed 1, designation and interactions
// cleared, DlxLength kept) when no diameter carries the load, when the
// needed pin length exceeds what a pin can have (the longest stocked length
// and a longer preset), or when the insulation is thicker than
// MaxInsulationDlx; the last shows an error box when the pins are in use
// (the DLX system, or TorsionAnchorMode 2). On failure, TorsionAnchorMode
// := 1 when DlxTorsionChoice is 1, and the DLX system falls back to BQ-WY
// (insulation up to MaxInsulationBqWy) or else to KRT.
void DesignPinAnchors(DesignState& state, const DesignTables& tables, const MessageCatalogue& messages,
                      Prompts& prompts);

// normal / N_Rd + load / N_Rd; kInadmissibleInteraction when there is no
// resistance or it is not above 0.
float PinAnchorInteraction(float normalForce, float anchorLoad, std::optional<float> resistance);

// The anchor load (kN) of bearing point 1..4: WY1, WY, WY2, WY3.
float PinAnchorPointLoad(const DesignResults& r, int point);
// The spacing step of bearing point 1..4 (DlxSlotSpacingStep 1, 0, 2, 3);
// 0 for another point.
int PinAnchorPointStep(const DesignResults& r, int point);
// N_Rd (kN) at the insulation class raised by `step`; empty where the step
// names no admissible class, the table holds no row, or the value is not
// above 0.
std::optional<float> PinAnchorResistance(const ConcreteTableSet& set, const DesignResults& r, int step,
                                         int diameterIndex);

// "ZR-0" + diameter (mm) + "-" + length (mm) + "-A4", both rounded to whole
// numbers: a 6 mm pin of 230 mm reads "ZR-06-230-A4". The length takes
// three digits, more when it needs them.
QString PinAnchorDesignation(float diameterMm, float lengthMm);
