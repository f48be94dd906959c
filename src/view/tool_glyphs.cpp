/*
 * Draws the tool bar's icons in code, so they come out sharp at whatever size is asked for.
 * ToolGlyphIcon wraps a glyph in an icon engine, which calls DrawToolGlyph on the first request
 * for a size and caches the pixmap; Paint then picks the shapes for the glyph on a 24-unit grid.
 * Later shapes cover earlier ones, so the order of calls in a glyph is its stacking order, and a
 * badge clears its margin before it is painted. The shape helpers change the painter's pen and
 * brush without restoring them, so direct drawing sets its own.
 */
#include "view/tool_glyphs.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

// One palette for all glyphs: dark slate lines, one accent per meaning.
const QColor kSlate(0x37, 0x47, 0x4f);
const QColor kPaleSlate(0xcf, 0xd8, 0xdc);
// Sheets are filled with this opaque white, so a page laid over another hides it.
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kBlue(0x1e, 0x6b, 0xb8);
const QColor kBlueMid(0x7f, 0xaa, 0xdc);
const QColor kBlueLight(0xd4, 0xe4, 0xf6);
const QColor kGreen(0x2e, 0x7d, 0x32);
const QColor kRed(0xc6, 0x28, 0x28);
const QColor kAmber(0xf9, 0xa8, 0x25);
const QColor kConcrete(0x9a, 0x8c, 0x84);
const QColor kConcreteLight(0xc9, 0xbf, 0xb8);
const QColor kFacing(0x8d, 0x6e, 0x63);
const QColor kInsulation(0xff, 0xe0, 0x82);
const QColor kCardboard(0xd2, 0xa6, 0x79);

// Everything is drawn on a 24-unit grid; the painter scales it to the image.
constexpr qreal kStroke = 1.5;

// Round caps and joins reach half the width beyond the points: a 1.5 line at coordinate 2.5 covers
// up to 1.75, which is why the glyphs keep their distance from the edge of the grid.
QPen Pen(const QColor& color, qreal width = kStroke)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// An invalid colour, such as a default QColor(), switches the fill or the line off; Globe uses
// both to paint its disc first and its rim last.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line = kSlate,
           qreal width = kStroke)
{
    p.setPen(line.isValid() ? Pen(line, width) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawPath(path);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& color = kSlate, qreal width = kStroke)
{
    p.setPen(Pen(color, width));
    p.drawLine(a, b);
}

// Cuts a transparent margin around a badge so it reads apart from what lies beneath.
void Knockout(QPainter& p, const QPainterPath& path, qreal margin)
{
    // The clear mode wipes pixels to transparent whatever the colour, so black only has to be
    // opaque. The pen straddles the outline, hence twice the margin to clear the margin outside
    // it. Restoring the painter brings back the normal mode; without that, the badge itself would
    // erase.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Pen(Qt::black, 2 * margin));
    p.setBrush(Qt::black);
    p.drawPath(path);
    p.restore();
}

QPainterPath RectPath(const QRectF& r, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

// Bold sans-serif text scaled to fill `box` (by its ink), so it stays legible at 24 px.
void Text(QPainter& p, const QString& text, const QRectF& box, const QColor& color)
{
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // The size only sets how finely the outline is built, as the path is scaled to the box
    // afterwards.
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // Blank or empty text has no ink, and its zero width or height would be divided by below.
    if (ink.isEmpty())
        return;
    // The smaller ratio keeps the proportions and lets the whole text fit. Ink of 150 by 75 in a
    // box of 10.4 by 7 gives about 0.069, so it fills the width and stands 5.2 high.
    const qreal k = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    // QTransform applies the last step first: the ink's centre moves to the origin, is scaled
    // there and then moves to the centre of the box.
    t.translate(box.center().x(), box.center().y());
    t.scale(k, k);
    t.translate(-ink.center().x(), -ink.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(t.map(path));
}

// Leaves the top right corner cut off by a diagonal; Page adds the folded flap as a separate
// stroke.
QPainterPath PagePath(const QRectF& r, qreal fold)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    return path;
}

// A sheet with a folded corner and, optionally, a few text lines.
void Page(QPainter& p, const QRectF& r, int textLines = 0, const QColor& lineColor = kPaleSlate)
{
    const qreal fold = 4.5;
    Shape(p, PagePath(r, fold), kPaper);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    Shape(p, corner, QColor(), kSlate, 1.2);
    for (int i = 0; i < textLines; ++i) {
        // On a page starting at 2.5 the lines lie at 10, 13 and 16. Nothing stops them at the
        // lower edge, so the caller picks a count that fits.
        const qreal y = r.top() + fold + 3 + 3 * i;
        Line(p, {r.left() + 3, y}, {r.right() - 3, y}, lineColor, 1.5);
    }
}

// The two points must differ, because the direction is found by dividing by their distance. The
// tip lands exactly on the end point, and the head is 1.4 times as wide as it is long.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, qreal width = 2.0, qreal head = 5.0)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - u * head;
    // The shaft runs half a unit into the head so that no gap shows between them.
    Line(p, from, base + u * 0.5, color, width);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(base + n * head * 0.7);
    tip.lineTo(base - n * head * 0.7);
    tip.closeSubpath();
    Shape(p, tip, color, color, 1.0);
}

// Only the centre line of an arrow, meant for Knockout: the width of the cut comes from the
// margin, so 2.0 clears a band 4 wide.
QPainterPath ArrowOutline(QPointF from, QPointF to)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

void Plus(QPainter& p, QPointF c, qreal arm, const QColor& color)
{
    QPainterPath cross;
    cross.moveTo(c.x() - arm, c.y());
    cross.lineTo(c.x() + arm, c.y());
    cross.moveTo(c.x(), c.y() - arm);
    cross.lineTo(c.x(), c.y() + arm);
    // The cut is 4.6 wide and the stroke after it 2.4, which leaves 1.1 clear on each side.
    Knockout(p, cross, 2.3);
    Shape(p, cross, QColor(), color, 2.4);
}

void Cross(QPainter& p, QPointF c, qreal arm, const QColor& color)
{
    QPainterPath cross;
    cross.moveTo(c.x() - arm, c.y() - arm);
    cross.lineTo(c.x() + arm, c.y() + arm);
    cross.moveTo(c.x() + arm, c.y() - arm);
    cross.lineTo(c.x() - arm, c.y() + arm);
    Knockout(p, cross, 2.3);
    Shape(p, cross, QColor(), color, 2.4);
}

// Each tooth takes four points: root, tip, tip, root. With 8 teeth a step is 45 degrees, of which
// the tooth covers 27 at the root and about 15 at the tip. The quarter turn subtracted from the
// angle makes the first tooth point up.
QPainterPath GearPath(QPointF c, qreal outer, qreal inner, int teeth, qreal hole)
{
    QPolygonF poly;
    const qreal step = 2 * std::numbers::pi / teeth;
    auto at = [&](qreal r, qreal a) { return QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)); };
    for (int i = 0; i < teeth; ++i) {
        const qreal a = step * i - std::numbers::pi / 2;
        poly << at(inner, a - step * 0.30) << at(outer, a - step * 0.17) << at(outer, a + step * 0.17)
             << at(inner, a + step * 0.30);
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    path.addEllipse(c, hole, hole);
    // The hole lies inside the polygon, so the odd-even rule leaves it unfilled.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

void Gear(QPainter& p, QPointF c, qreal outer, bool knockout)
{
    const QPainterPath gear = GearPath(c, outer, outer * 0.72, 8, outer * 0.32);
    if (knockout)
        Knockout(p, gear, 1.8);
    // A small gear gets a thinner line, so its teeth are not swallowed by the outline.
    Shape(p, gear, kAmber, kSlate, outer > 6 ? kStroke : 1.3);
}

// A wall panel with an opening cut through it (the opening stays transparent).
void WallWithHole(QPainter& p, const QPainterPath& hole)
{
    QPainterPath wall;
    wall.addRect(QRectF(2.5, 2.5, 19, 19));
    wall.addPath(hole);
    // Points inside both outlines count as outside, which makes the opening a real gap. This holds
    // only while the opening lies within the wall's rectangle.
    wall.setFillRule(Qt::OddEvenFill);
    Shape(p, wall, kConcreteLight);
}

// The eaves value is measured down from the top of the rectangle, so a larger one makes the roof
// steeper.
QPainterPath GablePath(const QRectF& r, qreal eaves)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + eaves);
    path.lineTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.top() + eaves);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

void Padlock(QPainter& p, bool open)
{
    QPainterPath shackle;
    // The open lock moves its body left to make room for the shackle, which then stands to the
    // right with one leg free.
    const qreal bodyLeft = open ? 2.5 : 4.5;
    if (open) {
        shackle.moveTo(21.5, 9);
        shackle.lineTo(21.5, 7);
        // Qt counts arc angles counter-clockwise from the right: this one goes from the right leg
        // over the top to the left. The closed shackle starts at the left leg and needs a negative
        // sweep to pass over the top as well.
        shackle.arcTo(QRectF(13.5, 3, 8, 8), 0, 180);
        shackle.lineTo(13.5, 11);
    } else {
        shackle.moveTo(8, 11);
        shackle.lineTo(8, 8);
        shackle.arcTo(QRectF(8, 4, 8, 8), 180, -180);
        shackle.lineTo(16, 11);
    }
    Shape(p, shackle, QColor(), kSlate, 2.0);
    // Painted after the shackle, because the legs run down to 11 and the body's upper edge at 10.5
    // has to cover their ends.
    Shape(p, RectPath(QRectF(bodyLeft, 10.5, 15, 11), 2), kAmber);
    const qreal keyX = bodyLeft + 7.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kSlate);
    p.drawEllipse(QPointF(keyX, 15), 1.6, 1.6);
    Line(p, {keyX, 15.5}, {keyX, 18}, kSlate, 1.6);
}

void Folder(QPainter& p)
{
    QPainterPath back;
    back.moveTo(2.5, 19.5);
    back.lineTo(2.5, 4.5);
    back.lineTo(9, 4.5);
    back.lineTo(11, 6.5);
    back.lineTo(19.5, 6.5);
    back.lineTo(19.5, 10);
    // The path is left open: the fill closes it with a diagonal that gets no line, and the front
    // leaf hides nearly all of that edge.
    Shape(p, back, kBlueLight);
    QPainterPath front;
    front.moveTo(2.5, 19.5);
    front.lineTo(6, 10.5);
    front.lineTo(22, 10.5);
    front.lineTo(18.5, 19.5);
    front.closeSubpath();
    Shape(p, front, kBlue);
}

// Box with a "2D"/"3D" mark and an arrow going into it (import) or out of it (export).
void Exchange(QPainter& p, const QString& mark, bool into)
{
    const QRectF box(2.5, 8.5, 14, 13);
    Shape(p, RectPath(box, 1.5), kPaper);
    Text(p, mark, box.adjusted(1.8, 3, -1.8, -3), kSlate);
    const QPointF outer(21.5, 2.5);
    const QPointF corner(15, 10);
    // Cuts through the box along the arrow's path, so the arrow reads as crossing the edge. The
    // cut is the same for both directions, and only the end that gets the head changes.
    Knockout(p, ArrowOutline(outer, corner), 2.0);
    if (into)
        Arrow(p, outer, corner, kBlue, 2.2, 6);
    else
        Arrow(p, corner, outer, kBlue, 2.2, 6);
}

void Cube(QPainter& p)
{
    const QPointF top(12, 2.5), ur(20.5, 7.25), lr(20.5, 16.75), bottom(12, 21.5), ll(3.5, 16.75), ul(3.5, 7.25),
        mid(12, 12);
    // Each face is outlined on its own and shared edges are simply painted twice; the lighter top
    // and darker right side give the depth.
    auto face = [&](std::initializer_list<QPointF> pts, const QColor& fill) {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(pts)));
        path.closeSubpath();
        Shape(p, path, fill);
    };
    face({top, ur, mid, ul}, kBlueLight);
    face({ul, mid, bottom, ll}, kBlueMid);
    face({mid, ur, lr, bottom}, kBlue);
}

// Margins, display and keys all follow from the body, so the same code serves the large and the
// small calculator. A body of 14 by 19 gives a margin of 2.52 and keys about 1.7 wide.
void Calculator(QPainter& p, const QRectF& body)
{
    Shape(p, RectPath(body, 2), kPaper);
    const qreal m = body.width() * 0.18;
    const QRectF display(body.left() + m, body.top() + m, body.width() - 2 * m, body.height() * 0.2);
    Shape(p, RectPath(display, 0.8), kGreen, kGreen, 1.0);
    const qreal keysTop = display.bottom() + body.height() * 0.13;
    const qreal cellW = display.width() / 3;
    const qreal cellH = (body.bottom() - m + 0.5 - keysTop) / 3;
    // The smaller cell side is used so that the keys stay square and do not touch in either
    // direction.
    const qreal key = std::min(cellW, cellH) * 0.62;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QPointF c(display.left() + cellW * (col + 0.5), keysTop + cellH * (row + 0.5) - 0.5);
            p.setBrush(row == 2 && col == 2 ? kGreen : kSlate);
            p.drawRect(QRectF(c.x() - key / 2, c.y() - key / 2, key, key));
        }
}

// The upper sheet goes first so that the body covers its lower end. Without it the caller can lay
// its own sheets beneath, as PrintAll does.
void PrinterBody(QPainter& p, bool paperIn)
{
    if (paperIn)
        Shape(p, RectPath(QRectF(7, 2.5, 10, 8)), kPaper);
    Shape(p, RectPath(QRectF(2.5, 8.5, 19, 9.5), 2), kPaleSlate);
    Shape(p, RectPath(QRectF(6.5, 14.5, 11, 7)), kPaper);
    Line(p, {9, 17.5}, {15, 17.5}, kSlate, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(18.3, 11.6), 1.2, 1.2);
}

void PdfBand(QPainter& p, const QRectF& page)
{
    // The band sticks out 2 units to the left and stops 1.5 short of the right edge. For the page
    // at 5, 2.5 of 14 by 19 it runs from 3 to 17.5 across and from about 11.6 to 19.1 down.
    const QRectF band(page.left() - 2, page.top() + page.height() * 0.48, page.width() + 0.5, 7.5);
    Knockout(p, RectPath(band, 1), 1.0);
    Shape(p, RectPath(band, 1), kRed, kRed, 1.0);
    Text(p, QStringLiteral("PDF"), band.adjusted(1.6, 1.6, -1.6, -1.6), kPaper);
}

void Globe(QPainter& p)
{
    const QPointF c(12, 12);
    const qreal r = 9.5;
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    Shape(p, disc, kBlueLight, QColor());
    p.save();
    // The grid lines are drawn longer than the disc is wide at their height: at 7.5 it spans only
    // about 3.6 to 20.4, and the clip trims the rest.
    p.setClipPath(disc);
    p.setPen(Pen(kBlue, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 4.2, r);
    p.drawLine(QPointF(12, 2.5), QPointF(12, 21.5));
    p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
    p.drawLine(QPointF(3, 7.5), QPointF(21, 7.5));
    p.drawLine(QPointF(3, 16.5), QPointF(21, 16.5));
    p.restore();
    // The rim last, so the clipped grid lines end under it.
    Shape(p, disc, QColor(), kBlue, 1.6);
}

void Door(QPainter& p)
{
    Shape(p, RectPath(QRectF(3.5, 2.5, 10, 19)), kPaleSlate);
    QPainterPath leaf;
    leaf.moveTo(3.5, 2.5);
    leaf.lineTo(10, 4.5);
    leaf.lineTo(10, 22);
    leaf.lineTo(3.5, 21.5);
    leaf.closeSubpath();
    Shape(p, leaf, kSlate);
    const QPointF from(11.5, 12), to(22, 12);
    // The arrow starts over the frame and leaves to the right, so its path is cleared before it is
    // drawn.
    Knockout(p, ArrowOutline(from, to), 1.6);
    Arrow(p, from, to, kRed, 2.2, 6);
}

void TrussAnchor(QPainter& p, qreal left, qreal right)
{
    Line(p, {left, 2.5}, {left, 21.5}, kSlate, 1.6);
    Line(p, {right, 2.5}, {right, 21.5}, kSlate, 1.6);
    QPainterPath zig;
    zig.moveTo(left, 2.5);
    // Four strokes of 4.75 add up to the chord length of 19, so the zigzag ends at the foot of the
    // left chord.
    for (int i = 1; i <= 4; ++i)
        zig.lineTo(i % 2 ? right : left, 2.5 + 4.75 * i);
    Shape(p, zig, QColor(), kSlate, 1.3);
}

// The pencil is built along the positive x axis with its point at the origin, then turned and
// moved. Angles run clockwise on the screen, so -45 leans it to the upper right. The length must
// exceed the 4 units of the point.
void Pencil(QPainter& p, QPointF tip, qreal angleDeg, qreal length)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    const qreal h = 2.3;
    QPainterPath outline;
    outline.moveTo(0, 0);
    outline.lineTo(4, -h);
    outline.lineTo(length, -h);
    outline.lineTo(length, h);
    outline.lineTo(4, h);
    outline.closeSubpath();
    Knockout(p, outline, 1.6);
    Shape(p, RectPath(QRectF(4, -h, length - 4, 2 * h)), kAmber);
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(4, -h);
    point.lineTo(4, h);
    point.closeSubpath();
    Shape(p, point, kPaper);
    Line(p, {length - 2.5, -h}, {length - 2.5, h}, kSlate, 1.2);
    p.restore();
}

// A value without a case draws nothing and leaves the image transparent. A new glyph needs a case
// here and an entry in ToolGlyphName.
void Paint(QPainter& p, ToolGlyph glyph)
{
    switch (glyph) {
    case ToolGlyph::Lock: Padlock(p, false); break;
    case ToolGlyph::Unlock: Padlock(p, true); break;
    case ToolGlyph::NewPosition:
        Page(p, QRectF(4.5, 2.5, 13, 19), 3);
        Plus(p, {17.5, 17.5}, 4.2, kBlue);
        break;
    case ToolGlyph::OpenPosition: Folder(p); break;
    case ToolGlyph::CopyPosition:
        Page(p, QRectF(3.5, 2.5, 11, 14), 2);
        Page(p, QRectF(9.5, 7.5, 11, 14), 2, kBlue);
        break;
    case ToolGlyph::Import2D: Exchange(p, QStringLiteral("2D"), true); break;
    case ToolGlyph::Import3D: Exchange(p, QStringLiteral("3D"), true); break;
    case ToolGlyph::Export2D: Exchange(p, QStringLiteral("2D"), false); break;
    case ToolGlyph::Export3D: Exchange(p, QStringLiteral("3D"), false); break;
    case ToolGlyph::View3D: Cube(p); break;
    case ToolGlyph::RidgeInBearingLayer: Shape(p, GablePath(QRectF(2.5, 2.5, 19, 19), 7.5), kConcrete); break;
    // The thicker outline sits half a unit further in than the filled gable's, so both reach about
    // the same distance from the edge.
    case ToolGlyph::RidgeInFacingLayer: Shape(p, GablePath(QRectF(3, 3, 18, 18), 7.5), QColor(), kFacing, 2.4); break;
    case ToolGlyph::RectOpening: WallWithHole(p, RectPath(QRectF(7.5, 6.5, 9, 11))); break;
    case ToolGlyph::RoundOpening: {
        QPainterPath hole;
        hole.addEllipse(QPointF(12, 12), 5.5, 5.5);
        WallWithHole(p, hole);
        break;
    }
    case ToolGlyph::PolygonOpening: {
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            // Starting at angle 0 puts corners at the far left and right, 6 and 18, and flat edges
            // at the top and bottom.
            const qreal a = std::numbers::pi / 3 * i;
            hex << QPointF(12 + 6 * std::cos(a), 12 + 6 * std::sin(a));
        }
        QPainterPath hole;
        hole.addPolygon(hex);
        hole.closeSubpath();
        WallWithHole(p, hole);
        break;
    }
    case ToolGlyph::HjAnchor:
        WallWithHole(p, RectPath(QRectF(6.5, 5.5, 11, 5.5)));
        Text(p, QStringLiteral("HJ"), QRectF(5.5, 13, 13, 6.5), kSlate);
        break;
    case ToolGlyph::Settings: Gear(p, {12, 12}, 10, false); break;
    case ToolGlyph::Calculate: Calculator(p, QRectF(5, 2.5, 14, 19)); break;
    case ToolGlyph::CalculateWithStock: {
        Calculator(p, QRectF(2.5, 2.5, 12, 16));
        const QRectF boxes[] = {{10, 15.5, 6, 6}, {16, 15.5, 6, 6}, {13, 9.5, 6, 6}};
        QPainterPath all;
        for (const auto& b : boxes)
            all.addRect(b);
        // All boxes are cleared together before the first is drawn; clearing them one at a time
        // would eat into a neighbour already painted.
        Knockout(p, all, 1.4);
        for (const auto& b : boxes) {
            Shape(p, RectPath(b), kCardboard, kSlate, 1.2);
            Line(p, {b.center().x(), b.top()}, {b.center().x(), b.top() + 1.8}, kSlate, 1.0);
        }
        break;
    }
    case ToolGlyph::PrinterSetup:
        PrinterBody(p, true);
        Gear(p, {16.3, 16.3}, 6, true);
        break;
    case ToolGlyph::PrintAll:
        // The sheets go from back to front, and the printer body comes last to cover their lower
        // ends.
        Shape(p, RectPath(QRectF(11.5, 2, 8, 7)), kPaper);
        Shape(p, RectPath(QRectF(8, 3.5, 8, 7)), kPaper);
        Shape(p, RectPath(QRectF(4.5, 5, 8, 7)), kPaper);
        PrinterBody(p, false);
        break;
    case ToolGlyph::PdfAll:
        Page(p, QRectF(8.5, 2, 12, 15.5));
        Page(p, QRectF(5, 5, 12, 17));
        // Takes the same rectangle as the front page above, as the band's place is derived from
        // it.
        PdfBand(p, QRectF(5, 5, 12, 17));
        break;
    case ToolGlyph::Print: PrinterBody(p, true); break;
    case ToolGlyph::SavePdf:
        Page(p, QRectF(5, 2.5, 14, 19), 1);
        PdfBand(p, QRectF(5, 2.5, 14, 19));
        break;
    case ToolGlyph::PagePreview: {
        Page(p, QRectF(3.5, 2.5, 13, 17), 3);
        QPainterPath lens;
        lens.addEllipse(QPointF(15, 15), 4.5, 4.5);
        QPainterPath handle;
        handle.moveTo(18.2, 18.2);
        handle.lineTo(21.5, 21.5);
        // Both cuts come before both shapes. The handle starts on the rim of the lens, so a later
        // cut for it would take a bite out of the lens.
        Knockout(p, lens, 1.5);
        Knockout(p, handle, 2.2);
        Shape(p, lens, kBlueLight, kSlate, 1.6);
        Shape(p, handle, QColor(), kSlate, 2.6);
        break;
    }
    case ToolGlyph::Homepage: Globe(p); break;
    case ToolGlyph::Exit: Door(p); break;
    case ToolGlyph::Quantity:
        Page(p, QRectF(4.5, 2.5, 15, 19));
        Text(p, QStringLiteral("\u00d7n"), QRectF(6.5, 9, 11, 9), kBlue);
        break;
    case ToolGlyph::DeletePosition:
        Page(p, QRectF(4.5, 2.5, 13, 19), 3);
        Cross(p, {17.5, 17.5}, 3.5, kRed);
        break;
    case ToolGlyph::PartsList:
        for (int i = 0; i < 3; ++i) {
            const qreal y = 5.5 + 6.5 * i;
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(5, y), 2, 2);
            Line(p, {10, y}, {21, y}, kSlate, 2.0);
        }
        break;
    case ToolGlyph::UValueSettings:
        Shape(p, RectPath(QRectF(2.5, 2.5, 4.5, 19)), kConcrete);
        Shape(p, RectPath(QRectF(7, 2.5, 3, 19)), kInsulation);
        Shape(p, RectPath(QRectF(10, 2.5, 2.5, 19)), kConcrete);
        Text(p, QStringLiteral("U"), QRectF(14, 4.5, 8.5, 15), kBlue);
        break;
    case ToolGlyph::AddAnchor:
        TrussAnchor(p, 3.5, 10.5);
        Plus(p, {17.5, 17.5}, 4.2, kBlue);
        break;
    case ToolGlyph::BackToInput:
        Shape(p, GablePath(QRectF(2.5, 3.5, 15, 18), 6), kConcreteLight);
        Pencil(p, {9, 17}, -45, 15);
        break;
    case ToolGlyph::Undo:
    case ToolGlyph::Redo: {
        // A half turn over the top ending in an arrow head: to the left
        // for a step back, mirrored for a step forward.
        p.save();
        if (glyph == ToolGlyph::Redo) {
            // Mirrors the grid: x becomes 24 - x, so the turn starts at 5 instead of 19 and its
            // head points to the other side.
            p.translate(24, 0);
            p.scale(-1, 1);
        }
        QPainterPath turn;
        turn.moveTo(19, 19);
        turn.cubicTo(19, 6, 8, 5, 6.5, 11);
        p.setPen(QPen(kBlue, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(turn);
        // Used for its head alone, with a hairline shaft. The head's base lies near 7.1, 9.7, just
        // before the curve's end at 6.5, 11, so the two overlap without a gap.
        Arrow(p, {7.5, 8.5}, {5.5, 15}, kBlue, 0.1, 5.5);
        p.restore();
        break;
    }
    }
}

}  // namespace

const char* ToolGlyphName(ToolGlyph glyph)
{
    // The glyph's numeric value is the index, so the names must follow the order of the
    // enumeration. Too many names fail to compile, but too few leave null pointers at the end.
    static const char* const names[kToolGlyphCount] = {"Lock",
                                                       "Unlock",
                                                       "NewPosition",
                                                       "OpenPosition",
                                                       "CopyPosition",
                                                       "Import2D",
                                                       "Import3D",
                                                       "Export2D",
                                                       "Export3D",
                                                       "View3D",
                                                       "RidgeInBearingLayer",
                                                       "RidgeInFacingLayer",
                                                       "RectOpening",
                                                       "RoundOpening",
                                                       "PolygonOpening",
                                                       "HjAnchor",
                                                       "Settings",
                                                       "Calculate",
                                                       "CalculateWithStock",
                                                       "PrinterSetup",
                                                       "PrintAll",
                                                       "PdfAll",
                                                       "Print",
                                                       "SavePdf",
                                                       "PagePreview",
                                                       "Homepage",
                                                       "Exit",
                                                       "Quantity",
                                                       "DeletePosition",
                                                       "PartsList",
                                                       "UValueSettings",
                                                       "AddAnchor",
                                                       "BackToInput",
                                                       "Undo",
                                                       "Redo"};
    const int i = static_cast<int>(glyph);
    // A value outside the list gives an empty string, not a null pointer.
    return i >= 0 && i < kToolGlyphCount ? names[i] : "";
}

// Returns a square image with a transparent ground, or a null image for a size of zero or less.
QImage DrawToolGlyph(ToolGlyph glyph, int sizePx)
{
    if (sizePx <= 0)
        return QImage();
    // The format needs an alpha channel, as Knockout works by making pixels transparent. A new
    // QImage is not initialised, so it must be filled before painting.
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here one unit is a 24th of the side: at 48 px a 1.5 line becomes 3 px wide.
    p.scale(sizePx / 24.0, sizePx / 24.0);
    Paint(p, glyph);
    return image;
}

// Works on a converted copy and leaves the given image as it was. The unpremultiplied format lets
// colour and alpha change independently.
QImage FadedToolGlyph(const QImage& glyph)
{
    // Faded grey, as the styles show a disabled pixmap.
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            // Lifts the grey into the range 128 to 255, so black becomes mid grey and white stays
            // white. The slate of the lines has a grey of 66 and becomes 161, while full alpha
            // drops from 255 to 170.
            const int light = 128 + grey / 2;
            line[x] = qRgba(light, light, light, qAlpha(line[x]) * 2 / 3);
        }
    }
    return image;
}

namespace {

// Draws a glyph only when a size of it is first shown (most buttons of the
// hidden tool bar never are), then keeps it. Disabled and other modes come
// from the style, as for any pixmap icon.
class GlyphIconEngine : public QIconEngine {
public:
    explicit GlyphIconEngine(ToolGlyph glyph) : glyph_(glyph) {}

    // The copy starts with empty caches and draws its pixmaps again when asked.
    QIconEngine* clone() const override { return new GlyphIconEngine(glyph_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Glyphs are square, so the shorter side decides: 32 by 24 gives 24 by 24.
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // At least 1 px, because a side of 0 would give a null pixmap, which the cache takes for
        // one not drawn yet.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // The lookup inserts a null pixmap for a new side, which marks it as still to be drawn.
        // Map references stay valid on later inserts.
        QPixmap& cached = cache_[side];
        if (cached.isNull())
            cached = QPixmap::fromImage(DrawToolGlyph(glyph_, side));
        // Every mode but the disabled one shares the normal picture. The faded one is made from it
        // on first need and cached separately.
        if (mode != QIcon::Disabled)
            return cached;
        QPixmap& disabled = disabledCache_[side];
        if (disabled.isNull())
            disabled = DisabledPixmap(cached);
        return disabled;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is requested in device pixels and drawn into the logical rectangle: 24 by 24
        // at a ratio of 2 uses a 48 px picture and stays sharp.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    // Sizes to offer when asked; pixmap draws other sizes just as well.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(24, 24), QSize(48, 48)}; }

private:
    static QPixmap DisabledPixmap(const QPixmap& normal)
    {
        return QPixmap::fromImage(FadedToolGlyph(normal.toImage()));
    }

    ToolGlyph glyph_;
    // Keyed by the side in pixels. Entries are not dropped while the engine lives, so there is one
    // for each size requested.
    std::map<int, QPixmap> cache_;
    std::map<int, QPixmap> disabledCache_;
};

}  // namespace

QIcon ToolGlyphIcon(ToolGlyph glyph)
{
    // The QIcon takes ownership of the engine. Each call makes a new one with its own caches, so
    // keeping the icon avoids drawing the glyph again.
    return QIcon(new GlyphIconEngine(glyph));
}
