/*
 * Sorts chain labels by comparing their lengths with their segments. A lone label is judged only
 * against its own segment, while a run is walked once in order, because the side of a too long
 * label depends on the one before it.
 */
#include "drawing/chain_labels.h"

#include <algorithm>

bool ChainLabelFits(double length, double segment, double slack)
{
    return length + slack < segment;
}

ChainLabelFit FitChainLabel(double length, double segment, double slack)
{
    return ChainLabelFits(length, segment, slack) ? ChainLabelFit::Centred : ChainLabelFit::Smaller;
}

std::vector<ChainLabelFit> FitRunLabels(const std::vector<double>& lengths, const std::vector<double>& smallerLengths,
                                        const std::vector<double>& segments, double slack)
{
    const size_t n = std::min({lengths.size(), smallerLengths.size(), segments.size()});
    std::vector<ChainLabelFit> fits;
    bool nearBefore = false;  // the label before fits not even smaller and stands on the near side
    for (size_t i = 0; i < n; ++i) {
        ChainLabelFit fit = FitChainLabel(lengths[i], segments[i], slack);
        const bool tooLong = fit == ChainLabelFit::Smaller && !ChainLabelFits(smallerLengths[i], segments[i], slack);
        // Three too long labels in a row give Smaller, SmallerFarSide, Smaller: the far one clears
        // the flag.
        if (tooLong && nearBefore) {
            fit = ChainLabelFit::SmallerFarSide;
            nearBefore = false;
        } else {
            nearBefore = tooLong;
        }
        fits.push_back(fit);
    }
    return fits;
}
