#pragma once

#include <QPointF>
#include <QString>

#include <functional>

class DxfWriter;
struct DesignState;

// The key at the end of the legend: the drawing frames some anchor symbols
// and grid pins where the insulation must be 1 cm thicker; for each kind of
// framed item the drawing holds, a small sample in its frame with the
// insulation note beside it.

// The kind of the last framed anchor symbol drawn; the key shows only that
// one. The numbers are those the drawing has always used for them.
enum class DxfFramedSymbol : int {
    None = 0,
    FlatAnchor = 1,      // WY: a straight anchor line
    PinAnchor = 2,       // DLX: two interlocking open rectangles
    SandwichAnchor = 3,  // KRT
};

// Draws the KRT symbol of the sample: centred at `centre`, long axis along
// y, single (kind 1) or double (kind 2), one frame, bars of length 0, no
// number label. Its entities take the writer's next handles.
using DxfKrtSampleWriter = std::function<void(DxfWriter& writer, QPointF centre, int kind)>;

struct DxfSymbolKeyInput {
    DxfFramedSymbol LastFramed = DxfFramedSymbol::None;
    bool MarkedPinArea = false;    // a grid pin got marked-area squares
    DxfKrtSampleWriter KrtSample;  // empty: the KRT sample is its note alone
    float KrtLength = 0;           // of the KRT sample's body, cm
};

// The insulation note of every sample, with its colon.
QString InsulationNote(int languageFlag);

// Writes the key below the legend cursor `y` (H the legend's base height)
// and returns the cursor after it.
double WriteSymbolKey(DxfWriter& writer, const DesignState& state, const DxfSymbolKeyInput& key, double y,
                      double baseHeight);
