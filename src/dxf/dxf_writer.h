#pragma once

#include <QByteArray>
#include <QPointF>

#include <optional>

// The text DXF drawing, built in memory: records of a group-code line and a
// value line, every line ended by CR LF, texts in Windows-1252. Every entity
// is on layer 0 and carries the next handle (1, 2, 3, ... without gaps in
// file order). An item ends with the line "0" that introduces the next one,
// so a drawing is complete only after Finish().

// A real number as the drawing writes it: six significant digits in the
// general notation of printf's "%g" ("148.839", "210", "1.23457e+06",
// "1e-05"), always with "." and never "-0".
QByteArray FormatDxfReal(double value);

// ACI colours of the drawing.
namespace dxf_colour {
constexpr int Red = 1;          // load-bearing layer, dimensions, texts
constexpr int Yellow = 2;       // strengthenings
constexpr int Green = 3;        // anchor symbols
constexpr int Cyan = 4;         // anchor symbols
constexpr int Magenta = 6;      // facing layer, marked areas, frames
constexpr int White = 7;        // pins, the error text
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

class DxfWriter {
public:
    // A whole drawing: the viewport table and the start of the entity section.
    static DxfWriter Drawing();
    // A piece of the entity section that is spliced into a drawing later
    // (the symbol writers): its first entity gets `lastHandle` + 1.
    static DxfWriter Fragment(int lastHandle);

    void Line(int colour, QPointF from, QPointF to);
    void Circle(int colour, QPointF centre, double radius);
    void Arc(int colour, QPointF centre, double radius, double startDegrees, double endDegrees);
    void Text(const DxfText& text);

    // Appends the entities of a fragment that was started at LastHandle();
    // the handles run on from the fragment's last one.
    void Splice(const DxfWriter& fragment);

    // Ends the entity section and the file ("ENDSEC", "0", "EOF").
    void Finish();

    int LastHandle() const { return lastHandle_; }
    const QByteArray& Bytes() const { return bytes_; }

private:
    explicit DxfWriter(int lastHandle) : lastHandle_(lastHandle) {}
    void Record(int code, const QByteArray& value);
    void Record(int code, double value);
    void Begin(const char* name);
    // An entity of layer 0: its name, the next handle and the colour.
    void BeginEntity(const char* name, int colour);

    QByteArray bytes_;
    int lastHandle_ = 0;
};
