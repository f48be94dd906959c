#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class DxfWriter;
struct DesignState;

// The text legend below the dimension chains: the anchor system, a note on
// the minimum reinforcement, one block per bearing point (designation with
// the embedded-part name, article number, additional bars), the anchor
// added by hand and the pins, in the user's language.

// Each kind of line moves the cursor down by its step before it is written
// and has its own height, both in units of the base height H (the height
// of the last dimension value text).
enum class LegendLineKind {
    Title,    // no step, height H
    Detail,   // step 1.2 H, height 0.6 H
    Heading,  // step 1.5 H, height 0.75 H
};

struct LegendLine {
    LegendLineKind Kind = LegendLineKind::Detail;
    QString Text;
    bool Serif = false;  // the note line is in "MS Serif", the others "ROMAND"
};

// The lines of the legend of a complete design, in the order written.
// `activePins` is the count of the pins no anchor covers (the drawing plan's).
std::vector<LegendLine> ResultLegendLines(const DesignState& state, int activePins);

// A TEXT value holds at most this many bytes: older CAD readers keep no
// more. A longer line goes on over further lines.
inline constexpr int kMaxLegendLineBytes = 255;

// The pieces a legend line is written in: the Windows-1252 bytes split
// after the last blank that keeps a piece within kMaxLegendLineBytes (at
// the limit where a piece has no blank); the blank at a split is dropped.
std::vector<QByteArray> SplitLegendText(const QByteArray& text);

// Writes the lines, the first at `y` (the title takes no step), and returns
// the cursor after the last one. A piece after a split steps down like its
// line (a title piece by 1.2 H).
double WriteResultLegend(DxfWriter& writer, const std::vector<LegendLine>& lines, double y, double baseHeight);
