#pragma once

#include <QString>

#include <vector>

class Page1Text;
struct DesignState;

// One block of the design results on page 1: the bold designation line
// with the article beside it, and the reinforcement line with the
// position beside it. The sleeve anchor adds a line of additional
// reinforcement below (empty for a small sleeve, but its line is kept).
struct AnchorBlockText {
    QString Designation;
    QString Article;
    QString Reinforcement;
    QString Position;
    bool ExtraLine = false;
    QString ExtraText;
    int ExtraSize = 9;
};

// The blocks of bearing points 1 to 4 and of the anchor added by hand that
// the layout shows, in that order.
std::vector<AnchorBlockText> BuildAnchorBlocks(const DesignState& state);

// True when the design ran to its end: no pin-check error, room for the
// anchors, and every anchor of the system (pins serving as torsion anchor
// included) sized. Anything else prints the failure and no anchor figures.
bool AnchorDesignSucceeded(const DesignState& state);

// The results below the drawing area (from `drawingTop`, `drawingHeight`
// high): the headline with the bearing system or the failure text, the
// notes and the anchor blocks. Returns the y reached, or -1 after a failed
// design (nothing more of the results is written then).
int WriteAnchorResults(Page1Text& page, const DesignState& state, int drawingTop, int drawingHeight);
