#pragma once

class Page1Text;
class ReportToolkit;
struct DesignState;
struct DesignContext;

// Below the anchor blocks of page 1: the pins with their count and the
// additional reinforcement of the KRT or BQ-WY system, from `y`. Nothing
// is written without active pins.
int WritePinsAndReinforcement(Page1Text& page, const DesignState& state, const DesignContext& context, int y);

// The page footer of page 1 with the three U-values above it (none for an
// imported panel) and, when the toolkit's page head has frame lines, the
// rule over them.
void WriteFooterAndUValues(Page1Text& page, ReportToolkit& toolkit, const DesignState& state);
