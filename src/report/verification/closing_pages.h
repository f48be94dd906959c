#pragma once

class ReportToolkit;
struct DesignState;
struct DesignContext;

// The closing page of the long and full forms, on the page the driver
// started for it: the two reinforcement sketches, then the minimum and
// additional reinforcement of the position, the notes, the wind assumptions
// and the regulations. A line that would run into the footer goes on a new
// page.
void WriteReinforcementPictures(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);
void WriteClosingPages(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context);
