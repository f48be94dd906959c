#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;

// The sleeve anchor (BQ) of a BQ-WY position: chosen anchor, embedment,
// loads and the three checks with the utilisations the design run stored,
// written at the toolkit's cursor; every line tests for a page break.
void WriteSleeveAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);
