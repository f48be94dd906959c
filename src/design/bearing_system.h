#pragma once

#include "design/anchor_placement.h"
#include "model/design_tables.h"

#include <optional>

class Prompts;
struct DesignState;
struct MessageCatalogue;

// The classes that index the design tables, the choice of the load-bearing
// arrangement of the sleeve/flat anchor system, and the search for an
// arrangement (and system) whose anchors carry the facing layer.

// DesignClasses from the thicknesses: insulation class trunc(t + 0.01);
// facing class from the facing layer (7 cm and less give 1; KRT and DLX up
// to 12 cm = 6; BQ-WY 1..3 below 10 cm, 4 from 10 cm); sheet class of the
// flat anchors from FlatAnchorThickness (1.5, 2, 3 mm give 1, 2, 3). Sets
// the load limits of the sleeve and flat anchor arrangements, and chooses
// the arrangement when the position allows it (AllowBearingChange, not
// locked).
void ComputeThicknessClasses(DesignState& state);

// AnchorArrangement (and the system in lightweight concrete) from the size
// of the facing layer, the insulation and the concrete.
void ChooseBearingSystem(DesignState& state);

// The sizings the search tries, so that tests can give their own.
class BearingSizers {
public:
    virtual ~BearingSizers() = default;
    // The sleeve anchor at its largest diameter; true when sized.
    virtual bool SizeSleeve(DesignState& state) = 0;
    // Flat anchor WY1 (slot 1) or WY (slot 2) with `groupSize` anchors per
    // slot, from the largest length and the thickest sheet; true when sized.
    virtual bool SizeFlatGroup(DesignState& state, int slot, int groupSize) = 0;
    virtual void DesignPinAnchors(DesignState& state) = 0;
    virtual void RecheckLayout(DesignState& state, bool moveTorsionAnchor) = 0;
    virtual void ComputeAnchorLoads(DesignState& state) = 0;
};

// The sizings of the design.
class DesignSizers : public BearingSizers {
public:
    DesignSizers(const DesignTables& tables, const MessageCatalogue& messages, Prompts& prompts)
        : tables_(tables), messages_(messages), prompts_(prompts)
    {}
    bool SizeSleeve(DesignState& state) override;
    bool SizeFlatGroup(DesignState& state, int slot, int groupSize) override;
    void DesignPinAnchors(DesignState& state) override;
    void RecheckLayout(DesignState& state, bool moveTorsionAnchor) override;
    void ComputeAnchorLoads(DesignState& state) override;

    // What the limit distances decided in the last placement on the grid
    // the search made; empty while it made none.
    const std::optional<PlacementLimits>& LastPlacement() const { return lastPlacement_; }

private:
    const DesignTables& tables_;
    const MessageCatalogue& messages_;
    Prompts& prompts_;
    std::optional<PlacementLimits> lastPlacement_;
};

// On the first run of a position: tries the arrangement chosen and falls
// back (BQ -> BQ-WY -> WY-WY, sandwich anchors -> sleeve/flat anchors) until
// the anchors carry their loads. Leaves BearingSearchResult 0 when an
// arrangement was found, -1 with a warning when none; BackToInput 1 when a
// sandwich anchor does not fit and no other system can take over.
void IterateBearingSystems(DesignState& state, const DesignTables& tables, BearingSizers& sizers,
                           const MessageCatalogue& messages, Prompts& prompts);

// Whether the sandwich anchor of `type` (at its computed height) fits
// between the edges of both layers at the positions of the load-bearing
// pair; sets KrtSize and MinDimensionRequired (twice the anchor's half
// length).
bool SandwichAnchorFits(DesignState& state, const DesignTables& tables, int type);

// The number of 2 cm steps of heights the KRT length choice may offer for
// `type`, from the least height the insulation column and the embedments
// need (KrtMinHeight, KrtHeightIndex) up to what the layers and the type
// allow; 0 when no standard height reaches the need.
int FindKrtHeightRange(DesignState& state, int type);

// The first stocked KRT height index of `type` from `start` within the
// heights offered; 0 when none is stocked.
int FindStockedKrtHeight(DesignState& state, int start, int type);
