#pragma once

#include "design/facing_weight.h"
#include "design/pin_layout.h"

#include <functional>
#include <optional>

class Prompts;
struct DesignContext;
struct DesignState;

// One design run over the current position, and the core of the
// calculation command around it.

// Whether the design of the selected system found every anchor it needs:
// KRT without KrtError; BQ-WY with the sleeve anchor sized (arrangements 1
// and 2, the flat anchor's flag does not count) or all four flat anchors
// sized (arrangement 3); DLX without DlxDesignFailed. Pins serving as the
// torsion anchor of KRT or BQ-WY (TorsionAnchorMode 2) must be sized too.
bool DesignComplete(const DesignState& state);

// Whether the last run designed the position to its end: no pin-check
// error stopped it (DesignErrorCount), the anchors found room (BackToInput)
// and the design is complete. Only such a position has anchor figures to
// print or output.
bool DesignFinished(const DesignState& state);

// PinMaxDistance := the distance (whole cm) of the farthest active grid pin
// from the reference anchor: the sleeve anchor in the arrangements 1 and
// 2, (x of WY2, y of WY1) in arrangement 3.
void LargestAnchorPinDistance(DesignState& state);

struct DesignRunOptions {
    // The pin article takes the computed pin length (else the preset).
    bool ComputedPinLength = true;
    // The caller has just laid out the pins with this outcome: the layout
    // of a first run is made only where that one had not settled.
    std::optional<PinLayoutOutcome> PinsLaidOut;
    // The caller builds the article numbers after steps of its own that
    // change them (the height step, the pin length); the run leaves them.
    bool ArticlesAfterwards = false;
};

struct DesignRunOutcome {
    bool Complete = false;
    // How often the run sends the user back to geometry input: once for
    // pin-check errors (DesignErrorCount is then 2), once for no room for
    // the anchors (BackToInput).
    int BackToInput = 0;
};

// The run: loads, spacing, pin grid coefficients and pin check, clamping,
// the bearing search, the sandwich, sleeve/flat and pin-anchor designs,
// and on success the leg angles and the article numbers. A first run
// (DesignPass 1, not locked, not a stored position recalculated) lays out
// the pins and anchors anew and designs every system; a complete run sets
// DesignPass 2. A run that starts with DesignErrorCount >= 1 only sets the
// angles and the weight and ends with it at 2: the calculation commands
// clear the count before they lay out the pins. Every run ends with the
// pins settled (SettlePins): their classes, the extra pins and the count.
DesignRunOutcome RunDesignCalculation(DesignState& state, const DesignContext& context, Prompts& prompts,
                                      const DesignRunOptions& options = {});

// Puts back what a first run chooses anew (the anchors' places, loads,
// sizes and types, the pin-anchor diameter) to the values of a new
// session, so that the run reads nothing an earlier position or run left.
void StartFirstDesignRun(DesignState& state);

struct CalculationOptions {
    JointEdges Joints;  // the joint check boxes of the input view
    bool ComputedPinLength = true;
    // Called once the arrangement is settled and the run goes on (the
    // calculation command switches to the result view there).
    std::function<void()> EnteringDesign;
    // The run that opens the anchor-design settings keeps the facing
    // thickness switch, the stock request and the height step for the
    // dialog and leaves the next run a first one.
    bool ForSettings = false;
};

struct CalculationOutcome {
    DesignRunOutcome Run;
    bool Ran = false;  // false: locked position shown as stored, or a failed bearing search
};

// The engineering of the calculation command: outline and weight with the
// joints, thickness classes and the arrangement choice, then (unless the
// position is locked or the last bearing search failed) the pin layout,
// the design run, the anchor height step, the pin length and, for a
// complete design, the article numbers of the final heights. Every way
// out, the locked and the refused ones too, leaves the pins settled
// (SettlePins). The project rows and the U-value follow from the rows
// (storage).
CalculationOutcome CalculatePosition(DesignState& state, const DesignContext& context, Prompts& prompts,
                                     const CalculationOptions& options = {});
