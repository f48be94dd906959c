/*
 * Decides which verification sections a position gets and in which order, and returns them as a
 * plain list. VerificationPlanInputFrom first flattens the design state into integer codes, so
 * that PlanVerificationSections depends on nothing but its argument. The plan then goes through
 * pins, the blocks of the anchor system and the closing sections; the BQ-WY part is delegated to
 * AddBqWy, which calls AddBearingPoint for each flat anchor shown. The order of the push_back
 * calls is the order of the list.
 */
#include "report/verification/verification_plan.h"

#include "model/design_state.h"

namespace {

using Kind = VerificationSectionKind;

// The header of a BQ-WY bearing point and its blocks: by the verification
// case the design chose, or all of them in the full form.
void AddBearingPoint(std::vector<VerificationSection>& out, const VerificationPlanInput& in, int p)
{
    // The header goes out before any case is tested, so a chosen case of 0 outside the full form
    // leaves a header with no block below it.
    out.push_back({Kind::BearingPointHeader, p});
    const int chosen = in.FlatAnchorCase[std::size_t(p)];
    const bool all = in.ReportFullForm == 1;
    // Case c stands at position c - 1, so case 3 gives PullOut. Reordering an array changes which
    // block a case number prints.
    static constexpr Kind normal[] = {Kind::ConeFailure, Kind::SteelStability, Kind::PullOut, Kind::ConeMoment,
                                      Kind::ConeShear};
    static constexpr Kind lightweight[] = {Kind::ConeFailureLc, Kind::SteelStabilityMax};
    // Lightweight concrete knows cases 1 and 2 only; a chosen case of 3 to 5 adds no block here.
    if (in.LightweightConcrete == 1) {
        for (int c = 1; c <= 2; ++c)
            if (all || chosen == c)
                out.push_back({lightweight[c - 1], p});
        return;
    }
    for (int c = 1; c <= 5; ++c)
        if (all || chosen == c)
            out.push_back({normal[c - 1], p});
}

// Arrangements 1 and 2 pair a sleeve anchor in slot 1 with a flat anchor in slot 2, while
// arrangement 3 uses flat anchors at up to four points. A hidden slot drops its sections, and any
// other arrangement adds nothing.
void AddBqWy(std::vector<VerificationSection>& out, const VerificationPlanInput& in)
{
    const auto hidden = [&in](int slot) { return in.SlotHidden[std::size_t(slot)] != 0; };
    int group = 0;
    if (in.AnchorArrangement == 1)
        group = in.TorsionAnchorMode == 2 ? 0 : 1;
    if (in.AnchorArrangement == 1 || in.AnchorArrangement == 2) {
        if (!hidden(1))
            out.push_back({Kind::SleeveAnchor, 0});
        // In mode 2 the pins take over torsion, so slot 2 is left out here and
        // PlanVerificationSections adds PinTorsionAnchor instead.
        if (in.TorsionAnchorMode != 2 && !hidden(2)) {
            out.push_back({Kind::AnchorGroupHeader, group});
            AddBearingPoint(out, in, 2);
        }
        return;
    }
    if (in.AnchorArrangement != 3)
        return;
    // Element 0 stays unused so that slot numbers index the array directly.
    std::array<bool, 5> shown{};
    int count = 0;
    for (int p = 1; p <= 2; ++p)
        if (!hidden(p)) {
            shown[std::size_t(p)] = true;
            ++count;
        }
    // In a turned panel points 3 and 4 join the load-bearing group. Setting group to 0 keeps point
    // 3 from being listed a second time by the last block.
    if (in.TurnPanel == 1) {
        group = 0;
        if (!hidden(3)) {
            shown[3] = true;
            ++count;
        }
        if (in.FourthAnchorActive == 1 && !hidden(4)) {
            shown[4] = true;
            ++count;
        }
    } else {
        group = in.TorsionAnchorMode == 2 ? 0 : 1;
    }
    // The group header depends on the count, so that it never stands without a point below it.
    if (count > 0) {
        out.push_back({Kind::AnchorGroupHeader, 0});
        for (int p = 1; p <= 4; ++p)
            if (shown[std::size_t(p)])
                AddBearingPoint(out, in, p);
    }
    // An unturned panel in mode 1 with nothing hidden gives header 0, points 1 and 2, then header
    // 1 and point 3.
    if (group == 1 && !hidden(3)) {
        out.push_back({Kind::AnchorGroupHeader, 1});
        AddBearingPoint(out, in, 3);
    }
}

}  // namespace

VerificationPlanInput VerificationPlanInputFrom(const DesignState& state)
{
    const PositionInput& in = state.Input;
    VerificationPlanInput plan;
    plan.ActivePinCount = state.Results.ActivePinCount;
    plan.AnchorSystem = int(in.AnchorSystem);
    plan.AnchorArrangement = int(in.AnchorArrangement);
    plan.TorsionAnchorMode = in.TorsionAnchorMode;
    plan.TurnPanel = in.TurnPanel;
    plan.FourthAnchorActive = in.FourthAnchorActive;
    // Slot 0 is skipped and keeps its initial 0, since the arrays are 1-based.
    for (std::size_t slot = 1; slot <= 4; ++slot)
        plan.SlotHidden[slot] = in.SlotHidden[slot];
    plan.LightweightConcrete = int(in.LightweightConcrete);
    // Bearing point p is the flat anchor of slot p.
    for (std::size_t p = 1; p <= 4; ++p)
        plan.FlatAnchorCase[p] = state.Results.FlatAnchorResults.WYBerFall[p];
    plan.ReportForm = state.View.ReportForm;
    plan.ReportFullForm = state.View.ReportFullForm;
    return plan;
}

std::vector<VerificationSection> PlanVerificationSections(const VerificationPlanInput& in)
{
    std::vector<VerificationSection> out;
    if (in.ActivePinCount > 0)
        out.push_back({Kind::Pins, 0});
    if (in.AnchorSystem == 2)
        AddBqWy(out, in);
    if (in.AnchorSystem == 1) {
        out.push_back({Kind::KrtBearingAnchor, 0});
        if (in.TurnPanel == 0 && in.TorsionAnchorMode == 1)
            out.push_back({Kind::KrtTorsionAnchor, 0});
    }
    // DLX is left out here because its own branch below adds the same section, there depending on
    // the panel not being turned.
    if ((in.AnchorSystem == 1 || in.AnchorSystem == 2) && in.TorsionAnchorMode == 2)
        out.push_back({Kind::PinTorsionAnchor, 0});
    if (in.AnchorSystem == 3) {
        // Two points for an unturned panel, three for a turned one, four if the fourth anchor is
        // active as well.
        int points = 2;
        if (in.TurnPanel == 1) {
            ++points;
            if (in.FourthAnchorActive == 1)
                ++points;
        }
        out.push_back({Kind::DlxHeader, 0});
        for (int p = 1; p <= points; ++p) {
            out.push_back({Kind::DlxPointHeader, p});
            out.push_back({Kind::DlxInteraction, p});
        }
        if (in.TurnPanel == 0)
            out.push_back({Kind::PinTorsionAnchor, 0});
    }
    if (in.ReportForm != 1) {
        out.push_back({Kind::ReinforcementPictures, 0});
        out.push_back({Kind::ClosingPages, 0});
    }
    return out;
}

QString VerificationSectionName(const VerificationSection& section)
{
    // Indexed by the enum value, so the names must keep the order of VerificationSectionKind; a
    // new kind needs its name at the same place.
    static const char* const names[] = {
        "Pins",
        "KrtBearingAnchor",
        "KrtTorsionAnchor",
        "PinTorsionAnchor",
        "DlxHeader",
        "DlxPointHeader",
        "DlxInteraction",
        "SleeveAnchor",
        "AnchorGroupHeader",
        "BearingPointHeader",
        "ConeFailure",
        "ConeFailureLc",
        "ConeMoment",
        "ConeShear",
        "SteelStability",
        "SteelStabilityMax",
        "PullOut",
        "ReinforcementPictures",
        "ClosingPages",
    };
    QString name = QString::fromLatin1(names[int(section.Kind)]);
    // Kinds that can occur more than once in a plan carry their Point in the name, as in
    // "ConeShear(2)"; the others keep the bare name.
    switch (section.Kind) {
    case Kind::DlxPointHeader:
    case Kind::DlxInteraction:
    case Kind::AnchorGroupHeader:
    case Kind::BearingPointHeader:
    case Kind::ConeFailure:
    case Kind::ConeFailureLc:
    case Kind::ConeMoment:
    case Kind::ConeShear:
    case Kind::SteelStability:
    case Kind::SteelStabilityMax:
    case Kind::PullOut: name += QStringLiteral("(%1)").arg(section.Point); break;
    default: break;
    }
    return name;
}
