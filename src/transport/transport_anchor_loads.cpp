#include "transport/transport_anchor_loads.h"

#include "geometry/angles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDeg = kPi / 180.0;

struct Strands {
    float LengthLeft = 0, LengthRight = 0;
    double AngleLeft = 0, AngleRight = 0;
};

// The right strand's angle over its own hook height; a height of 0 (the
// strand lies flat) is a right angle, never a division by zero.
double RightStrandAngle(float dx, float hookHeight)
{
    if (hookHeight == 0)
        return dx == 0 ? 0.0 : (dx > 0 ? 90.0 : -90.0);
    return std::atan(double(dx) / hookHeight) / kDeg;
}

// The two strands of a rope or chain from the hook at `hookHeight` above
// the left anchor, over the centre of gravity at x `xc`: the left strand
// at the chosen angle, the right one reaching the right anchor's height.
Strands RopeStrands(float xL, float yL, float xR, float yR, float xc, float hookHeight, double leftAngle)
{
    Strands st;
    st.LengthLeft = std::sqrt((xc - xL) * (xc - xL) + hookHeight * hookHeight);
    st.AngleLeft = leftAngle;
    const float hR = hookHeight - (yR - yL);
    st.LengthRight = std::sqrt((xR - xc) * (xR - xc) + hR * hR);
    st.AngleRight = RightStrandAngle(xR - xc, hR);
    return st;
}

// The angles the loads use: none under axial pull, and a right angle
// counts as none on either side (a flat right strand is -90 degrees when
// the right anchor lies left of the centre of gravity).
double LoadAngle(double angle, bool axial)
{
    if (axial || std::fabs(angle) == 90.0)
        return 0;
    return angle;
}

}  // namespace

float HookHeightForAngle(float spread, float angle)
{
    if (angle == 0)
        return 0;
    return float(std::fabs(spread) * 0.5 / std::tan(angle * kDeg));
}

double AngleForHookHeight(float spread, float hookHeight)
{
    if (hookHeight == 0)
        return 0;
    return std::atan(std::fabs(spread) * 0.5 / hookHeight) / kDeg;
}

void ComputeTransportAnchorLoads(TransportAnchorSettings& a, TransportAnchorResults& r, float g, float xc,
                                 float facingArea)
{
    const float xL = a.LeftX, yL = a.LeftY, xR = a.RightX, yR = a.RightY;
    // 1. Shares by lever arms; anchors too close or crossed share alike.
    float sL = 0.5f, sR = 0.5f;
    const float d = xR - xL;
    if (d >= 0.1f) {
        sL = (xR - xc) / d;
        sR = (xc - xL) / d;
    }

    // 2.-3. Plant strands.
    a.HookHeightPlant = HookHeightForAngle(xR - xL, a.RopeAnglePlant);
    const Strands plant = a.RiggingPlant == int(TransportRigging::RopeOrChain)
                              ? RopeStrands(xL, yL, xR, yR, xc, a.HookHeightPlant, a.RopeAnglePlant)
                              : Strands{};
    r.StrandLength[0] = plant.LengthLeft;
    r.StrandLength[1] = plant.LengthRight;
    r.StrandAngle[0] = plant.AngleLeft;
    r.StrandAngle[1] = plant.AngleRight;

    // 4.-5. Plant loads.
    const bool plantAxial = a.PullPlant == int(TransportPull::Axial);
    const bool plantTransverse = a.PullPlant == int(TransportPull::Transverse);
    const double cL = std::cos(LoadAngle(plant.AngleLeft, plantAxial) * kDeg);
    const double cR = std::cos(LoadAngle(plant.AngleRight, plantAxial) * kDeg);
    const float f = a.Adhesion * facingArea;
    const float kP = a.LiftFactorPlant;
    r.Loads[0] = float((g + f) * sL / cL);
    r.Loads[1] = float((g + f) * sR / cR);
    r.Loads[2] = float(sL * g * kP / cL);
    r.Loads[3] = float(sR * g * kP / cR);
    if (a.Production == 2 || plantTransverse) {
        r.Loads[4] = float((0.5f * g + f) * sL * kP / cL);
        r.Loads[5] = float((0.5f * g + f) * sR * kP / cR);
    } else {
        r.Loads[4] = r.Loads[5] = 0;
    }

    // 6. Site strands, both from the hook height re-derived from the site
    // strand angle.
    a.HookHeightSite = HookHeightForAngle(xR - xL, a.RopeAngleSite);
    const Strands site = a.RiggingSite == int(TransportRigging::RopeOrChain)
                             ? RopeStrands(xL, yL, xR, yR, xc, a.HookHeightSite, a.RopeAngleSite)
                             : Strands{};
    r.StrandLength[2] = site.LengthLeft;
    r.StrandLength[3] = site.LengthRight;
    r.StrandAngle[2] = site.AngleLeft;
    r.StrandAngle[3] = site.AngleRight;

    // 7.-8. Site loads.
    const bool siteAxial = a.PullSite == int(TransportPull::Axial);
    const double sLc = std::cos(LoadAngle(site.AngleLeft, siteAxial) * kDeg);
    const double sRc = std::cos(LoadAngle(site.AngleRight, siteAxial) * kDeg);
    const float kS = a.LiftFactorSite;
    r.Loads[6] = float(sL * g * kS / sLc);
    r.Loads[7] = float(sR * g * kS / sRc);
    if (a.PullSite == int(TransportPull::Transverse)) {
        r.Loads[8] = float(sL * g * 0.5f * kS / sLc);
        r.Loads[9] = float(sR * g * 0.5f * kS / sRc);
    } else {
        r.Loads[8] = r.Loads[9] = 0;
    }

    // 9. The design load in t.
    r.DesignLoad = *std::max_element(r.Loads.begin(), r.Loads.end()) * 0.1f;
}
