#pragma once

#include <QString>

class QPainter;
struct DesignState;

// The input sketch of the hand-entered panel: the front view with both
// layer outlines, the openings and their dimension lines, the section band
// below it and the detail column on the right. It paints what the last
// geometry pass computed (scales, origins, outlines, clipped openings, HJ
// anchors) and computes nothing that others read. The caller has filled
// the sheet with the sketch background.

struct InputSketchTexts {
    QString Title;       // caption of the view (Label9)
    QString JointLabel;  // caption of the joint picker (Label12)
};

void PaintStandardInputSketch(QPainter& painter, const DesignState& state, const InputSketchTexts& texts);

// The HJ thickening of the load-bearing layer beside an opening in the
// detail view, cm: none up to 6 cm of insulation and at exactly 8 cm,
// the part above 6 cm below 8 cm, the part above 8 cm above it.
float HjThickening(float insulationThickness);
