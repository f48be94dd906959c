#pragma once

#include <QByteArray>
#include <QPointF>

#include <optional>

// The text DXF drawing, built in memory: records of a group-code line and a
// value line, every line ended by CR LF, texts in Windows-1252 bytes as
// they are (the header names that code page). Every entity is on layer 0
// and carries the next handle (1, 2, 3, ... without gaps in file order).
// An item ends with the line "0" that introduces the next one, so a drawing
// is complete only after Finish().
//
// Around the entities a drawing carries what readers need to take it as
// drawn: a header with the format version (R12, whose entities need no
// subclass records), the code page of the texts and the drawing's extents
// (readers that leave texts out of their own bounds would cut the legend
// off), and tables that define the layer, its line type and the two text
// styles, every entry with a handle of its own.

// A real number as the drawing writes it: six significant digits in the
// general notation of printf's "%g" ("148.839", "210", "1.23457e+06",
// "1e-05"), always with "." and never "-0".
QByteArray FormatDxfReal(double value);

// ACI colours of the drawing.
namespace dxf_colour {
constexpr int Red = 1;      // load-bearing layer, dimensions, texts
constexpr int Yellow = 2;   // strengthenings
constexpr int Green = 3;    // anchor symbols
constexpr int Cyan = 4;     // anchor symbols
constexpr int Magenta = 6;  // facing layer, marked areas, frames
constexpr int White = 7;    // pins, the error text
}  // namespace dxf_colour

// One TEXT entity: the insertion point is the left end of the base line.
struct DxfText {
    QPointF At;
    double Height = 0;
    QByteArray Text;                 // already Windows-1252, no line breaks
    std::optional<double> Rotation;  // degrees; no record when empty
    QByteArray Style = "ROMAND";
    int Colour = dxf_colour::Red;
};

// The extents of what was drawn, texts included (a text as a box of its
// height and one height per character, turned with it).
struct DxfExtents {
    bool Empty = true;
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    void Add(QPointF p);
    void Add(const DxfExtents& other);
};

class DxfWriter {
public:
    // A whole drawing: header and tables come in front of the entities
    // when it is finished. The viewport's view is a fixed one in cm, shown
    // at `unitsPerCm` drawing units per cm like the drawing's own sizes.
    static DxfWriter Drawing(double unitsPerCm = 1);
    // A piece of the entity section that is spliced into a drawing later
    // (the symbol writers): its first entity gets `lastHandle` + 1.
    static DxfWriter Fragment(int lastHandle);

    // A line whose ends coincide draws nothing and is left out.
    void Line(int colour, QPointF from, QPointF to);
    void Circle(int colour, QPointF centre, double radius);
    void Arc(int colour, QPointF centre, double radius, double startDegrees, double endDegrees);
    void Text(const DxfText& text);

    // Appends the entities of a fragment that was started at LastHandle();
    // the handles run on from the fragment's last one.
    void Splice(const DxfWriter& fragment);

    // Ends the entity section and the file ("ENDSEC", "0", "EOF"); a
    // drawing gets its header and tables in front.
    void Finish();

    int LastHandle() const { return lastHandle_; }
    const DxfExtents& Extents() const { return extents_; }
    const QByteArray& Bytes() const { return bytes_; }

private:
    DxfWriter(int lastHandle, bool drawing) : lastHandle_(lastHandle), drawing_(drawing) {}
    void Record(int code, const QByteArray& value);
    void Record(int code, double value);
    void Begin(const char* name);
    // An entity of layer 0: its name, the next handle and the colour.
    void BeginEntity(const char* name, int colour);

    QByteArray HeaderAndTables() const;
    void AddTextExtents(QPointF at, double height, int characters, double degrees);

    QByteArray bytes_;
    int lastHandle_ = 0;
    bool drawing_ = false;
    double unitsPerCm_ = 1;
    DxfExtents extents_;
};
