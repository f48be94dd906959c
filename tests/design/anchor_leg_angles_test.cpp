#include "design/anchor_leg_angles.h"

#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr float kCover = 3.5f;

// Flat anchors of 8 cm with 40 cm bars: a = 20, b = tan 30° x 20 + (8 / 2 - 1)
// = 11.547 + 3 = 14.547. At 30° the bar ends rise tan 30° x a = 11.547.
constexpr float kA = 20;
constexpr float kB = 14.547005f;
constexpr float kRise30 = 11.547005f;

// The facing layer 400 x 300 with its lower left corner at the origin, or
// the same with the top falling from 300 at the ridge (x = 200) by 0.1 per
// cm to 280 at the right end.
void SetOutline(DesignState& s, bool gable)
{
    s.Derived.VsCorners.X = {0, 0, 200, 400, 400, 200};
    s.Derived.VsCorners.Y = {0, 300, 300, gable ? 280.0f : 300.0f, 0, 0};
    s.Derived.OutlineSlopes = {0, gable ? 0.1f : 0.0f, 0, 0};
}

// Arrangement 3 with the fourth anchor and an added WY, every anchor in the
// middle of the panel, far from each edge.
std::unique_ptr<DesignState> FlatAnchorPanel(bool gable = false)
{
    auto s = StartedState();
    SetOutline(*s, gable);
    PositionInput& in = s->Input;
    DesignResults& r = s->Results;
    in.ConcreteCover = kCover;
    in.AnchorArrangement = ArrangementCode::WyWy;
    in.FourthAnchorActive = 1;
    in.SlotRotated = {};
    in.AddedAnchorActive = 1;
    in.AddedAnchorAngle = 0;
    in.AddedAnchorLength = 8;
    in.AddedAnchorXY = {200, 150};
    r.FlatAnchorXY = r.FlatAnchor1XY = r.FlatAnchor2XY = r.FlatAnchor3XY = {200, 150};
    r.FlatAnchorLength = r.FlatAnchor1Length = r.FlatAnchor2Length = r.FlatAnchor3Length = 8;
    r.RebarLength = {70, 40, 40, 40, 40, 40};
    r.AnchorInclination.fill(-1);
    return s;
}

TEST(AnchorLegAngles, FlatAnchorBarsKeepTheCover)
{
    // Positions where a bar end overshoots the cover line by 2 cm (or 15):
    // top: y + b = 300 - 3.5 + 2; bottom: y - b = 3.5 - 2; left: x - b =
    // 3.5 - 2; right: x + b = 400 - 3.5 + 2. The reduced angle keeps
    // tan θ' x a = tan 30° x a - overshoot = 9.547; an overshoot of 15 is
    // more than the whole rise and leaves 0.
    constexpr float top = 298.5f - kB, bottom = 1.5f + kB, left = 1.5f + kB, right = 398.5f - kB;
    constexpr float reduced = kRise30 - 2;
    struct Case {
        const char* What;
        size_t Anchor;  // 1 WY, 3 WY2, 5 added WY
        bool Turned;
        std::array<float, 2> XY;
        float Rise;  // tan of the angle found x a
        bool Gable = false;
    };
    const Case cases[] = {
        {"WY above the top", 1, false, {200, top}, reduced},
        {"WY below the bottom", 1, false, {200, bottom}, reduced},
        {"turned WY past the left edge", 1, true, {left, 150}, reduced},
        {"turned WY near the top is only fitted to the sides", 1, true, {200, top}, kRise30},
        {"unturned WY2 past the right edge", 3, false, {right, 150}, reduced},
        {"unturned WY2 near the top is only fitted to the sides", 3, false, {200, top}, kRise30},
        {"added WY at 90 degrees past the left edge", 5, true, {left, 150}, reduced},
        {"WY 15 cm above the top", 1, false, {200, 311.5f - kB}, 0},
        // Under the falling top the right bar end (x = 320, top 288) is 2 cm
        // over, the left one (x = 280, top 292) 2 cm clear.
        {"WY under a sloped top", 1, false, {300, 288 - 3.5f + 2 - kB}, reduced, true},
    };
    for (const Case& c : cases) {
        auto s = FlatAnchorPanel(c.Gable);
        DesignResults& r = s->Results;
        if (c.Anchor == 1) {
            r.FlatAnchorXY = c.XY;
            s->Input.SlotRotated[2] = c.Turned;
        } else if (c.Anchor == 3) {
            r.FlatAnchor2XY = c.XY;
            s->Input.SlotRotated[3] = c.Turned;
        } else {
            s->Input.AddedAnchorXY = c.XY;
            s->Input.AddedAnchorAngle = c.Turned ? 90.0f : 0.0f;
        }
        ComputeAnchorLegAngles(*s);

        for (size_t i = 1; i < 6; ++i) {
            if (i == c.Anchor) {
                EXPECT_NEAR(std::tan(r.AnchorInclination[i]) * kA, c.Rise, 1e-4) << c.What;
            } else {
                EXPECT_NEAR(r.AnchorInclination[i], 30 * kDegree, 1e-12) << c.What << ", anchor " << i;
            }
        }
        if (c.Rise == 0) {
            EXPECT_EQ(r.AnchorInclination[c.Anchor], 0.0) << c.What;
        }
        EXPECT_EQ(r.AnchorInclination[0], -1.0) << c.What << ": no sleeve anchor in arrangement 3";
    }
}

TEST(AnchorLegAngles, SleeveAnchorTurnsUprightAtTheSides)
{
    // Bars of 70 cm at a 10.2 cm sleeve: a = b = (35 + 0.4 x 10.2) x cos 45°
    // = 27.634. A 2 cm overshoot gives θ' = atan((a - 2) / a) = 42.88°;
    // fitted at the top or bottom it is kept, fitted at a side the bars
    // stand at 90° - θ' = 47.12°.
    const float a = float((35 + 0.4 * 10.2) * std::cos(45 * kDegree));
    const double fitted = std::atan((a - 2) / a);
    struct Case {
        const char* What;
        std::array<float, 2> XY;
        double Angle;
    };
    const Case cases[] = {
        {"far from the edges", {200, 150}, 45 * kDegree},
        {"above the top", {200, 298.5f - a}, fitted},
        {"below the bottom", {200, 1.5f + a}, fitted},
        {"past the left edge", {1.5f + a, 150}, 90 * kDegree - fitted},
        {"past the right edge", {398.5f - a, 150}, 90 * kDegree - fitted},
    };
    for (const Case& c : cases) {
        auto s = FlatAnchorPanel();
        s->Input.AnchorArrangement = ArrangementCode::Bq;
        s->Results.SleeveAnchorDiameter = 10.2f;
        s->Results.SleeveAnchorXY = c.XY;
        ComputeAnchorLegAngles(*s);
        EXPECT_NEAR(s->Results.AnchorInclination[0], c.Angle, 1e-5) << c.What;
        EXPECT_NEAR(s->Results.AnchorInclination[1], 30 * kDegree, 1e-12) << c.What;
        EXPECT_EQ(s->Results.AnchorInclination[2], -1.0) << c.What << ": WY1 is no anchor of arrangement 1";
    }
}

}  // namespace
