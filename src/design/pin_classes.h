#pragma once

#include "geometry/point.h"
#include "model/design_results.h"

struct DesignState;

// The distance classes of the pins from the reference anchor. The classes
// feed back into the design (the pin design reads a pin's class as its
// stiffness reduction) and into the results the CAD program takes; the
// panel view draws them as marks.

// The spacing rows hold e_max without a strip and for strips of 1..6 cm;
// a class never exceeds the last column, whatever a file says.
inline constexpr int kLastSpacingColumn = 6;

// The grid rows and columns and the single pins in use, held to the sizes
// of their lists whatever a file says.
int PinGridRows(const DesignState& state);
int PinGridColumns(const DesignState& state);
int SinglePinsInUse(const DesignState& state);
// A grid position with two pins, active or covered by an anchor.
bool IsDoubledPin(int pinState);

// The anchor the pins are measured from: the sleeve anchor in the
// arrangements with one, else x of WY2 and y of WY1.
Point2F PinReferencePoint(const DesignState& state);

// Classifies every grid and single pin by its distance d from the reference
// point against the admissible pin spacings (compression and tension rows of
// PinMaxSpacing, strip width InsulationStripWidth) and writes the class into
// StiffnessSteps; pins within the governing compression e_max get 0. The
// zone class is found by a walk over the spacing columns and carries over
// from one pin to the next when the walk finds none, as the drawing always
// did. Also writes PinMaxDistance (whole cm, active grid pins only),
// PinLabelValues and PinDrawFlags. Classifying twice gives the same.
void ClassifyPins(DesignState& state);

// The same classes worked out from the state as it is, which stays as it
// is: the values ClassifyPins writes (grid and single pins outside the
// rows, columns and singles in use keep their held class).
struct PinClasses {
    int MaxDistance = 0;
    std::array<int, 2> DrawFlags{};
    std::array<float, 2> LabelValues{};
    PinTable<int> Grid{};
    std::array<int, kMaxSinglePins + 1> Singles{};
};
PinClasses ClassifiedPins(const DesignState& state);
