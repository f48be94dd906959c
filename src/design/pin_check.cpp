/*
 * Checks the pin grid of a panel against temperature and wind and picks the pin diameter.
 * PinCheck::Run turns the pin coefficients and the wind pressures into design forces per grid
 * position, condenses them to a largest and a second force outside the anchor zones, and reads off
 * the forces at the anchors. DiameterSearch then takes the condensed forces from the shared
 * DesignResults, tries 4, 5 and 6 mm upwards from the set minimum, and marks overloaded positions
 * as double pins. The steps hand their values on through the state, so their order matters. Grid
 * positions count from 1.
 */
#include "design/pin_check.h"

#include "base/truncate.h"
#include "design/design_start_values.h"
#include "design/imported_pin_layout.h"
#include "design/krt_shear.h"
#include "design/pin_forces.h"
#include "design/pin_layout.h"
#include "design/pin_length.h"
#include "design/wind_actions.h"
#include "model/design_state.h"
#include "settings/concrete_kind.h"
#include "settings/pin_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float kCompressionFactor = 1.04f;
constexpr int kMaxStrip = 6;  // cm of insulation strip at most
constexpr std::array<int, 5> kSlotPicture{0, 2, 3, 4, 6};

int Rows(const DesignState& s)
{
    return std::clamp(s.Input.PinGridSize[0], 0, kMaxPinRows);
}
int Columns(const DesignState& s)
{
    return std::clamp(s.Input.PinGridSize[1], 0, kMaxPinColumns);
}

template <typename F>
void ForEachPosition(const DesignState& s, F f)
{
    const int rows = Rows(s);
    const int columns = Columns(s);
    for (int j = 1; j <= rows; ++j)
        for (int k = 1; k <= columns; ++k)
            f(size_t(j), size_t(k));
}

bool SlotFourActive(const PositionInput& in)
{
    return in.FourthAnchorActive == 1 && in.TurnPanel == 1;
}

// Width and height of the region the grid was laid over: the facing-layer
// outline of the hand-entered panel, or the box of the imported element.
std::array<float, 2> GridRegionSize(const DesignState& s)
{
    if (s.View.CadImportState[0] != 0) {
        const auto& regions = s.Derived.Import.Intersections;
        const int e = s.View.CadImportState[1];
        // An element index outside the regions gives a size of 0, so a grid of one row or one
        // column then gets tributary areas of 0.
        if (e >= 0 && size_t(e) < regions.size())
            return {regions[size_t(e)].MaxX - regions[size_t(e)].MinX,
                    regions[size_t(e)].MaxY - regions[size_t(e)].MinY};
        return {0, 0};
    }
    const PanelCorners& c = s.Derived.VsCorners;
    return {c.X[4] - c.X[0], std::max({c.Y[1], c.Y[2], c.Y[3]}) - std::min({c.Y[0], c.Y[5], c.Y[4]})};
}

// The design values of a grid position.
struct PositionForces {
    float Compression = 0;
    float Tension = 0;
    float Temperature = 0;
};

// The largest design forces of the pins outside the anchor zones (first
// found on ties) and the second pin: the largest tension that differs from
// the largest by more than 0.001, with its compression, each at least half
// of the largest.
void SummarizeDesignForces(DesignResults& r, float largestCompression, float largestTension, float secondCompression,
                           float secondTension)
{
    // With a largest compression of 3 and tension of 4 and a second pin of 1 and 3.5, the four
    // values become 3, 4, 1.5 and 3.5, the governing force 4 and the second force 3.5.
    r.PinDesignForce[0] = largestCompression;
    r.PinDesignForce[1] = largestTension;
    r.PinDesignForce[2] = std::max(secondCompression, largestCompression / 2);
    r.PinDesignForce[3] = std::max(secondTension, largestTension / 2);
    r.PinGoverningForce = std::max(r.PinDesignForce[0], r.PinDesignForce[1]);
    r.PinSecondForce = std::max(r.PinDesignForce[2], r.PinDesignForce[3]);
}

class PinCheck {
public:
    PinCheck(DesignState& s, const DesignTables& tables) : s_(s), in_(s.Input), r_(s.Results), tables_(tables) {}

    void Run();

private:
    bool Pin(size_t j, size_t k) const { return r_.Pins.State[j][k] != 0; }
    float Coefficient(size_t j, size_t k) const { return s_.Derived.PinCoefficients[j][k]; }

    void TemperatureFromCoefficients();
    void WindOnTributaryAreas();
    void DesignForces();
    void Summarize();
    void AnchorForces();

    DesignState& s_;
    PositionInput& in_;
    DesignResults& r_;
    const DesignTables& tables_;
    PinTable<int> zone_{};  // anchor zone picture per position, 0 outside
};

void PinCheck::TemperatureFromCoefficients()
{
    // The coefficient of a position without a pin is cleared in the state itself, not in a copy.
    // The same pass fills zone_, which Summarize relies on.
    float largest = 0;
    ForEachPosition(s_, [&](size_t j, size_t k) {
        if (r_.Pins.State[j][k] == 0)
            s_.Derived.PinCoefficients[j][k] = 0;
        zone_[j][k] = AnchorZoneAt(s_, r_.Pins.X[j][k], r_.Pins.Y[j][k]);
        if (zone_[j][k] == 0 && r_.Pins.State[j][k] > 0)
            largest = std::max(largest, std::fabs(Coefficient(j, k)) / float(r_.Pins.State[j][k]));
    });
    r_.TemperatureForces[0] = largest * r_.PinForceLabelFactor;
}

void PinCheck::WindOnTributaryAreas()
{
    const int rows = Rows(s_);
    const int columns = Columns(s_);
    const std::array<float, 2> region = GridRegionSize(s_);
    const PinGrid& g = r_.Pins;
    const float pressure = r_.WindPressureValues[0];
    const float suction = r_.WindPressureValues[1];
    ForEachPosition(s_, [&](size_t j, size_t k) {
        // To the next column (the last column from the one before); a single
        // column carries the whole width.
        float gx = region[0];
        // Columns at 50, 110 and 190 cm give widths of 60, 80 and again 80 for the last one. With
        // a height of 50 cm the first area is 0.6 * 0.5 = 0.3, the factor 0.01 taking cm to m.
        if (columns > 1)
            gx = int(k) < columns ? g.X[j][k + 1] - g.X[j][k] : g.X[j][k] - g.X[j][k - 1];
        float gy = region[1];
        if (rows > 1)
            gy = int(j) < rows ? g.Y[j + 1][k] - g.Y[j][k] : g.Y[j][k] - g.Y[j - 1][k];
        const float area = gx * 0.01f * (gy * 0.01f);
        r_.PinForcePressure[j][k] = pressure * area;
        r_.PinForceSuction[j][k] = suction * area;
    });
}

void PinCheck::DesignForces()
{
    ForEachPosition(s_, [&](size_t j, size_t k) {
        if (!Pin(j, k)) {
            r_.PinDesignCompression[j][k] = 0;
            r_.PinDesignTension[j][k] = 0;
            return;
        }
        const float t = std::fabs(Coefficient(j, k)) * r_.PinForceLabelFactor;
        // t already holds the factor 1.5 from PinForceLabelFactor, so 0.6 * t is 0.9 times the
        // plain temperature force. Wind 1 and t 1 give max(1.9, 2.1) = 2.1; wind 0.2 and t 1 give
        // max(1.18, 0.9) = 1.18, so either action can lead.
        const auto combined = [t](float wind) {
            const float w = std::fabs(wind);
            return std::max(0.9f * w + t, 1.5f * w + 0.6f * t);
        };
        r_.PinDesignCompression[j][k] = combined(r_.PinForcePressure[j][k]);
        r_.PinDesignTension[j][k] = combined(r_.PinForceSuction[j][k]);
    });
}

void PinCheck::Summarize()
{
    // Distances from the anchor the pins are measured from.
    std::array<float, 2> reference{};
    if (in_.AnchorArrangement == ArrangementCode::Bq || in_.AnchorArrangement == ArrangementCode::BqWy)
        reference = r_.SleeveAnchorXY;
    else if (in_.AnchorArrangement == ArrangementCode::WyWy)
        reference = {r_.FlatAnchor2XY[0], r_.FlatAnchor1XY[1]};
    float farthest = 0;
    float pressure = 0, suction = 0;
    float compression = 0, tension = 0;
    ForEachPosition(s_, [&](size_t j, size_t k) {
        const int state = r_.Pins.State[j][k];
        if (zone_[j][k] != 0)
            return;
        if (state > 0) {
            farthest = std::max(farthest, std::hypot(r_.Pins.X[j][k] - reference[0], r_.Pins.Y[j][k] - reference[1]));
            // The wind forces are shared by the pins of a double position, while the design forces
            // below stay whole; TryClass decides later whether a second pin has to share them.
            const float n = state == kTwoPins ? 2.0f : 1.0f;
            pressure = std::max(pressure, r_.PinForcePressure[j][k] / n);
            suction = std::min(suction, r_.PinForceSuction[j][k] / n);
        }
        compression = std::max(compression, r_.PinDesignCompression[j][k]);
        tension = std::max(tension, r_.PinDesignTension[j][k]);
    });
    // Cut to whole cm: 87.9 counts as 87 when TryClass compares it with the permitted pin
    // distance.
    r_.PinMaxDistance = TruncateToInt(farthest);
    r_.TemperatureForces[3] = pressure;
    r_.TemperatureForces[2] = suction;
    float secondTension = 0, secondCompression = 0;
    // Positions within 0.001 of the largest tension are passed over as ties, so tensions of 4, 4
    // and 3.5 give a second of 3.5. If all are equal the second stays 0, and SummarizeDesignForces
    // puts half of the largest in its place.
    ForEachPosition(s_, [&](size_t j, size_t k) {
        const float t = r_.PinDesignTension[j][k];
        if (zone_[j][k] == 0 && std::fabs(t - tension) > 0.001f && t > secondTension) {
            secondTension = t;
            secondCompression = r_.PinDesignCompression[j][k];
        }
    });
    SummarizeDesignForces(r_, compression, tension, secondCompression, secondTension);
}

void PinCheck::AnchorForces()
{
    // Cleared first because a slot that is inactive or finds no pin is skipped below and must read
    // 0, not the value of an earlier run.
    r_.BearingDesignForce = {};
    r_.BearingTemperatureForce = {};
    r_.WindActionPerSlot = {};
    r_.TorsionDesignForce = {};
    r_.TorsionWindAction = {};
    r_.TemperatureForces[1] = 0;
    const bool wyWy = in_.AnchorArrangement == ArrangementCode::WyWy;
    // Slot 1 is measured from the flat anchor in the WyWy arrangement and from the sleeve anchor
    // otherwise; a null entry takes the slot out of the loop.
    const std::array<const std::array<float, 2>*, 5> at{nullptr, wyWy ? &r_.FlatAnchor1XY : &r_.SleeveAnchorXY,
                                                        &r_.FlatAnchorXY, &r_.FlatAnchor2XY,
                                                        SlotFourActive(in_) ? &r_.FlatAnchor3XY : nullptr};
    for (size_t slot = 1; slot <= 4; ++slot) {
        if (at[slot] == nullptr)
            continue;
        const std::array<float, 2>& a = *at[slot];
        // The nearest position with a pin; on equal distance the one with
        // the larger coefficient.
        float nearest = 10000;
        std::optional<std::pair<size_t, size_t>> best;
        ForEachPosition(s_, [&](size_t j, size_t k) {
            if (!Pin(j, k))
                return;
            const float d = std::hypot(r_.Pins.X[j][k] - a[0], r_.Pins.Y[j][k] - a[1]);
            if (d < nearest || (best && d == nearest &&
                                std::fabs(Coefficient(j, k)) > std::fabs(Coefficient(best->first, best->second)))) {
                nearest = d;
                best = {j, k};
            }
        });
        if (!best)
            continue;
        const auto [j, k] = *best;
        r_.BearingDesignForce[slot] = {r_.PinDesignCompression[j][k], r_.PinDesignTension[j][k]};
        r_.BearingTemperatureForce[slot] = std::fabs(Coefficient(j, k)) * r_.PinForceLabelFactor;
        r_.WindActionPerSlot[slot] = {r_.PinForcePressure[j][k], r_.PinForceSuction[j][k]};
        const int point = r_.AnchorPointNumber[slot];
        if (point >= 1 && point <= 5) {
            r_.AnchorPointForce[0][size_t(point)] = r_.PinForcePressure[j][k];
            r_.AnchorPointForce[1][size_t(point)] = r_.PinForceSuction[j][k];
        }
        if (slot == 3 && in_.TurnPanel == 0) {
            r_.TorsionDesignForce = r_.BearingDesignForce[slot];
            r_.TemperatureForces[1] = r_.BearingTemperatureForce[slot];
            r_.TorsionWindAction = r_.WindActionPerSlot[slot];
        }
    }

    r_.FlatAnchorResults.MFNEdZD = {};
    for (size_t slot = 1; slot <= 4; ++slot) {
        if (slot == 4 && in_.FourthAnchorActive != 1)
            continue;
        const std::array<float, 2>& f =
            slot == 3 && in_.TurnPanel == 0 ? r_.TorsionDesignForce : r_.BearingDesignForce[slot];
        // DesignPinAnchors reads these as the normal forces of slots 1..4. The larger of
        // compression and tension counts, so 2 and 3 give 3; a slot that found no pin gives 0.
        r_.FlatAnchorResults.MFNEdZD[slot] = std::max(std::fabs(f[0]), std::fabs(f[1]));
    }
}

void PinCheck::Run()
{
    // The fixed case calculates with 12 whatever VsThickness holds. Four layers take a temperature
    // difference of 1.5 per unit of thickness, so 8 gives 12; otherwise it is 5.
    in_.DesignVsThickness = in_.DesignVsFixed == 1 ? 12.0f : in_.VsThickness;
    in_.TemperatureDifference = in_.LayerCount == 4 ? 1.5f * in_.DesignVsThickness : 5.0f;
    const std::optional<float> modulus = LookUpConcreteModulus(tables_, in_);
    if (!modulus) {
        // The forces of an earlier run stay in place on this exit, so a caller has to look at
        // DesignErrorCount before using them.
        r_.DesignErrorCount = kPinCheckError;
        return;
    }
    const float t = in_.DesignVsThickness;
    // A thickness of 8, a modulus of 3000 and a difference of 5 give 64 * 3000 * 0.001 / 12 * 5 =
    // 80, and with the factor 1.5 a label factor of 120.
    r_.TemperatureForceUnit = t * t * *modulus * 0.001f / 12 * in_.TemperatureDifference;
    r_.PinForceLabelFactor = 1.5f * r_.TemperatureForceUnit;

    TemperatureFromCoefficients();
    ComputeElementCentroids(s_.Derived.Import, r_.ElementCentroidArea);

    r_.ExternalPressureCoefficients = ExternalPressureCoefficients(r_.JointLengthArea[3], tables_);
    const float q = in_.WindLoadMode == 1 ? in_.VelocityPressure : UpdateVelocityPressure(in_, tables_);
    // The two lists run in opposite order: coefficient 1 goes to element 0, which
    // WindOnTributaryAreas reads as pressure, and coefficient 0 to element 1, read as suction.
    r_.WindPressureValues = {r_.ExternalPressureCoefficients[1] * q, r_.ExternalPressureCoefficients[0] * q};

    DistributePinForces(s_);
    // DesignForces combines these wind tables with the coefficients, Summarize and AnchorForces
    // read its results, and the diameter search needs the summary, so the calls cannot change
    // places.
    WindOnTributaryAreas();
    DesignForces();
    Summarize();
    AnchorForces();
    VerifyPinDiameters(s_, tables_);
    ReduceKrtCapacities(s_, tables_);
}

// ---- The diameter search -----------------------------------------------------

class DiameterSearch {
public:
    DiameterSearch(DesignState& s, const DesignTables& tables)
        : s_(s), in_(s.Input), r_(s.Results), set_(tables.ForKind(s.Input.LightweightConcrete))
    {}

    void Run();

private:
    // A capacity missing from the table counts as 0, so a positive force exceeds it.
    float Capacity(int c, int step) const { return LookUpPinCapacity(set_, c, step).value_or(0.0f); }
    std::optional<float> Distance(int c, int row, int step) const { return LookUpPinDistance(set_, c, row, step); }

    // Tries one diameter class; the strips of tension and compression when
    // it is admissible.
    std::optional<std::array<int, 2>> TryClass(int c);
    std::optional<int> FitStrips(int c, int row, int step, float distance, std::array<float, 7>& spacing) const;
    void DoubleOverUtilisedPins(int c);

    DesignState& s_;
    PositionInput& in_;
    DesignResults& r_;
    const ConcreteTableSet& set_;
};

std::optional<int> DiameterSearch::FitStrips(int c, int row, int step, float distance,
                                             std::array<float, 7>& spacing) const
{
    for (int l = 1; l <= kMaxStrip; ++l) {
        // Each cm of strip is looked up as one more cm of insulation. With row 14, distance 300
        // and limits of 280 at row 15 and 310 at row 16 the result is 2, and spacing keeps both
        // limits.
        const std::optional<float> e = Distance(c, row + l, step);
        spacing[size_t(l)] = e.value_or(0.0f);
        if (e && distance <= *e)
            return l;
    }
    return std::nullopt;
}

std::optional<std::array<int, 2>> DiameterSearch::TryClass(int c)
{
    // These writes stay even when the class is rejected, so after a failed search the results show
    // the last class tried.
    for (auto& steps : r_.PinCapacityIndex)
        steps = {1, 1};
    r_.PinMaxSpacing = {};
    r_.PinDiameterClass = c;

    const bool lightweight = set_.Lightweight();
    const int top = PinStepCount(c, lightweight);
    const float capTop = Capacity(c, top);
    const bool small = c < 2;
    // One pin has to carry the second force and two pins together the governing force. With a top
    // capacity of 4, a governing force of 7 passes at 3.5 per pin and 9 fails at 4.5. The
    // insulation limit applies to 4 and 5 mm only.
    if ((small && in_.InsulationThickness > float(in_.PinMaxInsulation[size_t(c)])) || r_.PinSecondForce > capTop ||
        capTop < r_.PinGoverningForce / 2)
        return std::nullopt;

    // Whole cm; far beyond every table either way.
    const int row = std::clamp(TruncateToInt(in_.InsulationThickness), -1, 1000);
    // The last step before the first one the insulation rules out.
    int k = top;
    // If step 3 is the first flagged one, k becomes 2; if none is flagged, k stays at top. The
    // sharing test below measures compression against step k and tension against the top step.
    for (int step = 1; step <= top; ++step) {
        if (LookUpPinStepFlag(set_, c, row, step) != 0) {
            k = step - 1;
            break;
        }
    }
    if (small && k == 0)
        return std::nullopt;

    const auto& f = r_.PinDesignForce;
    float tension = f[1];
    float compression = f[0];
    // Compression is raised by 4 percent, tension is not. With a top capacity of 4 and design
    // forces of 3, 5, 1.5 and 2.6 the tension 5 is too much, so the search goes on with a tension
    // of max(2.6, 2.5) = 2.6 and a compression of max(1.5, 1.5) = 1.5.
    if (f[1] > capTop || f[0] * kCompressionFactor > Capacity(c, k)) {
        // Shared with a second pin.
        tension = std::max(f[3], f[1] / 2);
        compression = std::max(f[2], f[0] / 2);
    }
    const float distance = float(r_.PinMaxDistance);

    int tensionStrip = 0;
    // Finds the first step that carries the tension. The entry checks and the sharing above hold
    // the tension at or below the capacity of the top step, so one is found there at the latest.
    for (int i = 1; i <= top; ++i) {
        r_.PinCapacityIndex[size_t(c)][0] = i;
        if (tension > Capacity(c, i))
            continue;
        const std::optional<float> e = Distance(c, row, i);
        r_.PinMaxSpacing[0][0] = e.value_or(0.0f);
        // A missing distance is treated like one that is too small, so strips are tried. If no
        // strip helps, the whole class is rejected, not just this step.
        if (!(e && distance <= *e)) {
            const std::optional<int> strip = FitStrips(c, row, i, distance, r_.PinMaxSpacing[0]);
            if (!strip)
                return std::nullopt;
            tensionStrip = *strip;
        }
        break;
    }

    int compressionStrip = 0;
    for (int j = 1; j <= top; ++j) {
        r_.PinCapacityIndex[size_t(c)][1] = j;
        if (c == 2 && compression > Capacity(c, k))
            return std::nullopt;
        if (compression * kCompressionFactor > Capacity(c, j))
            continue;
        const std::optional<float> e = Distance(c, row, j);
        const float flag = LookUpPinStepFlag(set_, c, row, j);
        const bool fits = e && distance <= *e;
        // Flag 0 with a fitting distance accepts the step, flag 1 rejects the whole class, and
        // another flag moves on to the next step if the distance fits. A distance that does not
        // fit is then tried with a strip.
        if (flag == 0 && fits) {
            r_.PinMaxSpacing[1][0] = *e;
            break;
        }
        if (flag == 1)
            return std::nullopt;
        if (fits)
            continue;  // usable only with a strip, and none is needed here
        r_.PinMaxSpacing[1][0] = e.value_or(0.0f);
        const std::optional<int> strip = FitStrips(c, row, j, distance, r_.PinMaxSpacing[1]);
        if (!strip)
            return std::nullopt;
        compressionStrip = *strip;
        break;
    }
    return std::array<int, 2>{tensionStrip, compressionStrip};
}

void DiameterSearch::DoubleOverUtilisedPins(int c)
{
    const float capTension = Capacity(c, r_.PinCapacityIndex[size_t(c)][0]);
    const float capCompression = Capacity(c, r_.PinCapacityIndex[size_t(c)][1]);
    // A capacity of 0 cannot be divided by, so there a positive force counts as too much and a
    // force of 0 does not. Positions whose forces DesignForces set to 0 for want of a pin are
    // therefore not doubled.
    const auto over = [](float force, float capacity) { return capacity > 0 ? force / capacity > 1 : force > 0; };
    const bool lightweight = set_.Lightweight();

    // Working values: halved where a second pin shares them.
    PinTable<float> tension = r_.PinDesignTension;
    PinTable<float> compression = r_.PinDesignCompression;
    PinTable<float> temperature{};
    ForEachPosition(s_, [&](size_t j, size_t k) {
        temperature[j][k] = std::fabs(s_.Derived.PinCoefficients[j][k]) * r_.PinForceLabelFactor;
    });
    bool doubled = false;
    ForEachPosition(s_, [&](size_t j, size_t k) {
        const float x = r_.Pins.X[j][k];
        const float y = r_.Pins.Y[j][k];
        const bool overUsed =
            over(r_.PinDesignTension[j][k], capTension) || over(r_.PinDesignCompression[j][k], capCompression);
        // Comes before the zone test below, so an overloaded pin inside an anchor zone can still
        // raise the pin count of its slot although it is not doubled itself.
        if (lightweight && overUsed) {
            const int picture = NearestAnchorPicture(s_, x, y);
            for (size_t slot = 1; slot <= 4; ++slot)
                if (picture != 0 && kSlotPicture[slot] == picture)
                    r_.SlotPinCount[slot] = 2;
        }
        if (AnchorZoneAt(s_, x, y) != 0 || !overUsed)
            return;
        r_.Pins.State[j][k] = kTwoPins;
        tension[j][k] /= 2;
        compression[j][k] /= 2;
        temperature[j][k] /= 2;
        doubled = true;
    });
    if (!doubled)
        return;

    float largestTension = 0, itsCompression = 0, itsTemperature = 0;
    ForEachPosition(s_, [&](size_t j, size_t k) {
        if (AnchorZoneAt(s_, r_.Pins.X[j][k], r_.Pins.Y[j][k]) != 0 || !(tension[j][k] > largestTension))
            return;
        largestTension = tension[j][k];
        itsCompression = compression[j][k];
        itsTemperature = temperature[j][k];
    });
    // Replaces the largest temperature force from TemperatureFromCoefficients by that of the pin
    // with the largest tension after halving.
    r_.TemperatureForces[0] = itsTemperature;
    float secondTension = 0, secondCompression = 0;
    ForEachPosition(s_, [&](size_t j, size_t k) {
        const float t = r_.PinDesignTension[j][k];
        if (AnchorZoneAt(s_, r_.Pins.X[j][k], r_.Pins.Y[j][k]) == 0 && std::fabs(t - largestTension) > 0.001f &&
            t > secondTension) {
            secondTension = t;
            secondCompression = r_.PinDesignCompression[j][k];
        }
    });
    SummarizeDesignForces(r_, itsCompression, largestTension, secondCompression, secondTension);
}

void DiameterSearch::Run()
{
    // The search goes up by 1 from the smallest diameter allowed, so the first class that passes
    // is the thinnest. A start value other than 4, 5 or 6 has no class and ends in an error.
    in_.PinDiameter = in_.PinDiameterMin;
    r_.DesignErrorCount = kNoDesignError;
    std::optional<std::array<int, 2>> strips;
    int c = 0;
    for (;; in_.PinDiameter += 1) {
        c = in_.PinDiameter == 4.0f ? 0 : in_.PinDiameter == 5.0f ? 1 : in_.PinDiameter == 6.0f ? 2 : -1;
        if (c < 0) {
            r_.DesignErrorCount = kPinCheckError;
            return;
        }
        strips = TryClass(c);
        if (strips)
            break;
        if (c == 2) {
            r_.DesignErrorCount = kPinCheckError;
            return;
        }
    }
    r_.InsulationStripWidth = std::max((*strips)[0], (*strips)[1]);
    ComputePinLength(s_);

    // Extra edge pins are marked afresh: the doubling below may not keep a
    // second pin that only the last check put there.
    bool hadTwo = false;
    ForEachPosition(s_, [&](size_t j, size_t k) {
        if (r_.Pins.State[j][k] == kTwoPins) {
            r_.Pins.State[j][k] = kOnePin;
            hadTwo = true;
        }
    });
    if (hadTwo) {
        if (s_.View.CadImportState[0] != 0)
            MarkImportedEdgePins(s_);
        else
            MarkPanelEdgePins(s_);
    }
    DoubleOverUtilisedPins(c);
}

}  // namespace

int AnchorZoneAt(const DesignState& s, float x, float y)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    const auto inBox = [&](const std::array<float, 2>& a) {
        return std::fabs(x - a[0]) <= in.PinSearchRange[0] && std::fabs(y - a[1]) <= in.PinSearchRange[1];
    };
    // Later boxes win: a position inside the boxes of both slot 1 and slot 3 gets 4, not 2. The
    // box edge counts as inside, and 0 means outside all zones.
    int picture = 0;
    const bool sleeve = in.AnchorArrangement != ArrangementCode::WyWy && in.AnchorSystem == AnchorSystemCode::BqWy;
    if (inBox(sleeve ? r.SleeveAnchorXY : r.FlatAnchor1XY))
        picture = 2;
    if (inBox(r.FlatAnchorXY))
        picture = 3;
    if (inBox(r.FlatAnchor2XY))
        picture = 4;
    if (SlotFourActive(in) && inBox(r.FlatAnchor3XY))
        picture = 6;
    return picture;
}

int NearestAnchorPicture(const DesignState& s, float x, float y)
{
    const DesignResults& r = s.Results;
    const std::array<const std::array<float, 2>*, 5> at{nullptr, &r.FlatAnchor1XY, &r.FlatAnchorXY, &r.FlatAnchor2XY,
                                                        &r.FlatAnchor3XY};
    int picture = 0;
    for (size_t slot = 1; slot <= 4; ++slot) {
        const std::array<float, 2>& a = *at[slot];
        float least = 1e11f;
        ForEachPosition(s, [&](size_t j, size_t k) {
            least = std::min(least, std::hypot(r.Pins.X[j][k] - a[0], r.Pins.Y[j][k] - a[1]));
        });
        // The exact comparison works for x and y taken from the grid, because the same arithmetic
        // then runs on the same floats; a point off the grid will as a rule not match. A position
        // nearest to several anchors gets the picture of the last one.
        if (std::hypot(x - a[0], y - a[1]) == least)
            picture = kSlotPicture[slot];
    }
    return picture;
}

void VerifyPinDiameters(DesignState& state, const DesignTables& tables)
{
    // Works on the design forces and the largest distance already held in the state, so these must
    // be up to date before the call.
    DiameterSearch(state, tables).Run();
}

void CheckPinGrid(DesignState& state, const DesignTables& tables)
{
    PinCheck(state, tables).Run();
}
