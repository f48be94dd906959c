#pragma once

#include <vector>

// How a dimension chain writes the label of a segment, the same in every
// output: centred between the segment's ticks where it fits there, else at
// the output's smaller size where that fits. A segment at a chain's end
// may move its label past the end instead (each output says where); the
// segments in the middle of a chain cannot, and a label that fits not even
// at the smaller size then moves to the far side of the chain's line when
// its neighbour before it stands on the near side, so that two such
// neighbours do not run into each other.

enum class ChainLabelFit {
    Centred,         // at full size, centred on its segment
    Smaller,         // at the smaller size, centred on its segment
    SmallerFarSide,  // at the smaller size, centred, across the chain's line
};

// Whether a label of `length` (along the chain) fits a segment of
// `segment`: with `slack` to spare between the ticks.
bool ChainLabelFits(double length, double segment, double slack);

// A label's fit on its own: centred where it fits at full size, else
// smaller (where it fits or not).
ChainLabelFit FitChainLabel(double length, double segment, double slack);

// The labels of segments that lie end to end: `lengths` and
// `smallerLengths` of each label at both sizes, `segments` their
// segments' lengths (all in the output's units, in the chain's order).
std::vector<ChainLabelFit> FitRunLabels(const std::vector<double>& lengths, const std::vector<double>& smallerLengths,
                                        const std::vector<double>& segments, double slack);
