#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

class QPainter;
struct UnitSettings;

// What every drawing of the panel view shares: the transform of the last
// redraw, the font of the picture and its text output.

// The transform of the panel view (kept in the view state as eight floats).
struct PanelTransform {
    float ScaleX = 1;  // px per cm
    float ScaleY = 1;
    float BearingOriginX = 0;  // px of x = 0, y = 0 of the load-bearing outline
    float BearingOriginY = 0;
    float FacingOriginX = 0;  // px of x = 0, y = 0 of the facing layer (openings, pins, anchors)
    float FacingOriginY = 0;
    float DimBaseY = 0;          // px of the lowest line of the drawing
    float FacingLeftHeight = 0;  // cm

    static PanelTransform FromArray(const std::array<float, 8>& a);
    std::array<float, 8> ToArray() const;

    // Design point (cm) to canvas pixel; every pixel truncates toward zero.
    QPoint Facing(float x, float y) const;
    QPoint Bearing(float x, float y) const;
    // Canvas pixel to design point (facing frame), unrounded.
    float DesignX(float px) const { return (px - FacingOriginX) / ScaleX; }
    float DesignY(float py) const { return (FacingOriginY - py) / ScaleY; }
};

// A pixel of any drawing of the panel view: both coordinates truncated
// toward zero.
QPoint PixelPoint(float x, float y);

// The picture's font at the original canvas height (the character height
// in pixels).
QFont PanelFont(int height);
// The size of a text as the canvas measures it (before any turn).
QSize PanelTextSize(const QString& text, const QFont& font);
// Text output as the canvas does it: angle 0 with the top left corner at
// `at`; angle 90 turned counter-clockwise about `at`, so it runs upwards
// from there. Colour 0xBBGGRR.
void PanelText(QPainter& painter, QPoint at, const QString& text, const QFont& font, int colour, int angle = 0);

// A length (cm) as the panel view writes it: in the display unit, fixed
// with the display precision and decimals, no surrounding blanks.
QString PanelLength(const UnitSettings& units, float cm);
// Any other number in the same format, without a unit conversion.
QString PanelNumber(const UnitSettings& units, float value);
