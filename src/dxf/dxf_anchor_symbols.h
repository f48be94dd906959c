#pragma once

class DxfWriter;
struct DesignState;
struct DesignTables;

// The anchor symbols of a complete design, one or two per anchor with its
// running number, in the order and with the numbers of the active system:
// KRT slots 1, 2, 3 (numbers 1 to 3 even where the layout has no such
// slot), slot 4, the added anchor; BQ-WY the sleeve anchor or WY group of
// slot 1, slot 2 (a DLX symbol where pins take the torsion), slots 3 and
// 4 with flat anchors only, an added WY; DLX slots 1 to 4.
struct DxfAnchorSymbols {
    // Which symbol kind drew the last nested frames, for the legend's
    // symbol key: 0 none, 1 WY, 2 DLX, 3 KRT.
    int FramesKind = 0;
    int LastNumber = 0;
};
DxfAnchorSymbols WriteDxfAnchorSymbols(DxfWriter& writer, const DesignState& state, const DesignTables& tables);
