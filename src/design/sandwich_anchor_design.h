#pragma once

#include "model/design_tables.h"

#include <QString>

#include <array>
#include <optional>

class Prompts;
struct DesignResults;
struct DesignState;
struct MessageCatalogue;
struct PositionInput;

// Design of the sandwich-panel anchors (KRT). Each of the four types (wire
// diameters 5, 6.5, 8 and 10 mm) is a candidate: its standard height
// bridges the insulation with both embedments, and one kind-1 anchor or
// one or two kind-2 anchors per point must carry the largest anchor load.
// The candidates become the KRT choices of the anchor-design settings, the
// stock may raise their heights, a type is chosen on a first run, and the
// load-bearing slots get their interaction ratios.
//
// Designations read "KRT-k-dd-hhh": kind digit at character 5, wire code
// at 7-8, height in mm at 10-12 (the decoder and the article numbers read
// these positions). A usable load-bearing designation is followed by two
// blanks and the count per point ("KRT-2-05-200  2x"); a type that cannot
// be used reads "KRT-x-05-xxx".

// Heights (cm) and insulation classes a KRT type covers, both inclusive.
struct KrtTypeLimits {
    float SmallestHeight = 0;
    float LargestHeight = 0;
    int SmallestClass = 0;
    int LargestClass = 0;
};

// The limits of type 1..4; type 4 reaches up to `maxInsulationKrt`. Empty
// for any other type.
std::optional<KrtTypeLimits> KrtLimitsOfType(int type, int maxInsulationKrt);

// Whether type `type` may be designed at all: its height and the
// insulation class lie in the type's ranges, and so does the table column
// the spacing check raised the class to (beyond it the tables hold no
// values).
bool KrtCandidateInRange(int type, float height, int insulationClass, int capacityColumn, int maxInsulationKrt);

// The resistances (kN) that size one type: the load-bearing anchor of kind 1
// and of kind 2, V_Rd,c of kind 1 (type 1 only: a load above it rules out
// kind 1) and the torsion anchor of each kind. A resistance of 0 or less
// means the kind cannot be used.
struct KrtTypeResistances {
    float Kind1 = 0;
    float Kind2 = 0;
    float Kind1Concrete = 0;
    float TorsionKind1 = 0;
    float TorsionKind2 = 0;
};

// What one type gives for the largest load: one kind-1 anchor per point
// (count 1) or else one or two kind-2 anchors per point, with their
// utilisation; 0 everywhere when neither carries the load. The torsion
// anchor is of kind 1 when it carries the torsion load, else of kind 2
// when that does.
struct KrtCandidateSizing {
    int Kind1Count = 0;
    int Kind2Count = 0;
    float Kind1Utilisation = 0;
    float Kind2Utilisation = 0;
    int TorsionKind1Fit = 0;
    int TorsionKind2Fit = 0;
};

// A largest load of 0 or less carries nothing to size: no count.
KrtCandidateSizing SizeKrtCandidate(int type, float largestLoad, float torsionLoad,
                                    const KrtTypeResistances& resistances);

// "KRT-<kind>-<code>-<height in mm>", e.g. "KRT-1-05-160" for a 16 cm
// kind-1 anchor of type 1; empty for an unknown type.
QString KrtDesignation(int type, int kind, float heightCm);

// The load-bearing designation with its count per point:
// "KRT-2-05-200  2x".
QString KrtBearingDesignation(int type, int kind, float heightCm, int count);

// "KRT-x-05-xxx" .. "KRT-x-10-xxx"; empty for an unknown type.
QString KrtUnusableDesignation(int type);

// Whether a load needs a double point: the number of kind-2 anchors that
// carry it with the resistance of one anchor per point differs from the
// number with the resistance of two per point. A resistance of 0 or less
// carries nothing (it needs more anchors than any count).
bool CheckKrtDoublePoint(float load, float singlePointResistance, float doublePointResistance);

// KrtCountInImage rows 2, 3, 4 and 6 (slots 1..4) for types 1..4: the
// kind-2 anchors per point each slot load (AnchorLoadShare) needs, at most
// 2, and 2 where one would do but the load needs a double point. Slots 1
// and 2 always, slot 3 with TurnPanel 1, slot 4 with FourthAnchorActive 1;
// a type without kind-2 resistance gets 0.
void CountKrtAnchorsPerSlot(const PositionInput& input, DesignResults& results);

// The type (1..4) whose KRT choice is checked in the settings
// (View.KrtChoices); 0 when none is.
int CheckedKrtChoice(const DesignState& state);

// The steps of the design run the KRT design calls, so that tests can give
// their own.
class KrtDesignSteps {
public:
    virtual ~KrtDesignSteps() = default;
    // The second attempt: the load-bearing pair moves to where the pins
    // carry least, then loads, spacing and pins are checked again.
    virtual void RecheckLayout(DesignState& state) = 0;
    // The pin check again, so that the reduced resistances follow the
    // counts per slot.
    virtual void CheckPinGrid(DesignState& state) = 0;
    // Whether the anchor of `type` at KrtHeights.Computed[type] fits
    // between the edges of both layers.
    virtual bool SandwichAnchorFits(DesignState& state, int type) = 0;
};

// The steps of the program.
class KrtDesignRunSteps final : public KrtDesignSteps {
public:
    KrtDesignRunSteps(const DesignTables& tables, const MessageCatalogue& messages, Prompts& prompts)
        : tables_(tables), messages_(messages), prompts_(prompts)
    {}
    void RecheckLayout(DesignState& state) override;
    void CheckPinGrid(DesignState& state) override;
    bool SandwichAnchorFits(DesignState& state, int type) override;

private:
    const DesignTables& tables_;
    const MessageCatalogue& messages_;
    Prompts& prompts_;
};

// The KRT design. Writes AnchorLoadShare, KrtHeights.Computed, the working
// counts and fits per type, KrtStockColumn, KrtCandidateValid, the
// designations (KrtTexts), KrtCountInImage, KrtType (on a first run),
// KrtError (1 when no type carries the load, after one layout recheck in
// the KRT system) and KrtInteraction, and the KRT choices of the settings
// (View.KrtChoices). With a stock recalculation pending the heights move
// up to stocked ones. Before the interaction ratios the designation of the
// chosen type is decoded (ParseKrtDesignation, which makes the checked
// choice the type and reports a designation it cannot decode).
void DesignSandwichAnchors(DesignState& state, const DesignTables& tables, const MessageCatalogue& messages,
                           Prompts& prompts, KrtDesignSteps& steps);
void DesignSandwichAnchors(DesignState& state, const DesignTables& tables, const MessageCatalogue& messages,
                           Prompts& prompts);
