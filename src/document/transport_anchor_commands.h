#pragma once

#include "geometry/point.h"
#include "transport/transport_anchor_step.h"

class PositionDocument;
class Prompts;
struct DesignContext;
enum class MoveKey;

// The commands of the transport-anchor mode on the input sketch: the mode
// itself, the step every redraw runs, picking an anchor with the mouse, the
// arrow moves and the switches of the anchors' popup. Each changes the
// position through the document.

// The "TA" button: the mode toggles and the next drawing places both
// anchors anew; the selection ends. Nothing while the input is locked.
// Returns whether the mode is on.
bool ToggleTransportAnchorMode(PositionDocument& document);

// The step of a redraw in transport-anchor mode: placement, loads,
// load-class check, type name, article and the symbols' hit box, in one
// transaction. Outside the mode nothing runs. A design load above the
// largest class is told through `prompts` each time.
TransportAnchorOutcome RunTransportAnchorStep(PositionDocument& document, const DesignContext& context,
                                              Prompts& prompts);

// A click on the sketch at pixel `click`: no anchor, the left (1) or the
// right anchor (2) is selected and drawn in the selection colour. Returns
// the selection.
int SelectTransportAnchorAt(PositionDocument& document, Point2F click);
// Esc, the popup switches and the return from the anchors' dialogs: no
// anchor selected, the pen back to black.
void EndTransportAnchorSelection(PositionDocument& document);

// An arrow-key step of the selected anchor by the step width; false when
// nothing moved (no anchor selected, up or down, or a step beyond its
// limit).
bool StepSelectedTransportAnchor(PositionDocument& document, MoveKey key);

// The popup's switches; each returns the new state (true = on).
bool ToggleTransportAnchorRebar(PositionDocument& document);
bool ToggleTransportAnchorDimensions(PositionDocument& document);
// Switching the linking on mirrors the other anchor about the centre of
// gravity x, from the selected one.
bool ToggleTransportAnchorLinking(PositionDocument& document);
// Switching the edge check off tells `prompts` that edge distances may now
// be undercut.
bool ToggleTransportAnchorEdgeCheck(PositionDocument& document, const DesignContext& context, Prompts& prompts);
