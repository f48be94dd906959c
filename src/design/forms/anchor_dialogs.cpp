#include "design/forms/anchor_dialogs.h"

#include "base/prompts.h"
#include "design/anchor_clamping.h"
#include "design/anchor_editing.h"
#include "design/anchor_leg_angles.h"
#include "design/anchor_slot.h"
#include "design/anchor_spacing.h"
#include "design/hand_edit_checks.h"
#include "design/outline_edges.h"
#include "model/design_context.h"
#include "model/length_units.h"

#include <algorithm>
#include <cmath>

namespace {

bool Imported(const DesignState& s)
{
    return s.View.CadImportState[0] == 1;
}

// The added flat anchor's entry of the reinforcement arrays.
constexpr size_t kAddedRebar = 5;

// The partner a typed position of `slot` mirrors, 0 for none: the
// load-bearing pair only with flat anchors on both sides (KRT and DLX
// always), slot 4 only while it is in use.
int LinkedPartner(const AnchorInput& a, int slot)
{
    if (a.AnchorLinking != 1)
        return 0;
    const bool flatPair = a.AnchorSystem != AnchorSystemCode::BqWy || a.AnchorArrangement == ArrangementCode::WyWy;
    switch (slot) {
    case 1: return flatPair ? 2 : 0;
    case 2: return flatPair ? 1 : 0;
    case 3: return a.FourthAnchorActive == 1 ? 4 : 0;
    case 4: return 3;
    default: return 0;
    }
}

// The design position a mirrored partner takes: slot 1 of the linked pair
// is always the flat anchor W1.
std::array<float, 2>& PartnerDesignXY(DesignState& s, int partner)
{
    return partner == 1 ? s.Results.FlatAnchor1XY : *AnchorDesignXY(s, partner);
}

int PictureOfSlot(int slot)
{
    return slot == 4 ? 6 : slot + 1;
}

}  // namespace

QString LengthUnitLabel(LengthUnitCode unit, int language)
{
    const bool german = language == 1;
    switch (unit) {
    case LengthUnitCode::Mm: return QStringLiteral("mm");
    case LengthUnitCode::Cm: return QStringLiteral("cm");
    case LengthUnitCode::M: return QStringLiteral("m");
    case LengthUnitCode::Inch: return german ? QStringLiteral("Zoll") : QStringLiteral("inch");
    case LengthUnitCode::Foot: return german ? QStringLiteral("Fuß") : QStringLiteral("foot");
    case LengthUnitCode::Yard: return german ? QStringLiteral("Yard") : QStringLiteral("yard");
    }
    return QStringLiteral("cm");  // a damaged unit code counts as cm
}

bool AddedKrtKindsAllowed(const AnchorInput& anchors)
{
    return anchors.AnchorSystem != AnchorSystemCode::BqWy;
}

void ChooseAddedAnchorKind(DesignState& s, int kind)
{
    if (kind < kAddedWy || kind > kAddedKrt2)
        return;
    s.Input.AddedAnchorKind = kind;
    if (kind == kAddedWy)
        return;
    KrtTextValues& texts = s.Results.KrtTexts;
    const int type = s.Results.KrtType;
    if (type < 1 || type >= int(texts.Bearing.size()))
        return;
    // "KRT-k-dd-hhh": the fifth character is the type digit.
    QString designation = texts.Bearing[size_t(type)].left(12);
    if (designation.size() >= 5)
        designation[4] = QChar(u'0' + kind);
    texts.AddedDesignation[size_t(kind)] = designation;
}

int AddedAnchorLengthItem(const PositionInput& in)
{
    // FindFlatAnchorLengthIndex counts from 120 mm; anything else shows 80.
    return FindFlatAnchorLengthIndex(in.AddedAnchorLength * 10.0f);
}

int ChooseAddedAnchorLength(PositionInput& in, int item)
{
    if (item < 0 || item >= int(kAddedAnchorLengthItems.size()))
        return AddedAnchorLengthItem(in);
    // Lightweight concrete does not hold the shortest flat anchor.
    if (item == 0 && in.LightweightConcrete == ConcreteKind::Lightweight)
        item = 1;
    in.AddedAnchorLength = std::trunc(float(kAddedAnchorLengthItems[size_t(item)]) * 0.1f);
    return item;
}

AddedAnchorStart PrepareAddedAnchor(DesignState& s)
{
    PositionInput& in = s.Input;
    AddedAnchorStart start;
    start.KrtKindsEnabled = AddedKrtKindsAllowed(in);
    ChooseAddedAnchorKind(s, start.KrtKindsEnabled ? kAddedKrt1 : kAddedWy);
    start.Kind = in.AddedAnchorKind;
    // The dialog stores what it shows: a length that is no item becomes
    // the item shown, as does an angle other than 0 or 90.
    start.LengthItem = ChooseAddedAnchorLength(in, AddedAnchorLengthItem(in));
    if (in.AddedAnchorAngle != 90.0f)
        in.AddedAnchorAngle = 0;
    start.Angle90 = in.AddedAnchorAngle == 90.0f;
    return start;
}

void FinishAddedAnchor(DesignState& s, const DesignTables& tables)
{
    s.View.AnchorSlotXY[size_t(OverlayIndex(kAddedAnchorSlot))] = s.Input.AddedAnchorXY;
    // The bars first: the bar angles are fitted with the bar length.
    DesignResults& r = s.Results;
    r.RebarLength[kAddedRebar] = tables.FlatAnchorRebarLength;
    r.RebarDiameterAndCount[kAddedRebar][0] = tables.FlatAnchorRebarDiameter;
    // Length classes of 4 cm; a length outside the table (an old file) takes
    // the nearest class.
    const int lengthClass =
        std::clamp(int(std::trunc(s.Input.AddedAnchorLength / 4.0f)), 1, int(tables.FlatAnchorRebarCount.size()) - 1);
    r.RebarDiameterAndCount[kAddedRebar][1] = tables.FlatAnchorRebarCount[size_t(lengthClass)];
    if (!Imported(s))
        ComputeAnchorLegAngles(s);
}

CoordinateBounds FacingCoordinateBounds(const PanelOutline& o)
{
    const PanelCorners& c = o.VsCorners;
    CoordinateBounds b;
    b.Left = c.X[0];
    b.Right = c.X[4];
    b.Top = std::max({c.Y[1], c.Y[2], c.Y[3]});
    b.Bottom = std::min({c.Y[0], c.Y[4], c.Y[5]});
    return b;
}

float TakeCoordinate(float kept, float typedCm, float low, float high)
{
    return typedCm > low && typedCm < high ? typedCm : kept;
}

std::array<float, 2> AnchorPositionOfPicture(const DesignState& s, int activeSlot)
{
    const std::array<float, 2>* xy = AnchorDesignXY(s, SlotOfImage(activeSlot));
    return xy ? *xy : std::array<float, 2>{};
}

bool InsideFacingOutline(const PanelOutline& o, const std::array<float, 2>& p)
{
    const auto [left, right] = std::minmax_element(o.VsCorners.X.begin(), o.VsCorners.X.end());
    if (p[0] < *left || p[0] > *right)
        return false;
    return p[1] >= OutlineBottomAt(o, p[0]) && p[1] <= OutlineTopAt(o, p[0]);
}

AnchorCoordinatesOutcome ApplyAnchorCoordinates(DesignState& s, const DesignContext& context, Prompts& prompts,
                                                int activeSlot, std::array<float, 2> xy)
{
    AnchorCoordinatesOutcome outcome;
    const int slot = SlotOfImage(activeSlot);
    if (slot == 0)
        return outcome;
    const DesignState before = s;
    auto& draw = s.View.AnchorSlotXY;
    if (slot == 1) {
        // Both positions of slot 1 are kept alike.
        s.Results.SleeveAnchorXY = xy;
        if (s.Input.AnchorArrangement == ArrangementCode::WyWy)
            s.Results.FlatAnchor1XY = xy;
    } else {
        *AnchorDesignXY(s, slot) = xy;
    }
    const bool imported = Imported(s);
    if (slot != kAddedAnchorSlot && !imported)
        ClampAnchorsToOutline(s, context.Tables, s.Results.KrtType);
    const std::array<float, 2> moved = *AnchorDesignXY(s, slot);
    draw[size_t(OverlayIndex(slot))] = moved;

    const int partner = LinkedPartner(s.Input, slot);
    if (partner != 0) {
        // The load-bearing pair mirrors in x, slots 3 and 4 in y.
        const size_t axis = slot <= 2 ? 0 : 1;
        const float mirrored = 2 * s.Results.FacingLayerCentroid[axis] - moved[axis];
        PartnerDesignXY(s, partner)[axis] = mirrored;
        draw[size_t(OverlayIndex(partner))][axis] = mirrored;
        outcome.Pictures.push_back(PictureOfSlot(partner));
    }

    // Neither the anchor nor its mirror may end up outside the facing layer.
    if (!imported && (!InsideFacingOutline(s.Derived, moved) ||
                      (partner != 0 && !InsideFacingOutline(s.Derived, PartnerDesignXY(s, partner))))) {
        s = before;
        outcome.Pictures.clear();
        return outcome;
    }
    // Nor may the added anchor, lined up at the end of the edit with the
    // anchors as they stand now, come to lie in an opening or outside it.
    if (AddedAnchorEditRefused(before, s, true)) {
        outcome.AddedAnchorRefusal = AddedAnchorRefusal(s, CheckAddedAnchorPlace(s));
        s = before;
        outcome.Pictures.clear();
        return outcome;
    }
    outcome.Applied = true;
    outcome.Pictures.push_back(activeSlot);
    outcome.SpacingWarning = CheckAnchorSpacing(s, context.Tables, true, context.Messages, prompts);
    return outcome;
}
