#pragma once

class DxfWriter;
struct DesignState;

// The first group of every drawing: the facing layer's openings and outline
// (magenta), the load-bearing layer's outline and openings (red) and the
// strengthenings (yellow), one LINE per drawn segment, as the panel
// geometry prepared them.
void WriteDxfPanelOutline(DxfWriter& writer, const DesignState& state);
