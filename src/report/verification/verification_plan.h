#pragma once

#include <QString>

#include <array>
#include <vector>

struct DesignState;

// The sections of the verification pages, in the order the driver writes
// them.
enum class VerificationSectionKind : int {
    Pins,
    KrtBearingAnchor,
    KrtTorsionAnchor,
    PinTorsionAnchor,
    DlxHeader,
    DlxPointHeader,
    DlxInteraction,
    SleeveAnchor,
    AnchorGroupHeader,  // Point: 1 torsion-anchor group, 0 load-bearing group
    BearingPointHeader,
    ConeFailure,
    ConeFailureLc,
    ConeMoment,
    ConeShear,
    SteelStability,
    SteelStabilityMax,
    PullOut,
    ReinforcementPictures,
    ClosingPages,
};

struct VerificationSection {
    VerificationSectionKind Kind = VerificationSectionKind::Pins;
    int Point = 0;  // bearing point 1..4, the group mode, or 0

    bool operator==(const VerificationSection&) const = default;
};

// What decides the sections: codes as integers, arrays 1-based.
struct VerificationPlanInput {
    int ActivePinCount = 0;
    int AnchorSystem = 1;       // 1 KRT, 2 BQ-WY, 3 DLX
    int AnchorArrangement = 3;  // 1 BQ, 2 BQ-WY, 3 WY-WY
    int TorsionAnchorMode = 1;  // 2: the pins serve as torsion anchor
    int TurnPanel = 0;
    int FourthAnchorActive = 0;
    std::array<int, 5> SlotHidden{};
    int LightweightConcrete = 0;
    std::array<int, 5> FlatAnchorCase{};  // per bearing point: case 1..5
    int ReportForm = 3;                   // 1 short: no closing pages
    int ReportFullForm = 0;               // 1: every block of a BQ-WY point
};

VerificationPlanInput VerificationPlanInputFrom(const DesignState& state);

// The sections of the verification pages after the loads, in order.
std::vector<VerificationSection> PlanVerificationSections(const VerificationPlanInput& in);

// "Pins", "DlxPointHeader(2)", ... for tests and the text dump.
QString VerificationSectionName(const VerificationSection& section);
