#pragma once

#include <optional>

class ReportToolkit;
struct DesignState;
struct DesignContext;

// The sleeve anchor (BQ) of a BQ-WY position: chosen anchor, embedment,
// loads and the three checks with the utilisations the design run stored,
// written at the toolkit's cursor; every line tests for a page break.
void WriteSleeveAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);

// How far (report units) the exponent "1,25" of the steel-check value line
// moves right of its place so that it follows the value text: -10 for a
// two-digit N_Rd,s (or none), +10 for each of |N_Ed,D|, M_Rd,s and M_Ed,s
// from 10 up. Tested on the unrounded values.
int SleeveExponentShift(std::optional<float> nRdS, float nEdD, std::optional<float> mRdS, float mEdS);
