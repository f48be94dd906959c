/*
 * Chooses the two reinforcement sketches of a panel and draws them as vector pictures.
 * ReinforcementPictureInputFrom copies the few inputs that matter, ChooseReinforcementPictures
 * turns them into a left and a right sketch, and MakeReinforcementSketch wraps the matching paint
 * function in a picture. The choice needs no painter and no DesignState. The paint functions draw
 * in one square of side kSize, in which y grows downwards.
 */
#include "report/verification/reinforcement_pictures.h"

#include "model/design_state.h"
#include "report/engine/report_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The side of the square sketches. Some coordinates are measured from it and others are fixed
// numbers, so a new size also means going through the fixed ones.
constexpr double kSize = kReinforcementSketchSize;
const QColor kConcrete(225, 225, 225);
const QColor kInsulation(250, 235, 160);
const QColor kBar(200, 0, 0);

QPen Outline(double width = 1.0)
{
    return QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen BarPen()
{
    return QPen(kBar, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The point is the left end of the text's baseline, not its top corner. Font and pen stay changed
// afterwards, so a caller that goes on drawing has to set its pen again.
void Label(QPainter& p, const QPointF& at, const QString& text)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(at, text);
}

// A wall section standing upright: facing layer left, insulation, load-
// bearing layer right.
void WallSection(QPainter& p, double facingRight, double bearingLeft)
{
    p.setPen(Outline());
    p.setBrush(kConcrete);
    p.drawRect(QRectF(8, 6, facingRight - 8, kSize - 12));
    p.drawRect(QRectF(bearingLeft, 6, kSize - 8 - bearingLeft, kSize - 12));
    // Fills the gap between the two layers exactly, from the right edge of the facing to the left
    // edge of the bearing layer. Pen and brush are left set, which is why the callers choose their
    // own next.
    p.setBrush(kInsulation);
    p.drawRect(QRectF(facingRight, 6, bearingLeft - facingRight, kSize - 12));
}

// A bar seen end-on.
void BarSection(QPainter& p, QPointF centre)
{
    // No outline, so that the dot keeps its radius of 3.2; the callers have to set a pen again
    // before drawing lines.
    p.setPen(Qt::NoPen);
    p.setBrush(kBar);
    p.drawEllipse(centre, 3.2, 3.2);
}

// The KRT anchor in section: a wire ring through the insulation, anchored
// in both layers, with its R bar in the facing and its S bar in the
// load-bearing layer.
void PaintKrtBars(QPainter& p)
{
    const double facingRight = 42, bearingLeft = 84;
    WallSection(p, facingRight, bearingLeft);
    // Without this the open wire path would be filled with the insulation colour left by
    // WallSection.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.6));
    QPainterPath wire;
    wire.moveTo(22, 40);
    // Four zigzags of 18 each: the wire starts on the left at y = 40, touches the right side at
    // 49, 67, 85 and 103 and ends on the left at 112.
    for (int i = 0; i < 4; ++i) {
        const double y = 40 + i * 18;
        wire.lineTo(118, y + 9);
        wire.lineTo(22, y + 18);
    }
    p.drawPath(wire);
    // Puts a bar into each bend of the wire, five on the left and four on the right, hence the
    // test in the loop. The centres lie 2 inside the bends.
    for (int i = 0; i <= 4; ++i) {
        BarSection(p, QPointF(24, 40 + i * 18 - (i == 4 ? 0 : 0)));
        if (i < 4)
            BarSection(p, QPointF(116, 49 + i * 18));
    }
    p.setPen(BarPen());
    p.drawLine(QPointF(28, 22), QPointF(28, 121));
    p.drawLine(QPointF(112, 22), QPointF(112, 121));
    Label(p, QPointF(13, 136), QStringLiteral("r"));
    Label(p, QPointF(118, 136), QStringLiteral("s"));
}

// Plan of a sleeve anchor with two bars crossing round it in each layer.
void PaintSleeveBars(QPainter& p)
{
    const QPointF centre(kSize / 2, kSize / 2);
    p.setPen(Outline());
    p.setBrush(kConcrete);
    p.drawRect(QRectF(6, 6, kSize - 12, kSize - 12));
    p.setBrush(Qt::white);
    p.setPen(Outline(1.6));
    p.drawEllipse(centre, 26, 26);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 21, 21);
    p.setPen(BarPen());
    // Distance of the bars from the centre. The outer ring has a radius of 26, so the bar axes
    // pass it at a distance of 8.
    const double r = 34;
    p.drawLine(QPointF(16, centre.y() - r), QPointF(kSize - 16, centre.y() - r));
    p.drawLine(QPointF(16, centre.y() + r), QPointF(kSize - 16, centre.y() + r));
    p.drawLine(QPointF(centre.x() - r, 16), QPointF(centre.x() - r, kSize - 16));
    p.drawLine(QPointF(centre.x() + r, 16), QPointF(centre.x() + r, kSize - 16));
}

// Plan of a flat anchor (a bent sheet in the insulation plane) with one bar
// on each side of it.
void PaintFlatAnchorBars(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kConcrete);
    p.drawRect(QRectF(6, 6, kSize - 12, kSize - 12));
    p.setBrush(QColor(160, 160, 170));
    p.setPen(Outline(1.2));
    p.drawRect(QRectF(24, kSize / 2 - 4, kSize - 48, 8));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 5; ++i) {
        // Divides the length of the sheet by six, so that the five holes are evenly spaced and
        // none falls on an end.
        const double x = 24 + i * (kSize - 48) / 6;
        p.drawEllipse(QPointF(x, kSize / 2), 2, 2);
    }
    p.setPen(BarPen());
    p.drawLine(QPointF(16, kSize / 2 - 20), QPointF(kSize - 16, kSize / 2 - 20));
    p.drawLine(QPointF(16, kSize / 2 + 20), QPointF(kSize - 16, kSize / 2 + 20));
}

// Section through the layers with two pins crossing at right angles.
void PaintCrossedPins(QPainter& p)
{
    const double facingRight = 42, bearingLeft = 84;
    WallSection(p, facingRight, bearingLeft);
    const QPointF centre((facingRight + bearingLeft) / 2, kSize / 2);
    // Both arms run the same distance in x and y, which makes the pins diagonals at 45° and their
    // crossing a right angle.
    const double reach = 48;
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-reach, -reach), centre + QPointF(reach, reach));
    p.drawLine(centre + QPointF(-reach, reach), centre + QPointF(reach, -reach));
    p.setPen(Outline(0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    // Moves to the start of the arc first; otherwise arcTo would draw a line to it from the origin
    // of the path. Qt counts angles anticlockwise from the right, so 45 with a sweep of 90 spans
    // the space between the two upper arms, below the label.
    arc.arcMoveTo(QRectF(centre.x() - 14, centre.y() - 14, 28, 28), 45);
    arc.arcTo(QRectF(centre.x() - 14, centre.y() - 14, 28, 28), 45, 90);
    p.drawPath(arc);
    Label(p, centre + QPointF(-9, -17), QStringLiteral("90°"));
}

}  // namespace

// Copies the inputs so that the choice can be made from plain numbers. Slots are counted from 1,
// and entry 0 keeps its default.
ReinforcementPictureInput ReinforcementPictureInputFrom(const DesignState& state)
{
    ReinforcementPictureInput in;
    in.AnchorSystem = int(state.Input.AnchorSystem);
    in.AnchorArrangement = int(state.Input.AnchorArrangement);
    in.TorsionAnchorMode = state.Input.TorsionAnchorMode;
    in.TurnPanel = state.Input.TurnPanel;
    in.FourthAnchorActive = state.Input.FourthAnchorActive;
    for (std::size_t slot = 1; slot < in.SlotHidden.size(); ++slot)
        in.SlotHidden[slot] = state.Input.SlotHidden[slot];
    return in;
}

// Decides the two sides independently; a side for which nothing is assigned keeps the default of
// the choice. For system 2, arrangement 3, an unturned panel and slots 1 to 3 shown, the left side
// counts two anchors and gets the flat anchor. The right side gets it too, unless the torsion mode
// is 2, which gives crossed pins.
ReinforcementPictureChoice ChooseReinforcementPictures(const ReinforcementPictureInput& in)
{
    const auto shown = [&in](int slot) { return in.SlotHidden[std::size_t(slot)] == 0; };
    const bool bqWy = in.AnchorSystem == 2;
    const bool wyWy = in.AnchorArrangement == 3;
    ReinforcementPictureChoice choice;
    if (bqWy) {
        int count = 0;
        if (!wyWy) {
            count = shown(1) ? 1 : 0;
        } else {
            count = int(shown(1)) + int(shown(2));
            // Slots 3 and 4 count as bearing anchors only in a turned panel, and slot 4 only if it
            // is active as well.
            if (in.TurnPanel == 1)
                count += int(shown(3)) + int(in.FourthAnchorActive == 1 && shown(4));
        }
        // One visible anchor is enough; with all of the counted slots hidden the left side gets no
        // sketch.
        if (count > 0)
            choice.Left = wyWy ? ReinforcementSketch::FlatAnchorBars : ReinforcementSketch::SleeveBars;
    }
    // The slot tested for the right side is 3 in arrangement 3 and 2 otherwise. For other anchor
    // systems a hidden slot does not remove the picture.
    const bool rightHidden = bqWy && !shown(wyWy ? 3 : 2);
    if (!rightHidden) {
        // Tested first, so that this mode takes precedence over the anchor system. The last branch
        // gives crossed pins for systems other than 1 and 2 as well.
        if (in.TorsionAnchorMode == 2)
            choice.Right = ReinforcementSketch::CrossedPins;
        else if (in.AnchorSystem == 1)
            choice.Right = ReinforcementSketch::KrtBars;
        else if (bqWy)
            choice.Right = ReinforcementSketch::FlatAnchorBars;
        else
            choice.Right = ReinforcementSketch::CrossedPins;
    }
    return choice;
}

// Returns null for None, so a caller has to test the pointer before using the picture.
std::shared_ptr<const ReportPicture> MakeReinforcementSketch(ReinforcementSketch sketch)
{
    VectorPicture::Painter paint;
    QString name;
    switch (sketch) {
    case ReinforcementSketch::None: return nullptr;
    case ReinforcementSketch::KrtBars:
        paint = PaintKrtBars;
        name = QStringLiteral("reinforcement: KRT bars");
        break;
    case ReinforcementSketch::SleeveBars:
        paint = PaintSleeveBars;
        name = QStringLiteral("reinforcement: sleeve-anchor bars");
        break;
    case ReinforcementSketch::FlatAnchorBars:
        paint = PaintFlatAnchorBars;
        name = QStringLiteral("reinforcement: flat-anchor bars");
        break;
    case ReinforcementSketch::CrossedPins:
        paint = PaintCrossedPins;
        name = QStringLiteral("reinforcement: crossed pins");
        break;
    }
    // Captures the paint function by value, because the picture calls it after this function has
    // returned. Saving and restoring the painter keeps the pens, brushes, fonts and the render
    // hint of the sketch from reaching what is drawn next.
    auto antialiased = [paint](QPainter& p) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
        p.restore();
    };
    return std::make_shared<VectorPicture>(QSizeF(kSize, kSize), antialiased, name);
}
