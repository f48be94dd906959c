/*
 * Paints a sheet of product tiles and a small logo into images, entirely from computed geometry.
 * The sheet starts from MakePortfolioLayout; each product tile then yields a drawing area, the
 * area yields three layer bands, and the section, the anchor and the caption are painted from
 * these in that order. The last tile holds the legend, which reuses the concrete and insulation
 * painters for its swatches. The helpers share one painter: they set the pen, brush and font they
 * need before painting and leave them changed, so none may count on what an earlier one set. The
 * geometry functions need no painter, and the insulation hatch is tied to image coordinates so
 * that a point between its lines can be computed as well.
 */
#include "view/product_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargin = 24;
constexpr int kGap = 14;
constexpr int kColumns = 3;
// The grid starts 14 px below the rule, whose two rows begin at y = 72; a change to the title
// block has to move this too.
constexpr int kGridTop = 88;
constexpr int kGridBottomMargin = 16;

const QColor kTextDark{0x23, 0x2d, 0x36};
const QColor kTextGrey{0x5b, 0x66, 0x70};
const QColor kTileFill{0xf6, 0xf7, 0xf9};
const QColor kTileBorder{0xd3, 0xd9, 0xdf};
const QColor kSteelDark{0x45, 0x50, 0x59};
const QColor kSteelLight{0xb3, 0xbe, 0xc6};
const QColor kAggregate{0x94, 0x94, 0x94};

// Sizes are pixels, not points, so the text keeps its size whatever resolution the image reports.
// Fractions are cut off, and the style hint picks another sans-serif face where the named one is
// not installed.
QFont SansFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    return font;
}

// Shrinks the font until the text fits, so that no caption is ever cut off.
QFont FitFont(QFont font, const QString& text, double width)
{
    // Goes down one pixel per pass and stops at 8 px whatever the width. A font set in points
    // reports a pixel size of -1 and comes back unchanged.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

struct Caption {
    const char* german;
    const char* english;
};

// The order is the tile order and must match the switch in DrawProductPortfolio. Each text needs a
// space or a hyphen after its code, because DrawCaption splits there.
constexpr Caption kCaptions[kProductCount] = {
    {"KRT Sandwichanker", "KRT sandwich anchor"},
    {"BQ Hülsenanker", "BQ sleeve anchor"},
    {"WY Flachanker", "WY flat anchor"},
    {"DLX Verbindungsnadel", "DLX connector pin"},
    {"HJ-Anker", "HJ anchor"},
};

// Language 1 selects German, and every other value falls back to English. The literals hold
// umlauts, so they are decoded as UTF-8.
QString Text(const char* german, const char* english, int language)
{
    return QString::fromUtf8(language == 1 ? german : english);
}

// Concrete with a sparse, fixed scatter of aggregate so both pictures look alike.
void DrawConcrete(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kConcreteColor);
    p.drawRect(r);
    // The clip cuts off grains that reach over the edge. The restore after the loop also drops the
    // clip before the outline is drawn.
    p.save();
    p.setClipRect(r);
    p.setBrush(kAggregate);
    // The seed depends on the size alone, so two areas of equal size get the same scatter wherever
    // they lie. The later multiplications overflow on purpose: unsigned arithmetic wraps in a
    // defined way.
    unsigned seed = 12345u + static_cast<unsigned>(r.width() * 7 + r.height());
    // One grain per 90 square pixels, rounded down: a legend swatch of 40 by 20 gets 800 / 90 = 8.
    const int count = static_cast<int>(r.width() * r.height() / 90.0);
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The remainder divided by 1000 gives a fraction from 0 to 0.999, so the centre stays
        // inside the area. The low bits are shifted out because they repeat quickly in this kind
        // of generator.
        const double x = r.left() + (seed >> 8) % 1000 / 1000.0 * r.width();
        seed = seed * 1103515245u + 12345u;
        const double y = r.top() + (seed >> 8) % 1000 / 1000.0 * r.height();
        const double radius = 0.7 + ((seed >> 4) % 3) * 0.35;
        p.drawEllipse(QPointF(x, y), radius, radius);
    }
    p.restore();
    p.setPen(QPen(kConcreteOutline, 1.0));
    p.setBrush(Qt::NoBrush);
    // Moved in by half a pixel, the one-pixel pen covers exactly the outermost pixels of the area
    // and does not blur across two rows.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Hatch lines run at 45 degrees through the pixel centres where
// x + y + 1 is a multiple of kHatchSpacing.
void DrawInsulation(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInsulationColor);
    p.drawRect(r);
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(kInsulationHatch, 1.0));
    // Rounds down to a multiple of the spacing counted from the image origin, not from the
    // rectangle; InsulationSamplePoint relies on this phase. If the spacing were 8, a left plus
    // top of 100 would start at 96, and the clip hides what falls outside.
    const int first = static_cast<int>(std::floor(r.left() + r.top())) / kHatchSpacing * kHatchSpacing;
    const double last = r.right() + r.bottom() + kHatchSpacing;
    for (int c = first; c <= last; c += kHatchSpacing) {
        // Line x + y = c - 1 in pixel indices, i.e. through centres (x + .5, y + .5).
        const double sum = c;
        // Both ends satisfy x + y = c, one on the top edge and one on the bottom edge, which makes
        // the line run at 45 degrees.
        p.drawLine(QPointF(sum - r.top(), r.top()), QPointF(sum - r.bottom(), r.bottom()));
    }
    p.restore();
    p.setPen(QPen(kConcreteOutline, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// `rightEdge` is the last pixel column of the section, hence the + 1 in the width: from column 36
// to 235 makes 200 px. Only the hook tile passes an edge short of the drawing area.
void DrawSection(QPainter& p, const SectionBands& bands, int rightEdge)
{
    auto cut = [rightEdge](const QRect& r) { return QRectF(r.left(), r.top(), rightEdge - r.left() + 1, r.height()); };
    DrawConcrete(p, cut(bands.facing));
    DrawInsulation(p, cut(bands.insulation));
    DrawConcrete(p, cut(bands.loadBearing));
}

// The round caps reach half the pen width beyond each end point, so a 4.5 px bar is drawn 2.25 px
// longer at both ends.
QPen SteelPen(double width)
{
    return QPen(kSteelColor, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Wire truss: two bars, one in each concrete layer, joined by a zig-zag wire.
void DrawTrussAnchor(QPainter& p, const QRect& drawing, const SectionBands& b)
{
    const double left = drawing.left() + 46.0;
    const double right = drawing.right() - 18.0;
    const double top = b.facing.center().y() + 2.0;
    const double bottom = b.loadBearing.center().y() - 2.0;
    // Diagonals at roughly 65 degrees, the wire meeting a bar at both ends.
    const double span = right - left - 8.0;
    // A diagonal should run 0.45 times its height sideways. Halving, rounding and doubling gives
    // an even count, so the wire starts and ends on the lower bar, and there are at least two
    // diagonals. With a span of 200 and a height of 80, 200 / 36 / 2 = 2.78 rounds to 3, giving 6
    // diagonals of 33.3 px each.
    const int halves = std::max(2, static_cast<int>(std::lround(span / ((bottom - top) * 0.45) / 2.0)) * 2);
    const double step = span / halves;
    QPainterPath wire;
    wire.moveTo(left + 4, bottom);
    for (int i = 1; i <= halves; ++i)
        wire.lineTo(left + 4 + i * step, i % 2 == 1 ? top : bottom);
    p.setBrush(Qt::NoBrush);
    p.setPen(SteelPen(2.0));
    p.drawPath(wire);
    // The bars come after the wire so that they cover its bends.
    p.setPen(SteelPen(4.5));
    p.drawLine(QPointF(left, top), QPointF(right, top));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    // A light edge gives the bars some body.
    p.setPen(QPen(kSteelLight, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left + 1, top - 1), QPointF(right - 1, top - 1));
    p.drawLine(QPointF(left + 1, bottom - 1), QPointF(right - 1, bottom - 1));
}

// Spreads the holes evenly about `cx`: four at a spacing of 21 lie at -31.5, -10.5, 10.5 and 31.5.
// The fill is a slightly darkened concrete colour, so the holes look filled rather than empty.
void DrawHoles(QPainter& p, double cx, double cy, int count, double spacing, double radius)
{
    p.setPen(QPen(kSteelDark, 1.0));
    p.setBrush(kConcreteColor.darker(115));
    const double start = cx - spacing * (count - 1) / 2.0;
    for (int i = 0; i < count; ++i)
        p.drawEllipse(QPointF(start + i * spacing, cy), radius, radius);
}

// Stainless tube seen from the side, shaded round, with holes where the
// reinforcement passes through.
void DrawSleeveAnchor(QPainter& p, const QRect& drawing, const SectionBands& b)
{
    const double cx = drawing.center().x() + 10.0;
    const double w = 48.0;
    const double top = b.facing.top() + 9.0;
    const double bottom = b.loadBearing.bottom() - 9.0;
    const double eh = 9.0;  // height of the end ellipses
    const QRectF body(cx - w / 2, top, w, bottom - top);

    // Both ends have the same y, so the shade changes only across the tube. The coordinates are
    // absolute, so the gradient has to be built from this body's own edges.
    QLinearGradient shade(body.left(), 0, body.right(), 0);
    shade.setColorAt(0.0, kSteelDark);
    shade.setColorAt(0.35, kSteelLight);
    shade.setColorAt(0.6, kSteelColor);
    shade.setColorAt(1.0, kSteelDark);

    QPainterPath outline;
    outline.moveTo(body.left(), top);
    outline.lineTo(body.left(), bottom);
    // Angles count counter-clockwise from three o'clock. This arc runs from the left edge through
    // the lowest point to the right edge and rounds the foot; the one at the top sweeps backwards
    // along the front rim, and the ellipse painted later covers the opening.
    outline.arcTo(QRectF(body.left(), bottom - eh / 2, w, eh), 180, 180);
    outline.lineTo(body.right(), top);
    outline.arcTo(QRectF(body.left(), top - eh / 2, w, eh), 0, -180);
    outline.closeSubpath();
    p.setPen(QPen(kSteelDark, 1.0));
    p.setBrush(shade);
    p.drawPath(outline);
    // Open end: the inside of the tube shows dark.
    p.setBrush(kSteelDark.darker(130));
    p.drawEllipse(QRectF(body.left(), top - eh / 2, w, eh));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSteelLight, 1.0));
    p.drawEllipse(QRectF(body.left() + 3, top - eh / 2 + 1.5, w - 6, eh - 3));

    // The holes sit 3 px below the middle of the facing layer, away from the open end of the tube.
    DrawHoles(p, cx, (b.facing.top() + b.facing.bottom()) / 2.0 + 3, 2, 20.0, 4.5);
    DrawHoles(p, cx, (b.loadBearing.top() + b.loadBearing.bottom()) / 2.0 + 1, 2, 20.0, 4.5);
}

// Flat stainless sheet seen face on; concrete fills its holes.
void DrawFlatAnchor(QPainter& p, const QRect& drawing, const SectionBands& b)
{
    const double w = 96.0;
    const double cx = drawing.center().x() + 10.0;
    const QRectF sheet(cx - w / 2, b.facing.top() + 6.0, w, b.loadBearing.bottom() - 6.0 - (b.facing.top() + 6.0));
    QLinearGradient shade(sheet.topLeft(), sheet.bottomRight());
    shade.setColorAt(0.0, kSteelColor.lighter(118));
    shade.setColorAt(1.0, kSteelColor);
    p.setPen(QPen(kSteelDark, 1.0));
    p.setBrush(shade);
    p.drawRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(kSteelLight, 1.0));
    p.drawLine(QPointF(sheet.left() + 2, sheet.top() + 2), QPointF(sheet.right() - 2, sheet.top() + 2));

    // Centres the row on the part of the sheet inside the layer, not on the layer: the sheet
    // starts 6 px below the facing's top, so that edge is averaged with the layer's bottom. The
    // lower row mirrors this.
    DrawHoles(p, cx, (b.facing.top() + 6.0 + b.facing.bottom()) / 2.0 + 1, 4, 21.0, 4.5);
    DrawHoles(p, cx, (b.loadBearing.top() + b.loadBearing.bottom() - 6.0) / 2.0, 4, 21.0, 4.5);
}

// Slim pin at 45 degrees with both ends bent parallel to the layers.
void DrawConnectorPin(QPainter& p, const QRect& drawing, const SectionBands& b)
{
    const double yTop = b.facing.top() + 11.0;
    const double yBottom = b.loadBearing.bottom() - 11.0;
    const double rise = yBottom - yTop;
    // The diagonal is as wide as it is high, which gives the 45 degrees, and its middle lies 4 px
    // right of the drawing's centre.
    const double x0 = drawing.center().x() - rise / 2.0 + 4.0;
    const double leg = 16.0;

    QPainterPath pin;
    pin.moveTo(x0 - leg, yBottom);
    pin.lineTo(x0, yBottom);
    pin.lineTo(x0 + rise, yTop);
    pin.lineTo(x0 + rise + leg, yTop);
    p.setBrush(Qt::NoBrush);
    p.setPen(SteelPen(3.0));
    p.drawPath(pin);

    // The 45 degree mark where the pin leaves the load-bearing layer.
    const double yJoint = b.insulation.bottom() + 1.0;
    // Going up the diagonal, x grows as much as y shrinks, so the height of the joint above the
    // lower bend is also its distance from `x0`. This keeps the corner on the pin when the layer
    // heights change.
    const QPointF corner(x0 + (yBottom - yJoint), yJoint);
    const double radius = 22.0;
    p.setPen(QPen(kTextDark, 1.0));
    p.drawLine(corner, corner + QPointF(radius + 8, 0));
    // drawArc takes sixteenths of a degree, unlike arcTo in the paths above, so 45 * 16 sweeps
    // from the horizontal line up to the pin.
    p.drawArc(QRectF(corner.x() - radius, corner.y() - radius, 2 * radius, 2 * radius), 0, 45 * 16);
    const QFont font = SansFont(11, false);
    p.setFont(font);
    const QString label = QStringLiteral("45°");
    const QFontMetricsF fm(font);
    const QPointF at = corner + QPointF(radius + 6, -radius / 2.0 - 3);
    // A nearly opaque white plate behind the label keeps the hatch from running through the
    // digits, so it must be painted before the text.
    const QRectF box(at.x() - 2, at.y() - fm.ascent() + 1, fm.horizontalAdvance(label) + 4, fm.ascent() + 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawRoundedRect(box, 2, 2);
    p.setPen(kTextDark);
    p.drawText(at, label);
}

// Hook anchor close to the edge of an opening: the section ends there.
void DrawHookAnchor(QPainter& p, const QRect& drawing, const SectionBands& b, int edge)
{
    // The opening: a window frame set against the edge, its pane across the opening.
    const double mid = b.insulation.center().y() + 0.5;
    const QRectF frame(edge + 2, mid - 22, 14, 44);
    // Starts where the frame ends and reaches the last column of the drawing area. With the edge
    // 60 px short of it, 60 - 16 + 1 = 45 px remain.
    const QRectF pane(frame.right(), mid - 2.5, drawing.right() - frame.right() + 1, 5);
    p.setPen(QPen(QColor(0x7d, 0x8a, 0x95), 1.0));
    p.setBrush(QColor(0x9f, 0xc6, 0xe8));
    p.drawRect(pane.adjusted(0, 0.5, -0.5, -0.5));
    p.setBrush(QColor(0xe2, 0xe7, 0xec));
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawLine(QPointF(frame.left() + 4, frame.top() + 4), QPointF(frame.left() + 4, frame.bottom() - 4));

    // The hook spans from 46 to 20 px left of the edge, so it stays within the shortened section.
    const double x = edge - 34.0;
    const double yTop = b.facing.top() + 10.0;
    const double r = 7.0;
    const double yHook = b.loadBearing.bottom() - 10.0 - r;
    // Reinforcement bar the hook grips.
    p.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 1.0));
    p.setBrush(QColor(0x5a, 0x5a, 0x5a));
    p.drawEllipse(QPointF(x + r, yHook), 3.5, 3.5);

    QPainterPath hook;
    hook.moveTo(x - 12.0, yTop);
    hook.lineTo(x, yTop);
    hook.lineTo(x, yHook);
    // The half circle passes below the bar, whose centre is also the arc's centre, and ends 14 px
    // right of the shank; the following line adds a short upward tail.
    hook.arcTo(QRectF(x, yHook - r, 2 * r, 2 * r), 180, 180);
    hook.lineTo(x + 2 * r, yHook - 9.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(SteelPen(3.0));
    p.drawPath(hook);
}

// Fills the whole tile, so it must come before anything else drawn there. The separator falls in
// the gap between the drawing area and the caption.
void DrawTile(QPainter& p, const QRect& tile, bool withCaption)
{
    p.setPen(QPen(kTileBorder, 1.0));
    p.setBrush(kTileFill);
    p.drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    if (!withCaption)
        return;
    const QRect caption = TileCaptionRect(tile);
    p.setPen(QPen(kTileBorder, 1.0));
    p.drawLine(QPointF(tile.left() + 12, caption.top() - 3.5), QPointF(tile.right() - 12, caption.top() - 3.5));
}

// The product code in blue, the name in dark text, centred as one line.
void DrawCaption(QPainter& p, const QRect& rect, const QString& caption)
{
    int split = caption.indexOf(QLatin1Char(' '));
    const int hyphen = caption.indexOf(QLatin1Char('-'));
    // The earlier of space and hyphen ends the code, and the separator stays with the name:
    // "HJ-Anker" gives "HJ" and "-Anker", "HJ anchor" gives "HJ" and " anchor".
    if (split < 0 || (hyphen >= 0 && hyphen < split))
        split = hyphen;
    const QString code = caption.left(split);
    const QString name = caption.mid(split);
    // The whole caption is measured in bold, though only the code is drawn so; the regular name
    // then takes the same size, keeping both on one scale.
    QFont codeFont = FitFont(SansFont(14, true), caption, rect.width());
    QFont nameFont = SansFont(codeFont.pixelSize(), false);
    const QFontMetricsF codeMetrics(codeFont);
    const QFontMetricsF nameMetrics(nameFont);
    const double width = codeMetrics.horizontalAdvance(code) + nameMetrics.horizontalAdvance(name);
    const double x = rect.left() + (rect.width() - width) / 2.0;
    // Centres the span from ascent to descent: with a height of 28, an ascent of 13 and a descent
    // of 3 the baseline lies 19 px down, leaving 6 px above and below.
    const double baseline = rect.top() + (rect.height() + codeMetrics.ascent() - codeMetrics.descent()) / 2.0;
    p.setFont(codeFont);
    p.setPen(kAccentBlue);
    p.drawText(QPointF(x, baseline), code);
    p.setFont(nameFont);
    p.setPen(kTextDark);
    p.drawText(QPointF(x + codeMetrics.horizontalAdvance(code), baseline), name);
}

void DrawLegend(QPainter& p, const QRect& tile, int language)
{
    const QRect area = tile.adjusted(18, 14, -14, -14);
    const QFont heading = SansFont(14, true);
    p.setFont(heading);
    p.setPen(kTextDark);
    const QFontMetricsF hm(heading);
    p.drawText(QPointF(area.left(), area.top() + hm.ascent()), Text("Werkstoffe", "Materials", language));

    const QString labels[3] = {Text("Beton", "Concrete", language),
                               Text("Wärmedämmung", "Thermal insulation", language),
                               Text("Edelstahl (nichtrostend)", "Stainless steel", language)};
    const QFont labelFont = SansFont(13, false);
    const QFontMetricsF lm(labelFont);
    const double swatchW = 40.0;
    const double swatchH = 20.0;
    const double rowStep = 32.0;
    double y = area.top() + hm.height() + 14.0;
    for (int i = 0; i < 3; ++i) {
        const QRectF swatch(area.left(), y, swatchW, swatchH);
        if (i == 0) {
            DrawConcrete(p, swatch);
        } else if (i == 1) {
            DrawInsulation(p, swatch);
        } else {
            QLinearGradient shade(swatch.topLeft(), swatch.bottomLeft());
            shade.setColorAt(0.0, kSteelLight);
            shade.setColorAt(0.45, kSteelColor);
            shade.setColorAt(1.0, kSteelDark);
            p.setPen(QPen(kSteelDark, 1.0));
            p.setBrush(shade);
            p.drawRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        const double textLeft = swatch.right() + 12.0;
        const QFont font = FitFont(labelFont, labels[i], area.right() - textLeft);
        p.setFont(font);
        p.setPen(kTextDark);
        // The baseline uses the metrics of the unshrunk label font, so a label that had to be made
        // smaller keeps the same baseline within its row.
        p.drawText(QPointF(textLeft, y + (swatchH + lm.ascent() - lm.descent()) / 2.0), labels[i]);
        y += rowStep;
    }
}

void DrawTitle(QPainter& p, const PortfolioLayout& layout, int language)
{
    // The trailing space belongs to the bold part, so its advance also provides the gap before the
    // rest of the title.
    const QString maker = QStringLiteral("NORVICK ");
    const QString rest = Text("Produkt-Portfolio", "product portfolio", language);
    const QFont bold = SansFont(26, true);
    const QFont regular = SansFont(26, false);
    const QFontMetricsF bm(bold);
    const double baseline = layout.title.top() + bm.ascent();
    p.setPen(kAccentBlue);
    p.setFont(bold);
    p.drawText(QPointF(layout.title.left(), baseline), maker);
    p.setFont(regular);
    p.drawText(QPointF(layout.title.left() + bm.horizontalAdvance(maker), baseline), rest);

    const QFont sub = SansFont(13, false);
    const QFontMetricsF sm(sub);
    p.setFont(sub);
    p.setPen(kTextGrey);
    p.drawText(QPointF(layout.title.left(), layout.title.bottom() - sm.descent()),
               Text("Verbindungstechnik für Sandwichwände aus Betonfertigteilen",
                    "Connection systems for precast concrete sandwich walls", language));

    p.setPen(Qt::NoPen);
    p.setBrush(kAccentBlue);
    p.drawRect(layout.rule);
}

}  // namespace

// The integer divisions may leave up to two columns free at the right: a 900 px image would give
// (852 - 28) / 3 = 274 px per tile and 2 px over. The height is divided for two rows, so with
// three columns there is room for six tiles; the slot after the last product is the legend's.
PortfolioLayout MakePortfolioLayout()
{
    PortfolioLayout layout;
    const int width = kPortfolioWidth - 2 * kMargin;
    layout.title = QRect(kMargin, 14, width, 50);
    layout.rule = QRect(kMargin, 72, width, 2);
    const int tileW = (width - (kColumns - 1) * kGap) / kColumns;
    const int tileH = (kPortfolioHeight - kGridBottomMargin - kGridTop - kGap) / 2;
    for (int i = 0; i < kProductCount + 1; ++i) {
        const int col = i % kColumns;
        const int row = i / kColumns;
        layout.tiles[i] = QRect(kMargin + col * (tileW + kGap), kGridTop + row * (tileH + kGap), tileW, tileH);
    }
    return layout;
}

// The larger cut at the bottom makes room for the caption, which starts 32 px above the tile's
// last row; change it together with TileCaptionRect.
QRect TileDrawingRect(const QRect& tile)
{
    return tile.adjusted(12, 12, -12, -42);
}

QRect TileCaptionRect(const QRect& tile)
{
    return QRect(tile.left() + 8, tile.bottom() - 32, tile.width() - 16, 28);
}

SectionBands MakeSectionBands(const QRect& drawing)
{
    const int facingH = 30;
    const int insulationH = 38;
    const int top = drawing.top() + 4;
    // The load-bearing layer takes what is left so that it ends 4 px above the area's last row.
    // That is the drawing height less 76, so the area must be higher than that.
    const int loadBearingH = drawing.bottom() - 4 - (top + facingH + insulationH) + 1;
    SectionBands bands;
    bands.facing = QRect(drawing.left(), top, drawing.width(), facingH);
    bands.insulation = QRect(drawing.left(), top + facingH, drawing.width(), insulationH);
    bands.loadBearing = QRect(drawing.left(), top + facingH + insulationH, drawing.width(), loadBearingH);
    return bands;
}

// Gives a pixel that shows the plain insulation fill, midway between two hatch lines. It holds
// only for the bands as placed in the image, since the hatch counts from the image origin.
QPoint InsulationSamplePoint(const SectionBands& bands)
{
    // Every anchor keeps clear of the left end of the section.
    const int y = bands.insulation.center().y();
    int x = bands.insulation.left() + 8;
    // Moves right by less than one spacing, provided the coordinates are not negative. If the
    // spacing were 8 and x + y + 1 were 101, the remainder 5 would need seven steps to reach 108,
    // whose remainder is 4.
    while ((x + y + 1) % kHatchSpacing != kHatchSpacing / 2)
        ++x;
    return {x, y};
}

QImage DrawProductPortfolio(int language)
{
    QImage image(kPortfolioWidth, kPortfolioHeight, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it has to be filled before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const PortfolioLayout layout = MakePortfolioLayout();
    DrawTitle(p, layout, language);

    for (int i = 0; i < kProductCount; ++i) {
        const QRect tile = layout.tiles[i];
        DrawTile(p, tile, true);
        const QRect drawing = TileDrawingRect(tile);
        const SectionBands bands = MakeSectionBands(drawing);
        // The fifth product is shown beside an opening, so its section stops 60 px early and
        // DrawHookAnchor gets the same edge to place the window and the hook.
        const int edge = i == 4 ? drawing.right() - 60 : drawing.right();
        DrawSection(p, bands, edge);
        switch (i) {
        case 0: DrawTrussAnchor(p, drawing, bands); break;
        case 1: DrawSleeveAnchor(p, drawing, bands); break;
        case 2: DrawFlatAnchor(p, drawing, bands); break;
        case 3: DrawConnectorPin(p, drawing, bands); break;
        default: DrawHookAnchor(p, drawing, bands, edge); break;
        }
        DrawCaption(p, TileCaptionRect(tile), Text(kCaptions[i].german, kCaptions[i].english, language));
    }
    DrawTile(p, layout.tiles[kProductCount], false);
    DrawLegend(p, layout.tiles[kProductCount], language);
    return image;
}

// The wording is the same in both languages, so the argument is ignored. The background stays
// transparent, so the logo can lie on another colour.
QImage DrawMakerLogo(int /*language*/)
{
    QImage image(kLogoWidth, kLogoHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The mark: the three layers of a sandwich wall.
    const QColor bars[3] = {kLogoBlue, kInsulationColor.darker(108), kLogoBlue};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        // The bars are 4.5 px high at a pitch of 6.5, starting at 2.5, 9 and 15.5, which leaves 2
        // px between them.
        p.drawRoundedRect(QRectF(1, 2.5 + i * 6.5, 20, 4.5), 1.2, 1.2);
    }

    QFont font = SansFont(18, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    const QString word = QStringLiteral("NORVICK");
    // The letter spacing is set before this so that the measurement includes it. The 28 px are the
    // 27 left of the word, where the mark stands, and one at the right.
    font = FitFont(font, word, kLogoWidth - 28);
    const QFontMetricsF fm(font);
    // Centre the capitals, not the whole line with its descender room.
    const double capHeight = fm.capHeight();
    p.setFont(font);
    p.setPen(kLogoBlue);
    p.drawText(QPointF(27, (kLogoHeight + capHeight) / 2.0), word);
    return image;
}
