#include "report/drawing/report_drawing.h"

#include "base/colour_value.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/drawing/report_dimension_lines.h"
#include "report/engine/page_model.h"
#include "report/engine/report_picture.h"
#include "report/engine/text_measure.h"
#include "view/anchor_picture.h"

#include <QPainter>

#include <cmath>
#include <memory>
#include <vector>

// The anchors on the report's panel drawing are the result view's anchor
// pictures, drawn as vectors at the drawing's scale: one symbol per anchor,
// whichever window or page shows it. The layer decides which anchors the
// page shows and writes their bearing-point numbers beside them.

namespace {

constexpr int kBlack = 0x000000;
constexpr int kRed = 0x0000FF;  // 0xBBGGRR
constexpr int kAnchorPenWidth = 2;
constexpr double kLabelGap = 2;

struct ReportAnchor {
    int Slot = 0;    // 1..4, 5 the anchor added by hand
    int Number = 0;  // the bearing point written beside it; 0: none
    std::array<float, 2> XY{};
    int Colour = kBlack;
    bool AlongX = false;  // lies along page x: its number stands to the right, else below
};

// The anchors' colour, black in a black-and-white drawing.
int AnchorColour(const DesignState& s, bool colour)
{
    return colour ? s.View.AnchorColour : kBlack;
}

bool SlotAlongX(const DesignState& s, int slot)
{
    if (slot == 5)
        return s.Input.AddedAnchorAngle == 90;
    const bool rotated = s.Input.SlotRotated[size_t(slot)] == 1;
    return slot <= 2 ? rotated : !rotated;
}

// The number of the anchor added by hand follows the anchors of the layout.
int AddedAnchorNumber(const PositionInput& in)
{
    if (in.AnchorArrangement != ArrangementCode::WyWy)
        return 3;
    return in.FourthAnchorActive == 1 ? 5 : 4;
}

bool Hidden(const PositionInput& in, int slot)
{
    return in.SlotHidden[size_t(slot)] == 1;
}

// Which anchors the page shows, in drawing order.
std::vector<ReportAnchor> ShownAnchors(const DesignState& s, bool inColour)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    const int colour = AnchorColour(s, inColour);
    const bool pinTorsion = in.TorsionAnchorMode == 2;
    const bool wywy = in.AnchorArrangement == ArrangementCode::WyWy;
    std::vector<ReportAnchor> shown;
    const auto add = [&](int slot, int number, std::array<float, 2> xy, int pen) {
        shown.push_back({slot, number, xy, pen, SlotAlongX(s, slot)});
    };
    const bool addedAngleDrawn = in.AddedAnchorAngle == 0 || in.AddedAnchorAngle == 90;

    switch (in.AnchorSystem) {
    case AnchorSystemCode::BqWy:
        if (!Hidden(in, 1))
            add(1, 1, wywy ? r.FlatAnchor1XY : r.SleeveAnchorXY, colour);
        // Pins standing in for the torsion anchor are shown even where the
        // slot is switched off; they carry no number.
        if (pinTorsion && in.AnchorArrangement == ArrangementCode::Bq)
            add(2, 0, r.FlatAnchorXY, colour);
        else if (!Hidden(in, 2))
            add(2, 2, r.FlatAnchorXY, colour);
        if (wywy && !Hidden(in, 3))
            add(3, pinTorsion ? 0 : 3, r.FlatAnchor2XY, colour);
        if (wywy && in.FourthAnchorActive == 1 && !Hidden(in, 4))
            add(4, 4, r.FlatAnchor3XY, colour);
        if (in.AddedAnchorActive == 1 && in.AddedAnchorKind == 0 && addedAngleDrawn)
            add(5, AddedAnchorNumber(in), in.AddedAnchorXY, colour);
        break;
    case AnchorSystemCode::Krt:
        // Every anchor of the layout, switched off or not; pins standing in
        // for the torsion anchor are red in both colour modes.
        add(1, 1, r.FlatAnchor1XY, colour);
        add(2, 2, r.FlatAnchorXY, colour);
        add(3, 3, r.FlatAnchor2XY, pinTorsion ? kRed : colour);
        if (in.FourthAnchorActive == 1)
            add(4, 4, r.FlatAnchor3XY, colour);
        if (in.AddedAnchorActive == 1 && addedAngleDrawn)
            add(5, AddedAnchorNumber(in), in.AddedAnchorXY, colour);
        break;
    case AnchorSystemCode::Dlx:
        add(1, 1, r.FlatAnchor1XY, colour);
        add(2, 2, r.FlatAnchorXY, colour);
        add(3, 3, r.FlatAnchor2XY, colour);
        if (in.FourthAnchorActive == 1)
            add(4, 4, r.FlatAnchor3XY, colour);
        break;
    }
    return shown;
}

// The picture of one anchor, painted when the page is drawn. It keeps its
// own copy of the position, as the page outlives the build.
std::shared_ptr<const ReportPicture> AnchorPicture(const std::shared_ptr<const DesignState>& state,
                                                   const DesignTables* tables, const AnchorPictureCall& call,
                                                   const AnchorPictureSize& size, bool empty, const QString& what)
{
    const QSize pixels = size.Pixels();
    const auto paint = [state, tables, call, size, empty](QPainter& p) {
        AnchorPictureCall c = call;
        c.State = state.get();
        c.Tables = tables;
        ReportFont font;
        font.PointSize = kReportChainFontSize;
        c.Font = ReportQFont(font, p.device());
        const AnchorPictureMember member = empty ? AnchorMarkerMember() : AnchorPictureMemberFor(*state, c.Marker.Slot);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::white);
        member.Symbol(p, c, size);
        p.restore();
    };
    return std::make_shared<VectorPicture>(QSizeF(pixels), paint, what);
}

}  // namespace

void DrawReportAnchors(ReportDrawing& drawing)
{
    const DesignState& s = drawing.State();
    const ReportDrawTransform& t = drawing.Transform;
    const float scale = t.DrawScaleX;
    if (!(scale > 0) || !std::isfinite(scale))
        return;  // a panel without extent has no anchors to place
    const auto copy = std::make_shared<const DesignState>(s);
    const DesignTables* tables = &drawing.Context().Tables;

    for (const ReportAnchor& a : ShownAnchors(s, drawing.Colour)) {
        AnchorPictureCall call;
        call.State = &s;
        call.Tables = tables;
        call.Transform.ScaleX = scale;
        call.Transform.ScaleY = scale;
        call.Marker.Slot = a.Slot;
        call.Marker.Picture = a.Slot == 4 ? 6 : a.Slot + 1;
        call.Marker.XY = a.XY;
        call.Marker.Number = 0;  // the page writes the number itself
        call.PenColour = a.Colour;
        call.PenWidth = kAnchorPenWidth;
        const AnchorPictureMember member = AnchorPictureMemberFor(s, a.Slot);
        bool empty = false;
        const AnchorPictureSize size = SizeAnchorPicture(member, call, &empty);

        const QPointF centre = t.Facing(a.XY[0], a.XY[1]);
        ReportObject picture;
        picture.Kind = ReportObjectKind::Picture;
        const QSize pixels = size.Pixels();
        picture.Bounds = QRectF(centre.x() - size.W / 2, centre.y() - size.H / 2, pixels.width(), pixels.height());
        picture.Picture = AnchorPicture(copy, tables, call, size, empty,
                                        QStringLiteral("anchor of slot %1").arg(a.Slot));
        const QRectF bounds = drawing.Report().AddObject(drawing.Page(), picture).Bounds;

        if (a.Number <= 0)
            continue;
        const QString text = QString::number(a.Number);
        const QSizeF textSize = ChainTextSize(text);
        const QPointF at = a.AlongX ? QPointF(bounds.right() + kLabelGap, centre.y() - textSize.height() / 2)
                                    : QPointF(centre.x() - textSize.width() / 2, bounds.bottom() + kLabelGap);
        AddChainLabel(drawing, at, text, ColourFromValue(a.Colour));
    }
}
