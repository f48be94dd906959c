#pragma once

#include "view/anchor_markers.h"
#include "view/panel_canvas.h"

#include <QFont>
#include <QPointF>
#include <QSize>

#include <QRect>

#include <vector>

class QPainter;
struct DesignState;
struct DesignTables;

// One anchor picture of the result view: a small drawing of its own laid
// over the panel, centred on the anchor's drawing position. Each anchor
// system has its own drawing per slot (a "member"); all of them share the
// frame: the size rule, the placing, the auxiliary frame with its size
// labels, the number label and the result pair.
//
// Lengths of the design state are centimetres and the transform's scales
// are pixels per centimetre, so no unit conversion happens here; only the
// texts meet the display unit.

// What the caller of a member decides before the call.
struct AnchorPictureCall {
    const DesignState* State = nullptr;
    const DesignTables* Tables = nullptr;  // the size tables the pictures read (zones, KRT types)
    PanelTransform Transform;  // of the last redraw of the panel view
    AnchorMarker Marker;       // slot, picture, number (0 = none), flags, drawing position
    int PenColour = 0;         // 0xBBGGRR: the anchor colour, or green 0x008000 while selected
    int PenWidth = 3;          // the pen of the anchor lines
    bool AuxiliaryLines = false;  // the H toggle
    bool ResultText = false;      // write the pressure/suction pair beside the anchor
    QFont Font;                   // the picture's font (its height is the canvas's)
};

// The float size of a picture in pixels, its margin and the two numbers
// of the auxiliary frame's size labels (in centimetres; the frame writes
// them in the display unit).
struct AnchorPictureSize {
    float W = 0;
    float H = 0;
    int Margin = 2;
    float FrameLabel1 = 0;  // written at angle 0 at the top right
    float FrameLabel2 = 0;  // written upwards at the right edge
    // The picture's pixel size: the truncated float size plus the margin.
    QSize Pixels() const;
};

// A drawing member: its size, and its symbol painted into a picture of
// that size (origin at the picture's top left, y downwards). The symbol
// uses the caller's pen colour; pen width and style are the member's.
struct AnchorPictureMember {
    AnchorPictureSize (*Size)(const AnchorPictureCall& call) = nullptr;
    void (*Symbol)(QPainter& painter, const AnchorPictureCall& call, const AnchorPictureSize& size) = nullptr;
    // What a member adds to the auxiliary frame (the zone an anchor needs),
    // painted after the frame and like it whatever the redraw flag. Null:
    // the frame alone.
    void (*AuxiliaryMarks)(QPainter& painter, const AnchorPictureCall& call, const AnchorPictureSize& size) = nullptr;
};

// The shared labels a member writes inside its symbol, in the pen colour
// with the picture's font; the top left corner of the text lies at `at`.
// The number label is the marker's number (nothing when it is 0); the
// result pair is suction + "/" + pressure of the anchor point with the
// marker's number, in the display precision, only when the call asks for
// result texts.
void PaintAnchorNumber(QPainter& painter, const AnchorPictureCall& call, QPointF at);
void PaintAnchorResultPair(QPainter& painter, const AnchorPictureCall& call, QPointF at);

// ---- The frame ----------------------------------------------------------------

// The member that draws a slot (1..4, 5 = the anchor added by hand) in the
// state's anchor system and arrangement.
AnchorPictureMember AnchorPictureMemberFor(const DesignState& state, int slot);

// The size a member gives, or that of the stand-in marker when the member
// gives no drawable size (an anchor not sized, a zero scale): a picture
// never divides by a zero extent. `empty` tells which.
AnchorPictureSize SizeAnchorPicture(const AnchorPictureMember& member, const AnchorPictureCall& call,
                                    bool* empty = nullptr);

// Where a picture of `size` lies on the main window: its float centre on
// the drawing position (the margin's pixels all to the right and below),
// moved inside the drawing area where it would leave it.
QRect PlaceAnchorPicture(const AnchorPictureCall& call, const AnchorPictureSize& size);

// The auxiliary frame (key H): a dotted one-pixel line along the picture's
// border and its two size labels in black, kept inside the picture.
void PaintAnchorPictureFrame(QPainter& painter, const AnchorPictureCall& call, const AnchorPictureSize& size);

// The whole picture on a white ground: the auxiliary frame when the call
// asks for it (never for the added anchor) and the member's symbol; the
// stand-in marker where the member gives no drawable size.
void PaintAnchorPicture(QPainter& painter, const AnchorPictureCall& call, const AnchorPictureMember& member);

// The stand-in marker: a cross in a square of 20 px with the number label,
// for an anchor whose picture has no size.
AnchorPictureMember AnchorMarkerMember();

// ---- The result view's pictures ----------------------------------------------

// The call the result view makes for one of its anchors: the transform of
// the last redraw, the anchor colour (green while selected), the overlay
// pen, the auxiliary lines (key H) and the result texts as the view has them.
AnchorPictureCall ResultViewPictureCall(const DesignState& state, const DesignTables& tables,
                                        const AnchorMarker& marker);

// The slots shown (1..4, 5 the anchor added by hand) whose picture has no
// drawable size, so that the view shows the stand-in marker for them.
std::vector<int> SlotsWithoutPicture(const DesignState& state, const DesignTables& tables);
