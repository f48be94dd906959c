/*
 * Sizes the KRT types for the current anchor loads and settles on a type, a height and a number of
 * anchors per point. Run evaluates the types, takes a first choice, and if there is none may have
 * the layout rechecked and try once more. Later steps refine that choice through the counts per
 * slot, the stocked heights and the automatic selection, each reading what the earlier ones left
 * in the results, the view and the candidates, so their order matters. The interaction ratios come
 * last, also after a failed design. The free functions hold the sizing and text rules.
 */
#include "design/sandwich_anchor_design.h"

#include "base/truncate.h"
#include "design/bearing_system.h"
#include "design/design_lookups.h"
#include "design/layout_recheck.h"
#include "design/pin_check.h"
#include "model/design_state.h"
#include "settings/krt_tables.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Maps slots 1 to 4 to the index that AnchorLoadShare and KrtCountInImage use for them; entry 0 is
// a filler, so slot 3 reads index 4 and slot 4 index 6.
constexpr std::array<int, 5> kSlotPicture{0, 2, 3, 4, 6};
// Indexed by type, with entry 0 a filler. Each code has two characters, which keeps the height at
// a fixed place in the designation.
constexpr std::array<const char*, 5> kWireCode{"", "05", "07", "08", "10"};
constexpr int kMostKind2PerPoint = 2;
// Ratios at or below this count as no resistance or no anchor.
constexpr double kInteractionFloor = 0.0001;

bool ValidType(int type)
{
    return type >= 1 && type <= kKrtTypeCount;
}

// The anchors a positive ratio load / resistance calls for: its
// truncation, plus 1 when it is not a whole number.
int AnchorsFor(float ratio)
{
    // A ratio of 2.0 gives 2 and 2.1 gives 3. The INT_MAX test keeps the added 1 from overflowing.
    const int n = TruncateToInt(ratio);
    return double(n) != double(ratio) && n < INT_MAX ? n + 1 : n;
}

// Anchors of `resistance` that carry `load`; empty when the resistance
// carries nothing (never a division by 0).
std::optional<int> AnchorsNeeded(float load, float resistance)
{
    // Written as a negation so that NaN is refused along with 0 and negative values.
    if (!(resistance > 0))
        return std::nullopt;
    return AnchorsFor(load / resistance);
}

bool InUnitRange(float utilisation)
{
    // 0 is excluded because SizeKrtCandidate sets it when it withdraws kind 1; it means no anchor,
    // not an unloaded one.
    return utilisation > 0 && utilisation <= 1;
}

QString HeightInMm(float heightCm)
{
    // 16 cm becomes "160". Heights from 10 cm up to below 100 cm give the three digits that
    // TakeStockedHeights replaces in place.
    return QString::number(double(heightCm * 10.0f), 'f', 0);
}

// The working values of one type during a design.
struct Candidate : KrtCandidateSizing {
    // Stays false when no standard height bridges the need; the type is then not sized and
    // BuildDesignations marks it unusable.
    bool InRange = false;
};

// One design run. The members refer into the caller's state, so what a step changes there is
// visible at once through in_ and r_. Only candidates_ belongs to the run, and it is valid once
// EvaluateTypes has filled it.
class KrtDesign {
public:
    KrtDesign(DesignState& s, const DesignTables& tables, const MessageCatalogue& messages, Prompts& prompts,
              KrtDesignSteps& steps)
        : s_(s), in_(s.Input), r_(s.Results), tables_(tables), messages_(messages), prompts_(prompts), steps_(steps)
    {}

    void Run()
    {
        Start();
        int j = 0;
        for (int attempt = 1;; ++attempt) {
            // Read again on each attempt, since a layout recheck can change the loads.
            const float largest = GetLargestAnchorLoad(r_, in_.AnchorArrangement);
            // A chosen type that two kind-2 anchors per point cannot carry
            // is no choice to keep: choose anew.
            if (2 * Kind2Of(r_.KrtType) < largest)
                r_.DesignPass = 1;
            EvaluateTypes(largest);
            j = FirstChoice();
            if (j != 0)
                break;
            // The recheck is made once and for the KRT system only, so the loop ends after two
            // attempts at most.
            if (attempt == 1 && in_.AnchorSystem == AnchorSystemCode::Krt) {
                steps_.RecheckLayout(s_);
                // The anchors moved: the counts per point and the ratios
                // must see the loads of the new places.
                CopyLoads();
                continue;
            }
            // With the error set, the steps below are skipped and the interaction ratios become 0.
            r_.KrtError = 1;
            break;
        }
        if (r_.KrtError == 0) {
            BuildDesignations();
            // Must come before PreferSinglePoints, which reads these counts to find the double
            // points.
            CountKrtAnchorsPerSlot(in_, r_);
            steps_.CheckPinGrid(s_);
            j = PreferSinglePoints(j);
            // Needs the designations already built, because it replaces the height inside them.
            if (s_.View.StockRecalcPending == 1)
                j = TakeStockedHeights(j);
            ChooseAutomatically(j);
        }
        // Runs after a failure too, so the slots it covers do not keep ratios of an earlier run.
        ComputeInteractions();
    }

private:
    void CopyLoads()
    {
        // The targets are the indices of kSlotPicture: slot 1 takes share 1, slot 2 share 0, slot
        // 3 share 2 and slot 4 the separate third share.
        r_.AnchorLoadShare[2] = r_.FlatAnchorShare[1];
        r_.AnchorLoadShare[3] = r_.FlatAnchorShare[0];
        r_.AnchorLoadShare[4] = r_.FlatAnchorShare[2];
        r_.AnchorLoadShare[6] = r_.FlatAnchor3Share;
    }

    void Start()
    {
        CopyLoads();
        r_.KrtKind1Count = {};
        r_.KrtKind2Count = {};
        r_.KrtTorsionKind1Fit = {};
        r_.KrtTorsionKind2Fit = {};
        r_.KrtTexts.Bearing = {};
        r_.KrtTexts.Torsion = {};
        // Checked is left alone: when no automatic choice is made, ComputeInteractions still reads
        // the mark set before.
        for (KrtChoice& choice : s_.View.KrtChoices) {
            choice.Red = 0;
            choice.Enabled = 0;
            choice.LengthEnabled = 0;
        }
        r_.KrtError = 0;
    }

    // Returns 0 for an invalid type, so with any positive load Run asks for a new choice.
    float Kind2Of(int type) const { return ValidType(type) ? r_.KrtBearingShear.Kind2[size_t(type)] : 0.0f; }

    void EvaluateTypes(float largest)
    {
        const int insulationClass = r_.DesignClasses[0];
        for (int k = 1; k <= kKrtTypeCount; ++k) {
            const size_t t = size_t(k);
            const int column = r_.KrtCapacityIndex.Anchor[t];
            // The column number enters as a length: column 12 with embedments of 5 and 5 needs 22,
            // which is then rounded up to a standard height.
            const float need = float(column) + in_.KrtEmbedmentVs[t] + in_.KrtEmbedmentTs[t];
            Candidate c;
            if (const auto standard = RoundUpKrtHeight(need)) {
                // A single value shared by the types, like KrtTypes below: after the loop both
                // belong to the last type that found a standard height.
                r_.KrtHeightIndex = standard->Index;
                r_.KrtStockColumn[t] = standard->Index;
                // A height chosen by hand can raise the standard one but not lower it.
                r_.KrtHeights.Computed[t] = std::max(standard->Height, r_.KrtHeights.Chosen[t]);
                s_.Derived.KrtTypes = ComputeKrtTypeValues(r_.KrtHeights.Computed[t]);
                c.InRange =
                    KrtCandidateInRange(k, r_.KrtHeights.Computed[t], insulationClass, column, in_.MaxInsulationKrt);
            } else {
                // No standard height bridges the need; a height chosen by
                // hand cannot either.
                r_.KrtStockColumn[t] = 0;
                r_.KrtHeights.Computed[t] = 0;
            }
            if (c.InRange) {
                const KrtTypeResistances resistances{r_.KrtBearingShear.Kind1[t], r_.KrtBearingShear.Kind2[t],
                                                     r_.KrtResistance.VRdcKRT1[t], r_.KrtTorsionShear.Kind1[t],
                                                     r_.KrtTorsionShear.Kind2[t]};
                static_cast<KrtCandidateSizing&>(c) = SizeKrtCandidate(k, largest, r_.KrtTorsionShare, resistances);
                // Only a bearing count enables the choice; a type that merely fits the torsion
                // load is not offered.
                if (c.Kind1Count > 0 || c.Kind2Count > 0) {
                    s_.View.KrtChoices[t].Enabled = 1;
                    s_.View.KrtChoices[t].LengthEnabled = 1;
                }
            }
            // Written for types out of range as well, so results of the first attempt do not
            // survive into the second.
            r_.KrtKind1Count[t] = c.Kind1Count;
            r_.KrtKind2Count[t] = c.Kind2Count;
            r_.KrtTorsionKind1Fit[t] = c.TorsionKind1Fit;
            r_.KrtTorsionKind2Fit[t] = c.TorsionKind2Fit;
            candidates_[t] = c;
        }
    }

    // The first type one kind-1 anchor per point carries, else the first
    // that kind-2 anchors carry; 0 for none.
    int FirstChoice() const
    {
        // Kind 1 is searched through all types before kind 2 is looked at: if type 1 needs kind 2
        // and type 3 manages with kind 1, the result is 3.
        for (int k = 1; k <= kKrtTypeCount; ++k)
            if (InUnitRange(candidates_[size_t(k)].Kind1Utilisation) && candidates_[size_t(k)].Kind1Count > 0)
                return k;
        for (int k = 1; k <= kKrtTypeCount; ++k)
            if (InUnitRange(candidates_[size_t(k)].Kind2Utilisation) && candidates_[size_t(k)].Kind2Count > 0)
                return k;
        return 0;
    }

    void BuildDesignations()
    {
        for (int k = 1; k <= kKrtTypeCount; ++k) {
            const size_t t = size_t(k);
            const Candidate& c = candidates_[t];
            const float height = r_.KrtHeights.Computed[t];
            QString& bearing = r_.KrtTexts.Bearing[t];
            QString& torsion = r_.KrtTexts.Torsion[t];
            if (!c.InRange || (c.Kind1Count < 1 && c.Kind2Count < 1)) {
                // KrtCandidateValid values: 0 unusable, 1 usable, 2 no stocked height found, 3 the
                // stocked height does not fit on the panel. Later steps accept 1 alone.
                r_.KrtCandidateValid[t] = 0;
                bearing = KrtUnusableDesignation(k);
            } else {
                r_.KrtCandidateValid[t] = 1;
                if (c.Kind1Count >= 1)
                    bearing = KrtBearingDesignation(k, 1, height, c.Kind1Count);
                else
                    bearing = KrtBearingDesignation(k, 2, height, c.Kind2Count);
                // If neither kind fits the torsion load, the text stays empty as Start left it. It
                // carries no count, unlike the bearing text.
                if (c.TorsionKind1Fit == 1)
                    torsion = KrtDesignation(k, 1, height);
                else if (c.TorsionKind2Fit == 1)
                    torsion = KrtDesignation(k, 2, height);
            }
            s_.View.KrtChoices[t].Caption = bearing;
        }
    }

    // The first type that kind-2 anchors carry with one anchor at every
    // slot replaces the first choice.
    int PreferSinglePoints(int j) const
    {
        for (int k = 1; k <= kKrtTypeCount; ++k) {
            // SizeKrtCandidate gives a kind-2 count only where kind 1 fails, so types sized with
            // kind 1 are passed over here, yet one of them can lose to a kind-2 type that needs no
            // double point.
            const Candidate& c = candidates_[size_t(k)];
            if (!InUnitRange(c.Kind2Utilisation) || c.Kind2Count <= 0)
                continue;
            // Skips the filler entry. Slots not in use have count 0 and so cannot make a type
            // count as double.
            const bool doublePoint = std::any_of(kSlotPicture.begin() + 1, kSlotPicture.end(), [&](int picture) {
                return r_.KrtCountInImage[size_t(picture)][size_t(k)] == kMostKind2PerPoint;
            });
            if (!doublePoint)
                return k;
        }
        return j;
    }

    // Raises the height of every usable type to the first stocked one that
    // still fits on the panel.
    int TakeStockedHeights(int j)
    {
        for (int k = 1; k <= kKrtTypeCount; ++k) {
            const size_t t = size_t(k);
            if (r_.KrtCandidateValid[t] != 1)
                continue;
            // The search starts from the standard height found in EvaluateTypes.
            const int start = r_.KrtStockColumn[t];
            const int column = FindStockedKrtHeight(s_, start, k);
            const auto stocked = GetKrtHeightByIndex(column);
            if (!stocked) {
                r_.KrtCandidateValid[t] = 2;
                continue;
            }
            const float computed = r_.KrtHeights.Computed[t];
            // Set before the fit test, which receives just the state and the type and so has to
            // find the new height in the results.
            r_.KrtHeights.Computed[t] = *stocked;
            if (!steps_.SandwichAnchorFits(s_, k)) {
                r_.KrtCandidateValid[t] = 3;
                // Goes back to the standard height of the start column, or to the earlier height
                // if that column has none.
                r_.KrtHeights.Computed[t] = GetKrtHeightByIndex(start).value_or(computed);
                continue;
            }
            r_.KrtStockColumn[t] = column;
            // In "KRT-2-07-160" the height takes characters 9 to 11. The size test passes over an
            // empty torsion text.
            for (QString* text : {&r_.KrtTexts.Bearing[t], &r_.KrtTexts.Torsion[t]})
                if (text->size() >= 12)
                    text->replace(9, 3, HeightInMm(*stocked));
        }
        // One upward pass is enough to skip several types: with 1 and 2 not usable, a choice of 1
        // moves to 2 and then to 3. Type 4 is the end of the line and is not tested here.
        for (int k = 1; k <= 3; ++k) {
            if (j == k && r_.KrtCandidateValid[size_t(k)] != 1) {
                j = k + 1;
                Check(j);
            }
        }
        return j;
    }

    int Stock2At(int type, int column) const
    {
        // Column 0 marks a type without a standard height; it counts as not in stock instead of
        // indexing the table.
        if (!ValidType(type) || column < 1 || column > kKrtHeightCount)
            return 0;
        return s_.View.KrtStock2[size_t(type)][size_t(column)];
    }

    void ChooseAutomatically(int j)
    {
        CatalogueState& stock = s_.View;
        // The round after a stock recalculation: no longer pending but still active. Clearing the
        // flag limits it to one automatic choice.
        const bool stockRound = stock.StockRecalcPending == 0 && stock.StockRecalcActive == 1;
        if (stockRound)
            stock.StockRecalcActive = 0;
        // Outside a first pass or a stock round the type in KrtType is kept, along with its mark.
        if (r_.DesignPass != 1 && !stockRound)
            return;

        // A choice that is not in stock as kind 2 and cannot be used
        // passes to the next type.
        for (int k = 1; k <= kKrtTypeCount; ++k)
            if (Stock2At(k, r_.KrtStockColumn[size_t(k)]) == 0 && j == k && r_.KrtCandidateValid[size_t(k)] != 1)
                j = k == kKrtTypeCount ? 0 : k + 1;

        const auto usable = [&](int k) { return r_.KrtCandidateValid[size_t(k)] == 1; };
        if (j >= 1 && j <= 3 && usable(j)) {
            const int next = j + 1;
            const Candidate& n = candidates_[size_t(next)];
            // The next type is worth taking if it halves the anchors per point from two to one, or
            // if it gets by with kind 1.
            const bool fewerPerPoint = r_.KrtKind2Count[size_t(j)] == 2 && r_.KrtKind2Count[size_t(next)] == 1 &&
                                       InUnitRange(n.Kind2Utilisation);
            const QString& nextText = r_.KrtTexts.Bearing[size_t(next)];
            // Character 4 of the designation is the kind. An unusable type has an x there, so it
            // does not pass for kind 1.
            const bool nextKind1 = nextText.size() >= 5 && nextText[4] == u'1' && InUnitRange(n.Kind1Utilisation);
            // Moves up one type at most, and only to a usable one.
            r_.KrtType = usable(next) && (fewerPerPoint || nextKind1) ? next : j;
            Check(r_.KrtType);
            return;
        }
        if ((j == 4 || j == 0) && usable(4)) {
            r_.KrtType = 4;
            Check(4);
            return;
        }
        // Reached when the choice is not usable: just the mark is set, and KrtType keeps its
        // value.
        Check(r_.KrtStockColumn[4] < 2 ? 2 : 4);
    }

    void Check(int type)
    {
        // Marks one type and clears the others, so CheckedKrtChoice has a single answer.
        for (int k = 1; k <= kKrtTypeCount; ++k)
            s_.View.KrtChoices[size_t(k)].Checked = k == type ? 1 : 0;
    }

    void ComputeInteractions()
    {
        // The kind of the chosen type comes from its designation of this
        // run, so it is decoded first.
        if (r_.KrtError == 0) {
            KrtDesignationInput input;
            input.InputLocked = s_.View.InputLocked == 1;
            input.AddedAnchorKind = in_.AddedAnchorKind;
            // Taken from the marks, which is why the automatic choice has to be finished before
            // this point.
            input.CheckedType = CheckedKrtChoice(s_);
            ParseKrtDesignation(input, tables_, messages_, prompts_, r_, s_.Derived.KrtTypes);
        }
        // The fourth slot counts only on a turned panel; without the turn the ratios cover slots 1
        // and 2.
        const int slotCount = in_.TurnPanel == 1 ? (in_.FourthAnchorActive == 1 ? 4 : 3) : 2;
        const int type = r_.KrtType;
        for (int i = 1; i <= slotCount; ++i) {
            float ratio = 0;
            if (r_.KrtError == 0 && ValidType(type)) {
                const size_t picture = size_t(kSlotPicture[size_t(i)]);
                const size_t kind = r_.KrtKind == 1 ? 1 : 2;
                const std::array<float, 4>& v = r_.KrtBearingShear.Reduced[kind][size_t(type)][size_t(i)];
                // The weakest of the four reduced resistances governs. A load of 12 on two anchors
                // with a least value of 10 gives 12 / (2 * 10) = 0.6.
                const float least = MinOfFour(v[0], v[1], v[2], v[3]);
                const int n = r_.KrtCountInImage[picture][size_t(type)];
                // For the whole number n this means at least 1, so the division cannot meet a 0;
                // otherwise the ratio stays 0.
                if (least > kInteractionFloor && n > kInteractionFloor)
                    ratio = r_.AnchorLoadShare[picture] / (float(n) * least);
            }
            r_.KrtInteraction[size_t(i)] = ratio;
        }
    }

    DesignState& s_;
    const PositionInput& in_;
    DesignResults& r_;
    const DesignTables& tables_;
    const MessageCatalogue& messages_;
    Prompts& prompts_;
    KrtDesignSteps& steps_;
    // Indexed by type, entry 0 unused.
    std::array<Candidate, 5> candidates_{};
};

}  // namespace

std::optional<KrtTypeLimits> KrtLimitsOfType(int type, int maxInsulationKrt)
{
    // Types 1 to 3 have fixed limits, while type 4 takes its upper class limit from the caller. An
    // unknown type gives an empty result, which counts as out of range.
    switch (type) {
    case 1: return KrtTypeLimits{16, 26, 3, 15};
    case 2: return KrtTypeLimits{16, 32, 4, 20};
    case 3: return KrtTypeLimits{18, 36, 6, 25};
    case 4: return KrtTypeLimits{18, 52, 6, maxInsulationKrt};
    default: return std::nullopt;
    }
}

bool KrtCandidateInRange(int type, float height, int insulationClass, int capacityColumn, int maxInsulationKrt)
{
    const auto limits = KrtLimitsOfType(type, maxInsulationKrt);
    if (!limits)
        return false;
    const auto classInRange = [&](int c) {
        // The column count is a further cap, since the limit passed in for type 4 may be larger
        // than the tables.
        return c >= limits->SmallestClass && c <= limits->LargestClass && c <= kKrtColumnCount;
    };
    return height >= limits->SmallestHeight && height <= limits->LargestHeight && classInRange(insulationClass) &&
           classInRange(capacityColumn);
}

KrtCandidateSizing SizeKrtCandidate(int type, float largestLoad, float torsionLoad, const KrtTypeResistances& r)
{
    // Tries kind 1 first, then kind 2, then sizes torsion separately. A largest load of 0 or less
    // leaves the bearing part untouched.
    KrtCandidateSizing out;
    if (largestLoad > 0) {
        // Kind 1 is accepted as a single anchor or not at all. An empty result, from a resistance
        // of 0, does not equal 1 and fails too.
        if (AnchorsNeeded(largestLoad, r.Kind1) == 1) {
            out.Kind1Count = 1;
            out.Kind1Utilisation = largestLoad / r.Kind1;
        }
        // Type 1 also keeps to V_Rd,c of kind 1.
        if (type == 1 && !(r.Kind1Concrete > 0 && largestLoad / r.Kind1Concrete <= 1)) {
            // Withdrawing kind 1 opens the kind-2 branch below for type 1.
            out.Kind1Count = 0;
            out.Kind1Utilisation = 0;
        }
        if (out.Kind1Count == 0) {
            const std::optional<int> n = AnchorsNeeded(largestLoad, r.Kind2);
            // With a kind-2 resistance of 12, a load of 20 takes two anchors at 20 / 24 = 0.83; a
            // load of 25 would take three and leaves the type without a count.
            if (n && *n <= kMostKind2PerPoint) {
                out.Kind2Count = *n;
                out.Kind2Utilisation = largestLoad / (float(*n) * r.Kind2);
            }
        }
    }
    // Kind 1 goes first, so at most one of the two torsion flags is set.
    if (r.TorsionKind1 > 0 && InUnitRange(torsionLoad / r.TorsionKind1))
        out.TorsionKind1Fit = 1;
    else if (r.TorsionKind2 > 0 && torsionLoad / r.TorsionKind2 <= 1)
        out.TorsionKind2Fit = 1;
    return out;
}

QString KrtDesignation(int type, int kind, float heightCm)
{
    if (!ValidType(type))
        return {};
    // Type 3, kind 2 and 18 cm give "KRT-2-08-180". Other methods read the kind and replace the
    // height by position, so the lengths of the leading parts must not change.
    return QStringLiteral("KRT-") + QString::number(kind) + QLatin1Char('-') + QLatin1String(kWireCode[size_t(type)]) +
           QLatin1Char('-') + HeightInMm(heightCm);
}

QString KrtBearingDesignation(int type, int kind, float heightCm, int count)
{
    if (!ValidType(type))
        return {};
    // The count follows after the height, which leaves the positions within the designation as
    // they are.
    return KrtDesignation(type, kind, heightCm) + QStringLiteral("  ") + QString::number(count) + QLatin1Char('x');
}

QString KrtUnusableDesignation(int type)
{
    if (!ValidType(type))
        return {};
    return QStringLiteral("KRT-x-") + QLatin1String(kWireCode[size_t(type)]) + QStringLiteral("-xxx");
}

bool CheckKrtDoublePoint(float load, float singlePointResistance, float doublePointResistance)
{
    if (!(load > 0))
        return false;
    // True when the two resistances lead to different counts: a load of 9 takes one anchor at 10
    // but two at 8. A resistance that carries nothing also differs from one that does.
    return AnchorsNeeded(load, singlePointResistance) != AnchorsNeeded(load, doublePointResistance);
}

void CountKrtAnchorsPerSlot(const PositionInput& in, DesignResults& r)
{
    // Clears all four slots first, so a slot or type skipped below reads 0 and not a count of an
    // earlier layout.
    for (size_t k = 1; k <= size_t(kKrtTypeCount); ++k)
        for (int picture : {2, 3, 4, 6})
            r.KrtCountInImage[size_t(picture)][k] = 0;
    std::vector<int> pictures{2, 3};
    if (in.TurnPanel == 1)
        pictures.push_back(4);
    if (in.FourthAnchorActive == 1)
        pictures.push_back(6);
    const KrtBearingShearValues& shear = r.KrtBearingShear;
    for (size_t k = 1; k <= size_t(kKrtTypeCount); ++k) {
        // Skipping keeps the division below from meeting a resistance of 0.
        if (!(shear.Kind2[k] > 0))
            continue;
        for (int picture : pictures) {
            const float load = r.AnchorLoadShare[size_t(picture)];
            // A ratio of 2.4 calls for 3 and is capped at 2; the count says how many stand at the
            // point, not that they suffice.
            int count = std::min(AnchorsFor(load / shear.Kind2[k]), kMostKind2PerPoint);
            // A single anchor is raised to two where the single-point and double-point resistances
            // disagree on the number.
            if (count == 1 && CheckKrtDoublePoint(load, shear.Kind2Single[k], shear.Kind2Double[k]))
                count = kMostKind2PerPoint;
            r.KrtCountInImage[size_t(picture)][k] = count;
        }
    }
}

int CheckedKrtChoice(const DesignState& state)
{
    // If several are marked, the lowest type wins; 0 means none is marked.
    for (int k = 1; k <= kKrtTypeCount; ++k)
        if (state.View.KrtChoices[size_t(k)].Checked != 0)
            return k;
    return 0;
}

void KrtDesignRunSteps::RecheckLayout(DesignState& state)
{
    ::RecheckLayout(state, tables_, false, messages_, prompts_);
}

void KrtDesignRunSteps::CheckPinGrid(DesignState& state)
{
    ::CheckPinGrid(state, tables_);
}

bool KrtDesignRunSteps::SandwichAnchorFits(DesignState& state, int type)
{
    // The leading :: reaches the free function; the bare name would find this method itself.
    return ::SandwichAnchorFits(state, tables_, type);
}

void DesignSandwichAnchors(DesignState& state, const DesignTables& tables, const MessageCatalogue& messages,
                           Prompts& prompts, KrtDesignSteps& steps)
{
    // The steps are passed in, so a caller can replace the layout recheck, the pin grid check and
    // the fit test.
    KrtDesign(state, tables, messages, prompts, steps).Run();
}

void DesignSandwichAnchors(DesignState& state, const DesignTables& tables, const MessageCatalogue& messages,
                           Prompts& prompts)
{
    // Lives for this call only, which covers the whole run that refers to it.
    KrtDesignRunSteps steps(tables, messages, prompts);
    DesignSandwichAnchors(state, tables, messages, prompts, steps);
}
