/*
 * Splits the factored facing-layer weight among the anchors by lever arms and stores each anchor's
 * share in the results. ComputeAnchorLoads first finds the top height and the distance limit,
 * places the anchors on the grid in a first run, and then computes the shares. Within AnchorLoads,
 * Common sets starting loads that the method for the arrangement and rotation replaces or raises.
 * The anchor points are references into the results, so separating or swapping anchors here
 * changes the stored design positions.
 */
#include "design/anchor_loads.h"

#include "design/anchor_distance_limit.h"
#include "design/anchor_placement.h"
#include "model/design_state.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = std::array<float, 2>;

constexpr float kSeparation = 5;      // each of two coinciding anchors moves this far
constexpr float kCoincident = 0.01f;  // closer than this counts as one place
constexpr float kLeastArm = 1;        // cm

// A distance the loads divide by, at least 1 cm.
float Arm(float distance)
{
    // The sign is dropped and the 1 cm floor keeps the quotient finite when two points coincide.
    return std::max(std::fabs(distance), kLeastArm);
}

// Moves two anchors at one height (or abscissa) 5 cm each way apart: the
// one lying higher (farther right) moves up (right).
void SeparateAlong(Point& first, Point& second, size_t axis)
{
    if (std::fabs(first[axis] - second[axis]) >= kCoincident)
        return;
    // On an exact tie the first point goes down (left): two anchors at 100 end at 95 and 105.
    const float direction = first[axis] > second[axis] ? 1.0f : -1.0f;
    first[axis] += direction * kSeparation;
    second[axis] -= direction * kSeparation;
}

// Works on one state for one run: weight, centroid and panel size are copied at construction, so
// they must be final by then, while the anchor points stay live references.
class AnchorLoads {
public:
    AnchorLoads(DesignState& s)
        : s_(s), in_(s.Input), r_(s.Results), g_(r_.FacingLayerWeight[0] * in_.LoadFactor),
          cx_(r_.FacingLayerCentroid[0]), cy_(r_.FacingLayerCentroid[1]), length_(s.Derived.TotalLength),
          height_(s.Derived.TotalHeight), S(r_.SleeveAnchorXY), W(r_.FlatAnchorXY), W1(r_.FlatAnchor1XY),
          W2(r_.FlatAnchor2XY), W3(r_.FlatAnchor3XY)
    {}

    void Run(float ht);

private:
    bool WyWy() const { return in_.AnchorArrangement == ArrangementCode::WyWy; }
    bool Turned() const { return in_.TurnPanel == 1; }
    bool SlotFour() const { return in_.FourthAnchorActive == 1; }
    bool AnyOpening() const
    {
        return in_.RectOpeningCount > 0 || in_.RoundOpeningCount > 0 || in_.PolyOpeningCount > 0;
    }
    // The same condition under which ComputeAnchorLoads places the anchors on the grid.
    bool FirstRun() const { return r_.DesignPass == 1 && s_.View.RecalcStoredPosition == 0; }
    // The load-bearing partner of W: W1 in the WY-WY arrangement, else S.
    const Point& Partner() const { return WyWy() ? W1 : S; }

    void Common(float ht);
    void OneSleeveAnchor();
    void OneSleeveAnchorRotated();
    void SleeveAndFlatAnchor(float ht);
    void SleeveAndFlatAnchorRotated(float ht);
    void SwapSleeveAndFlatAnchor();
    void FlatAnchorGroupsRotated(float ht);
    void ShareFourthPair(size_t axis);

    // The constructor reads in_ and r_ to initialise the members below them, and members are
    // initialised in declaration order, so these three must stay first.
    DesignState& s_;
    PositionInput& in_;
    DesignResults& r_;
    const float g_;  // G'
    const float cx_, cy_;
    const float length_, height_;
    Point& S;
    Point& W;
    Point& W1;
    Point& W2;
    Point& W3;
    // Loads that no method sets stay 0, such as qS_ in the WY-WY arrangement, or qW3_ unless the
    // panel is turned with a fourth anchor.
    float qS_ = 0, qW_ = 0, qW1_ = 0, qW2_ = 0, qW3_ = 0, t_ = 0;
};

// With the fourth anchor, WY2 and WY3 carry the weight as a lever about the
// centre of gravity along `axis` (0 x, 1 y), pulled apart along it first; a
// pair level on that axis takes its arm from the other one.
void AnchorLoads::ShareFourthPair(size_t axis)
{
    SeparateAlong(W2, W3, axis);
    const size_t other = 1 - axis;
    const float centre = axis == 0 ? cx_ : cy_;
    const float a = std::fabs(centre - W2[axis]);
    const float b = std::fabs(centre - W3[axis]);
    float c = std::fabs(W2[axis] - W3[axis]);
    if (c == 0)
        c = std::fabs(W2[other] - W3[other]);
    // Each anchor takes the arm of the other one, so the nearer anchor carries more. With centre
    // 150, W2 at 100 and W3 at 300, the arms are 50 and 150 over 200: W2 gets 0.75 of the weight
    // and W3 0.25.
    qW2_ = g_ * b / Arm(c);
    qW3_ = g_ * a / Arm(c);
}

void AnchorLoads::Common(float ht)
{
    const Point& p = Partner();
    float a = std::fabs(cx_ - W1[0]);
    float b = std::fabs(cx_ - W[0]);
    float c = std::fabs(p[0] - W[0]);
    // A pair exactly above one another has no arm in x, so all three distances are taken in y.
    if (c == 0) {
        a = std::fabs(cy_ - W1[1]);
        b = std::fabs(cy_ - W[1]);
        c = std::fabs(p[1] - W[1]);
    }
    if (std::fabs(p[0] - W[0]) < kCoincident && std::fabs(p[1] - W[1]) < kCoincident) {
        // A pair at one point: each anchor may carry the whole weight.
        qW1_ = g_;
        qW_ = g_;
    } else {
        qW1_ = g_ * b / Arm(c);
        qW_ = g_ * a / Arm(c);
    }
    t_ = qW2_ = 0.1f * g_;

    if (!Turned())
        return;
    // The fourth pair carries the turned panel's weight; the loads of W and W1 stay as set above.
    if (SlotFour()) {
        ShareFourthPair(1);
        return;
    }
    float w = 0, k = 0;
    if (cy_ != W2[1]) {
        float u = std::fabs(p[0] - W[0]);
        if (u == 0)
            u = std::fabs(p[1] - W[1]);
        // The offset of the centroid from W2 is held by a couple on the load-bearing pair, and W2
        // takes that force combined at right angles with the weight. For weight 10, offset 30 and
        // distance 120, w is 2.5 and k about 10.3.
        w = g_ * std::fabs(cy_ - W2[1]) / Arm(u);
        k = std::hypot(w, g_);
    } else {
        float o = std::fabs(p[1] - W[1]);
        if (o == 0)
            o = 0.95f * std::fabs(p[0] - W[0]);
        w = 0.05f * g_ * ht / Arm(o);
        k = g_;
    }
    // The turned state may raise a load but not lower it, so the larger of both states remains.
    qW_ = std::max(qW_, w);
    qW1_ = std::max(qW1_, w);
    qW2_ = std::max(qW2_, k);
}

void AnchorLoads::OneSleeveAnchor()
{
    qS_ = g_;
    // Distance of the flat anchor from the panel end on its own side of the sleeve anchor.
    const float d = W[0] < S[0] ? W[0] : length_ - W[0];
    // The sleeve anchor takes the whole weight; the flat anchor gets the moment of an offset of 5%
    // of the length. With length 600 and d 50, that is 30 / 220, about 0.14 of the weight.
    qW_ = 0.05f * g_ * length_ / Arm(0.45f * length_ - d);
    if (!Turned())
        return;
    float w = qW_, k = qS_;
    if (cy_ != S[1]) {
        w = g_ * std::fabs(cy_ - S[1]) / Arm(S[0] - W[0]);
        k = std::hypot(w, g_);
    }
    qW_ = std::max(qW_, w);
    qS_ = std::max(qS_, k);
}

void AnchorLoads::OneSleeveAnchorRotated()
{
    const float d = W[1] >= S[1] ? height_ - W[1] : W[1];
    // Both branches replace the qW_ that Common set, instead of taking the larger value.
    if (cx_ != S[0]) {
        const float w = g_ * std::fabs(cx_ - S[0]) / Arm(S[1] - W[1]);
        qW_ = w;
        qS_ = std::hypot(w, g_);
    } else {
        qS_ = g_;
        qW_ = 0.05f * g_ * height_ / Arm(0.45f * height_ - d);
    }
    if (!Turned())
        return;
    float k = g_, w = 0;
    if (cy_ != S[1]) {
        const float c = Arm(S[1] - W[1]);
        k = g_ * std::fabs(cy_ - W[1]) / c;
        w = g_ * std::fabs(cy_ - S[1]) / c;
    } else {
        w = 0.05f * g_ * height_ / Arm(0.45f * height_ - d);
    }
    // An anchor exactly at the centroid's height takes the full weight, even where the 1 cm floor
    // of Arm would have made the quotient smaller.
    if (cy_ == W[1])
        w = g_;
    if (cy_ == S[1])
        k = g_;
    qW_ = std::max(qW_, w);
    qS_ = std::max(qS_, k);
}

void AnchorLoads::SwapSleeveAndFlatAnchor()
{
    // Needs both loads set, and must come before the turned-panel part, which reads the exchanged
    // points. The centroid test does not depend on the anchor positions, so without the first-run
    // condition later passes would exchange the pair again.
    if (AnyOpening() && (qW_ > qS_ || cx_ > length_ / 2) && FirstRun()) {
        std::swap(qS_, qW_);
        std::swap(S, W);
    }
}

void AnchorLoads::SleeveAndFlatAnchor(float ht)
{
    const float c = Arm(S[0] - W[0]);
    qS_ = g_ * std::fabs(cx_ - W[0]) / c;
    qW_ = g_ * std::fabs(cx_ - S[0]) / c;
    // With the centroid exactly over the sleeve anchor the lever gives the flat anchor nothing, so
    // it gets the 5% offset load of OneSleeveAnchor, with numerator and arm both doubled.
    if (S[0] == cx_) {
        const float d = S[0] <= W[0] ? length_ - W[0] : W[0];
        qW_ = 0.1f * g_ * length_ / Arm(0.9f * length_ - 2 * d);
    }
    SwapSleeveAndFlatAnchor();
    if (!Turned())
        return;
    float w = 0, k = 0;
    if (S[1] != cy_) {
        w = g_ * std::fabs(cy_ - S[1]) / Arm(S[0] - W[0]);
        k = std::hypot(w, g_);
    } else {
        // Without an offset in height a moment of 5% of the weight times ht is assumed; a level
        // pair takes 0.95 of its distance in x as the arm.
        float o = std::fabs(W[1] - S[1]);
        if (o == 0)
            o = 0.95f * std::fabs(W[0] - S[0]);
        w = 0.05f * g_ * ht / Arm(o);
        k = g_;
    }
    qW_ = std::max(qW_, w);
    qS_ = std::max(qS_, k);
}

void AnchorLoads::SleeveAndFlatAnchorRotated(float ht)
{
    if (S[0] != cx_) {
        const float w = g_ * std::fabs(cx_ - S[0]) / Arm(S[1] - W[1]);
        qW_ = w;
        qS_ = std::hypot(w, g_);
    } else {
        qW_ = 0.05f * g_ * ht / Arm(S[1] - W[1]);
        qS_ = g_;
    }
    SwapSleeveAndFlatAnchor();
    if (!Turned())
        return;
    // Rotated anchors stand apart in y, so the turned weight is shared by a lever along y, each
    // load using the other anchor's arm.
    const float c = Arm(S[1] - W[1]);
    float k = g_ * std::fabs(cy_ - W[1]) / c;
    float w = g_ * std::fabs(cy_ - S[1]) / c;
    if (cy_ == W[1])
        w = g_;
    if (cy_ == S[1])
        k = g_;
    qW_ = std::max(qW_, w);
    qS_ = std::max(qS_, k);
}

void AnchorLoads::FlatAnchorGroupsRotated(float ht)
{
    // A turned pair at one height has no lever arm about x: the loads of the
    // unturned pair hold.
    if (std::fabs(W1[1] - W[1]) >= kCoincident) {
        const float arm = std::fabs(W1[1] - W[1]);
        float v = 0;
        if (cx_ != W2[0]) {
            v = g_ * std::fabs(cx_ - W2[0]) / Arm(arm);
            qW2_ = std::hypot(v, g_);
        } else {
            v = 0.05f * g_ * ht / Arm(arm);
            qW2_ = g_;
        }
        // Replaces the loads from Common: W2 carries the weight, the pair only the couple, which
        // also becomes the torsion share.
        qW_ = t_ = qW1_ = v;
    }
    if (!Turned())
        return;
    if (SlotFour()) {
        ShareFourthPair(0);
        return;
    }
    // Must precede the arm: a level pair ends 10 cm apart, and the moved positions stay in the
    // results.
    SeparateAlong(W, W1, 1);
    const float c = Arm(W1[1] - W[1]);
    qW_ = std::max(qW_, g_ * std::fabs(cy_ - W1[1]) / c);
    qW1_ = std::max(qW1_, g_ * std::fabs(cy_ - W[1]) / c);
    qW2_ = std::max(qW2_, 0.1f * g_);
}

void AnchorLoads::Run(float ht)
{
    // Has to run first, since the methods below overwrite its loads or compare against them; an
    // unrotated WY-WY arrangement uses them as they are.
    Common(ht);
    const bool rotated = in_.SlotRotated[2] == 1;
    switch (in_.AnchorArrangement) {
    case ArrangementCode::Bq:
        if (rotated)
            OneSleeveAnchorRotated();
        else
            OneSleeveAnchor();
        break;
    case ArrangementCode::BqWy:
        if (rotated)
            SleeveAndFlatAnchorRotated(ht);
        else
            SleeveAndFlatAnchor(ht);
        break;
    case ArrangementCode::WyWy:
        if (rotated)
            FlatAnchorGroupsRotated(ht);
        break;
    }
    // In the sleeve-anchor arrangements no anchor stands at WY's mirror
    // point, yet its load is kept: the bearing search sizes the WY-WY pair
    // with these loads. Whoever looks at the anchors in place leaves it out
    // (GetLargestAnchorLoad).
    r_.SleeveAnchorShare = qS_;
    r_.FlatAnchorShare = {qW_, qW1_, qW2_};
    r_.FlatAnchor3Share = qW3_;
    r_.KrtTorsionShare = t_;
}

}  // namespace

float LowestTopHeight(const DesignState& s)
{
    if (s.View.CadImportState[0] != 0) {
        const auto& parts = s.Derived.Import.Parts;
        const int e = s.View.CadImportState[1];
        // An index outside the imported parts gives height 0, which makes the load terms that use
        // ht zero.
        return e >= 0 && size_t(e) < parts.size() ? parts[size_t(e)].TopHeight : 0.0f;
    }
    const PanelCorners& c = s.Derived.VsCorners;
    return std::min({c.Y[1], c.Y[2], c.Y[3]});
}

void ComputeAnchorShares(DesignState& state, float lowestTop)
{
    AnchorLoads(state).Run(lowestTop);
}

std::optional<PlacementLimits> ComputeAnchorLoads(DesignState& state, const DesignTables& tables,
                                                  const MessageCatalogue& messages, Prompts& prompts)
{
    const float ht = LowestTopHeight(state);
    LookUpAnchorDistanceLimit(state, tables);
    std::optional<PlacementLimits> placed;
    // Placement comes before the shares because they are computed from the anchor positions; in
    // other runs the stored positions are used and the result stays empty.
    if (state.Results.DesignPass == 1 && state.View.RecalcStoredPosition == 0)
        placed = PlaceAnchorsOnGrid(state, tables, ht, messages, prompts);
    ComputeAnchorShares(state, ht);
    return placed;
}
