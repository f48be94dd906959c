#pragma once

#include "view/anchor_markers.h"
#include "view/panel_canvas.h"

#include <QFont>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>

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
    const DesignTables* Tables = nullptr;  // the size tables the pictures read (zones)
    PanelTransform Transform;              // of the last redraw of the panel view
    AnchorMarker Marker;                   // slot, picture, number (0 = none), flags, drawing position
    int PenColour = 0;                     // 0xBBGGRR: the anchor colour, or green 0x008000 while selected
    int PenWidth = 3;                      // the pen of the anchor lines
    bool AuxiliaryLines = false;           // the H toggle
    bool ResultText = false;               // write the pressure/suction pair beside the anchor
    QFont Font;                            // the picture's font (its height is the canvas's)
    // Set by the frame while it paints the member: the member's own place
    // for the number is noted here and the frame writes the number itself
    // where nothing crosses it (see SizeAnchorPicture).
    QPointF* NumberAt = nullptr;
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
    // Room the frame adds round the member's drawing for the result pair:
    // a band of text above it and equal columns on both sides where the
    // pair is wider, so the drawing stays centred on its anchor.
    int PairBand = 0;
    int PairSides = 0;
    // The anchor number's text, in the member's drawing's pixels (it may
    // reach beyond the drawing: the frame then adds the room it needs on
    // that side, `NumberRoom`); empty: no number.
    QRect NumberBox;
    QMargins NumberRoom;
    // The member's pixel size: the truncated float size plus the margin.
    QSize Pixels() const;
    // The whole picture: the member's pixels and the room for the number
    // and the pair.
    QSize Outer() const;
    // Where the member's drawing begins inside the whole picture.
    QPoint MemberOrigin() const { return {PairSides + NumberRoom.left(), PairBand + NumberRoom.top()}; }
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

// The number label a member writes inside its symbol, in the pen colour
// with the picture's font; the top left corner of the text lies at `at`.
// It is the marker's number (nothing when it is 0). While the frame paints
// the member (`call.NumberAt` set) it only notes `at` there.
void PaintAnchorNumber(QPainter& painter, const AnchorPictureCall& call, QPointF at);

// The result pair: suction + "/" + pressure of the anchor point with the
// marker's number, in the display precision; empty unless the call asks
// for result texts and the anchor point has forces.
QString AnchorResultPairText(const AnchorPictureCall& call);

// The frame writes the pair in the pen colour into the band above the
// member's drawing (see SizeAnchorPicture), centred over the anchor and
// whole inside the picture, so it crosses neither the symbol's lines nor
// the auxiliary frame's labels. `size` is the grown size; coordinates are
// those of the whole picture.
void PaintAnchorResultPair(QPainter& painter, const AnchorPictureCall& call, const AnchorPictureSize& size);

// ---- The frame ----------------------------------------------------------------

// The member that draws an anchor: the added anchor's own, else that of
// the anchor's symbol for its slot.
AnchorPictureMember AnchorPictureMemberFor(const AnchorMarker& marker);

// The size a member gives, or that of the stand-in marker when the member
// gives no drawable size (an anchor not sized, a zero scale): a picture
// never divides by a zero extent. `empty` tells which. With result texts
// the size carries the room for the pair, measured with the call's font.
// The number goes to the member's own place for it when no line of the
// symbol and nothing of the centre-of-gravity cross lies there, else to
// the first free place round the symbol (drawing/number_places.h); the
// size carries its box and the room it takes beyond the drawing.
AnchorPictureSize SizeAnchorPicture(const AnchorPictureMember& member, const AnchorPictureCall& call,
                                    bool* empty = nullptr);

// Where a picture of `size` lies on the main window: the float centre of
// the member's drawing on the drawing position (the margin's pixels all to
// the right and below, the pair's room round it), moved inside the drawing
// area where it would leave it.
QRect PlaceAnchorPicture(const AnchorPictureCall& call, const AnchorPictureSize& size);

// The auxiliary frame (key H): a dotted one-pixel line along the picture's
// border and its two size labels in black, kept inside the picture.
void PaintAnchorPictureFrame(QPainter& painter, const AnchorPictureCall& call, const AnchorPictureSize& size);

// The whole picture, the drawing and the pair each on a white ground
// (the rest of the pair's room is left unpainted): the auxiliary frame
// when the call asks for it (never for the added anchor), the member's
// symbol and the result pair; the stand-in marker where the member gives
// no drawable size.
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
