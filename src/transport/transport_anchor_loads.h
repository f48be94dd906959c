#pragma once

#include "model/transport_anchors.h"

// The hook height that gives the strand angle (degrees) over anchors
// `spread` cm apart; 0 for an angle of 0.
float HookHeightForAngle(float spread, float angle);
// The strand angle (degrees) that a hook height gives; 0 for a height of 0.
double AngleForHookHeight(float spread, float hookHeight);

// Strand lengths and angles, the ten anchor loads and the design load of
// the two anchors, from the element's weight G (kN), its centre-of-gravity
// x, the anchor positions and the load cases; `facingArea` (m2) carries
// the formwork adhesion. Re-derives both hook heights from their strand
// angles.
void ComputeTransportAnchorLoads(TransportAnchorSettings& anchors, TransportAnchorResults& results, float weight,
                                 float xc, float facingArea);
