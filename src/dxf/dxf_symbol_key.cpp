#include "dxf/dxf_symbol_key.h"

#include "base/text_codec.h"
#include "dxf/dxf_units.h"
#include "dxf/dxf_writer.h"
#include "model/design_state.h"

namespace {

// A line of a sample, relative to the top-left corner of its frame (y down
// from the cursor).
struct SampleLine {
    int Colour;
    double X1, Down1, X2, Down2;
};

// A sample: its lines, the frame's width and height, and where its note
// starts (x, and the depth of the note's middle below the cursor).
struct Sample {
    std::vector<SampleLine> Lines;
    double NoteX;
    double NoteMiddle;
    double Depth;  // the cursor moves down by it after the sample
};

// A frame of w x d in the colour of the marked areas, clockwise from the
// top-left corner.
void Frame(std::vector<SampleLine>& lines, double w, double d)
{
    using namespace dxf_colour;
    lines.push_back({Magenta, 0, 0, w, 0});
    lines.push_back({Magenta, w, 0, w, d});
    lines.push_back({Magenta, w, d, 0, d});
    lines.push_back({Magenta, 0, d, 0, 0});
}

// A flat anchor: its line upright in a 10 x 20 frame.
Sample FlatAnchorSample()
{
    Sample s{{{dxf_colour::Cyan, 5, 5, 5, 15}}, 15, 10, 20};
    Frame(s.Lines, 10, 20);
    return s;
}

// A pin anchor: two interlocking U shapes in a 17.5 x 22.5 frame.
Sample PinAnchorSample()
{
    using dxf_colour::Cyan;
    Sample s{{{Cyan, 5, 15, 5, 5},
              {Cyan, 5, 5, 10, 5},
              {Cyan, 10, 5, 10, 15},
              {Cyan, 7.5, 7.5, 7.5, 17.5},
              {Cyan, 7.5, 17.5, 12.5, 17.5},
              {Cyan, 12.5, 17.5, 12.5, 7.5}},
             20,
             10,
             22.5};
    Frame(s.Lines, 17.5, 22.5);
    return s;
}

// A marked grid pin: its stroke in a 15 x 15 square.
Sample MarkedPinSample()
{
    Sample s{{{dxf_colour::White, 2.5, 12.5, 12.5, 2.5}}, 20, 7.5, 15};
    Frame(s.Lines, 15, 15);
    return s;
}

void WriteNote(DxfWriter& writer, const QString& note, QPointF at, double height)
{
    DxfText text;
    text.At = at;
    text.Height = height;
    text.Text = EncodeCp1252(note);
    text.Rotation = 0;
    text.Colour = dxf_colour::Red;
    writer.Text(text);
}

// The frame's top edge lies 1.2 H below the cursor; the cursor ends at the
// frame's bottom edge. The sample's sizes are cm, `k` drawing units per cm.
float WriteSample(DxfWriter& writer, const Sample& s, const QString& note, float cursor, float h, double k)
{
    const float y = float(cursor - 1.2 * h);
    for (const SampleLine& l : s.Lines)
        writer.Line(l.Colour, {l.X1 * k, y - l.Down1 * k}, {l.X2 * k, y - l.Down2 * k});
    WriteNote(writer, note, {s.NoteX * k, y - s.NoteMiddle * k - 0.3 * h}, 0.6 * h);
    return float(y - s.Depth * k);
}

}  // namespace

QString InsulationNote(int languageFlag)
{
    return languageFlag == 1
               ? QStringLiteral("Dämmschicht im mit Rechteck gekennzeichneten Bereichen um 1cm erhöhen!:")
               : QStringLiteral("Increase the insulating layer by 1 cm in the area marked with a square!:");
}

double WriteSymbolKey(DxfWriter& writer, const DesignState& state, const DxfSymbolKeyInput& key, double y,
                      double baseHeight)
{
    const QString note = InsulationNote(state.View.LanguageFlag);
    float cursor = float(y);
    const float h = float(baseHeight);
    const float k = DxfUnitsPerCm(state.Input);
    switch (key.LastFramed) {
    case DxfFramedSymbol::None: break;
    case DxfFramedSymbol::FlatAnchor: cursor = WriteSample(writer, FlatAnchorSample(), note, cursor, h, k); break;
    case DxfFramedSymbol::PinAnchor: cursor = WriteSample(writer, PinAnchorSample(), note, cursor, h, k); break;
    case DxfFramedSymbol::SandwichAnchor: {
        // The KRT symbol hangs from the cursor by half its length and 10 cm;
        // its sizes are lengths of the position, in the drawing's unit.
        const float x = DxfLength(state.Input, state.Input.AnchorStripWidth);
        const float length = DxfLength(state.Input, key.KrtLength);
        const float centreY = float(cursor - length / 2 - 10 * k);
        if (key.KrtSample)
            key.KrtSample(writer, {x, centreY}, state.Results.KrtKind == 2 ? 2 : 1);
        WriteNote(writer, note, {2.0 * x + 5.0 * k, centreY}, 0.6 * h);
        cursor = float(cursor - length - 20 * k);
        break;
    }
    }
    if (key.MarkedPinArea)
        cursor = WriteSample(writer, MarkedPinSample(), note, cursor, h, k);
    return cursor;
}
