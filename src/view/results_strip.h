#pragma once

#include "design/hand_edit_checks.h"
#include "design/part_anchor_results.h"
#include "view/panel_canvas.h"

#include <QPoint>
#include <QString>

#include <vector>

class QPainter;
struct DesignState;
struct DesignContext;

// The one-line result table across the top of the panel view: a column per
// anchor (number, designation, utilisation), the pins, the position name
// and quantity, the concrete grade, the turned panel, the wind zone and the
// velocity pressure.

// The texts of the cells; an empty Line2 is not drawn.
struct StripCellTexts {
    QString Line1;
    QString Line2;
};

struct StripAnchorColumn {
    StripCellTexts Texts;
    bool SmallDesignation = false;  // English BQ designations are long: line 1 at height 14
    int Slot = 0;
    // Written beneath the column when the anchor's picture has no size and
    // the view shows a stand-in for it; empty otherwise.
    QString Note;
};

struct ResultsStripTexts {
    std::vector<StripAnchorColumn> Anchors;  // one per slot; the second of a pair shares it
    bool HasPins = false;
    StripCellTexts Pins;
    StripCellTexts Position;
    StripCellTexts Concrete;
    StripCellTexts TurnPanel;
    StripCellTexts WindZone;
    StripCellTexts VelocityPressure;
    // Lines in red beneath the strip: what makes the figures above not those
    // of the anchors on the screen, or not admissible.
    std::vector<QString> Notes;
};

// The texts from the state; reads ActivePinCount as the caller left it.
// `slotsWithoutPicture` (anchor_picture.h) gives the notes of the columns;
// a switched-off slot has no column and so no note.
// `designed` is what the figures of the last design run belong to: figures
// of another layout than the one shown are cleared, and a note says why.
ResultsStripTexts BuildResultsStripTexts(const DesignState& state, const DesignContext& context,
                                         const PartAnchorResults& anchors,
                                         const std::vector<int>& slotsWithoutPicture = {},
                                         const DesignedLayout* designed = nullptr);

// The measures of the strip (px): top, height, gap, width of the number
// cells and of the regular cells.
struct ResultsStripMeasures {
    int Top = 10;
    int Height = 0;
    int Gap = 5;
    int NumberWidth = 0;  // width of the "2" at height 20
    int CellWidth = 0;    // width of the utilisation label and "100%" at height 16
};
ResultsStripMeasures MeasureResultsStrip(const QString& utilisationLabel);

// The font height and cell width of the position name: a name wider than
// the cell widens it up to twice the regular width, then the font shrinks,
// by at most 13 steps; it may stay wider than the cell.
struct PositionNameFit {
    int FontHeight = 16;
    int CellWidth = 0;
    int TextWidth = 0;
};
PositionNameFit FitPositionName(const QString& name, int regularWidth);

// The lowest pixel row of the notes beneath the strip (the columns' notes
// and the red lines below them); 0 without notes.
int ResultsStripNotesBottom(const ResultsStripTexts& texts);

// Draws the strip; `pictureWidth` is the width of the picture. Lines in the
// given pen colour (0xBBGGRR), texts in black; the note of an anchor
// without picture in red just beneath its column.
void DrawResultsStrip(QPainter& painter, const DesignState& state, const DesignContext& context,
                      const PartAnchorResults& anchors, int colour, int pictureWidth,
                      const std::vector<int>& slotsWithoutPicture = {}, const DesignedLayout* designed = nullptr);

// Where the two mouse-coordinate labels go beside the panel.
struct ResultLabelPlaces {
    QPoint MouseXLabel;
    QPoint MouseYLabel;
};
ResultLabelPlaces PlaceResultLabels(const PanelTransform& transform, int mouseYLabelHeight);
