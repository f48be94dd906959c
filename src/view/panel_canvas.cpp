/*
 * Converts design centimetres to canvas pixels and sets the font, text output and number format
 * for the panel drawings. Facing and Bearing share the scales and differ only in their origin;
 * both flip y, which grows upwards in the design and downwards on the canvas.
 */
#include "view/panel_canvas.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "base/truncate.h"
#include "model/length_units.h"
#include "model/position_input.h"

#include <QFontMetrics>
#include <QPainter>

// Filled by member order, so the struct's fields, this list and ToArray must change together.
PanelTransform PanelTransform::FromArray(const std::array<float, 8>& a)
{
    return {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]};
}

std::array<float, 8> PanelTransform::ToArray() const
{
    return {ScaleX, ScaleY, BearingOriginX, BearingOriginY, FacingOriginX, FacingOriginY, DimBaseY, FacingLeftHeight};
}

QPoint PixelPoint(float x, float y)
{
    return {TruncateToInt(x), TruncateToInt(y)};
}

QPoint PanelTransform::Facing(float x, float y) const
{
    return {TruncateToInt(FacingOriginX + x * ScaleX), TruncateToInt(FacingOriginY - y * ScaleY)};
}

QPoint PanelTransform::Bearing(float x, float y) const
{
    return {TruncateToInt(BearingOriginX + x * ScaleX), TruncateToInt(BearingOriginY - y * ScaleY)};
}

// Height 16 gives (64 + 2) / 5 = 13 pixels; the + 2 rounds to the nearest. The lower bound of 1 is
// there because Qt accepts only positive pixel sizes.
QFont PanelFont(int height)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The condensed face keeps the result strip and the dimension texts as
    // narrow as the drawing's cells expect.
    font.setStretch(QFont::SemiCondensed);
    // The canvas height is the line cell; the em is about four fifths of it.
    font.setPixelSize(std::max(1, (height * 4 + 2) / 5));
    return font;
}

QSize PanelTextSize(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void PanelText(QPainter& painter, QPoint at, const QString& text, const QFont& font, int colour, int angle)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(ColourFromValue(colour));
    // Moving the origin before rotating makes the text turn about `at`. Qt turns clockwise for
    // positive angles, hence the minus below.
    painter.translate(at);
    if (angle != 0)
        painter.rotate(-angle);
    // drawText places the baseline, so the ascent moves the text down until its top lies at the
    // origin.
    painter.drawText(QPoint(0, QFontMetrics(font).ascent()), text);
    painter.restore();
}

QString PanelLength(const UnitSettings& units, float cm)
{
    return FormatLength(units, cm).trimmed();
}

QString PanelNumber(const UnitSettings& units, float value)
{
    return FormatFixed(value, units.DisplayPrecision, units.DisplayDigits).trimmed();
}
