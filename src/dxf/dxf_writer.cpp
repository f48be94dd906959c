/*
 * Builds a DXF file in memory as pairs of a group code and a value, each on its own CRLF line. The
 * code 0 that introduces a record is written by whatever came before it: the section head and
 * every entity end with a bare 0, and the next entity or the closing ENDSEC supplies only the
 * name. Entities advance the last handle and widen the extents, and Finish needs the final state
 * of both to put the header and tables in front. Fragments collect entities separately, to be
 * spliced into another writer.
 */
#include "dxf/dxf_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <system_error>

// Six significant digits, not six decimals: 1234.567 becomes 1234.57. Close coordinates can
// therefore become the same text, which Line checks for.
QByteArray FormatDxfReal(double value)
{
    if (value == 0)
        return "0";  // also for -0
    // to_chars in general form with precision 6 is printf's "%.6g", but
    // free of the C locale, which Qt sets from the environment.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (result.ec != std::errc())
        return "0";
    QByteArray text(buffer, int(result.ptr - buffer));
    if (text == "-0")
        return "0";
    return text;
}

void DxfExtents::Add(QPointF p)
{
    // The first point sets all four bounds; otherwise the origin would be drawn into the extents
    // of a panel that lies away from it.
    if (Empty) {
        MinX = MaxX = p.x();
        MinY = MaxY = p.y();
        Empty = false;
        return;
    }
    MinX = std::min(MinX, p.x());
    MaxX = std::max(MaxX, p.x());
    MinY = std::min(MinY, p.y());
    MaxY = std::max(MaxY, p.y());
}

void DxfExtents::Add(const DxfExtents& other)
{
    if (other.Empty)
        return;
    // Two opposite corners are enough to cover the other box. An empty box must not get this far,
    // since its corners are no drawn points.
    Add(QPointF(other.MinX, other.MinY));
    Add(QPointF(other.MaxX, other.MaxY));
}

namespace {

// The one viewport: a fixed view, whatever the panel; its centre, height,
// snap and grid are cm, scaled to the drawing's unit (k per cm).
void ViewportRecords(const std::function<void(int, const QByteArray&)>& record, double k)
{
    const struct {
        int Code;
        double Value;
    } view[] = {{10, 0},
                {20, 0},
                {11, 1},
                {21, 1},
                {12, 210},
                {22, 148.8390212418176},
                {13, 0},
                {23, 0},
                {14, 10},
                {24, 10},
                {15, 10},
                {25, 10},
                {16, 0},
                {26, 0},
                {36, 1},
                {17, 0},
                {27, 0},
                {37, 0},
                {40, 301.0276665437856},
                {41, 1.764378478664192},
                {42, 50},
                {43, 0},
                {44, 0},
                {50, 0},
                {51, 0}};
    for (const auto& r : view) {
        // Only lengths take the factor: with k = 10 the centre's 210 becomes 2100. View direction,
        // aspect ratio, lens and angles do not depend on the unit, and zeros need no scaling.
        const bool length = r.Code == 12 || r.Code == 22 || r.Code == 14 || r.Code == 24 || r.Code == 15 ||
                            r.Code == 25 || r.Code == 40;
        record(r.Code, FormatDxfReal(length ? r.Value * k : r.Value));
    }
    const int flags[][2] = {{71, 0}, {72, 1000}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}};
    for (const auto& r : flags)
        record(r[0], QByteArray::number(r[1]));
}

}  // namespace

DxfWriter DxfWriter::Drawing(double unitsPerCm)
{
    DxfWriter writer(0, true);
    writer.unitsPerCm_ = unitsPerCm;
    // The trailing 0 waits for the first entity's name, or for ENDSEC in a drawing without
    // entities.
    writer.bytes_ = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n";
    return writer;
}

QByteArray DxfWriter::HeaderAndTables() const
{
    QByteArray out;
    const auto record = [&out](int code, const QByteArray& value) {
        out += QByteArray::number(code);
        out += "\r\n";
        out += value;
        out += "\r\n";
    };
    // Handles are hexadecimal to a reader: the entities' decimal digits
    // read as hex stay distinct, and the table entries take the numbers
    // after the largest of them.
    const qulonglong lastEntity = QByteArray::number(lastHandle_).toULongLong(nullptr, 16);
    qulonglong next = lastEntity;
    // Each call takes the next number. With 12 as the last entity, read as hex 12, the five table
    // entries get 13 to 17.
    const auto handle = [&next] { return QByteArray::number(++next, 16).toUpper(); };
    const QByteArray viewport = handle(), lineType = handle(), layer = handle(), romand = handle(), serif = handle();

    record(0, "SECTION");
    record(2, "HEADER");
    // An AC1009 file needs no subclass markers and no objects section, so header, tables and
    // entities are enough.
    record(9, "$ACADVER");
    record(1, "AC1009");
    record(9, "$DWGCODEPAGE");
    record(3, "ANSI_1252");
    const DxfExtents& e = extents_;
    record(9, "$EXTMIN");
    // Without any entity the bounds hold no drawn point, so zeros are written instead.
    record(10, FormatDxfReal(e.Empty ? 0 : e.MinX));
    record(20, FormatDxfReal(e.Empty ? 0 : e.MinY));
    record(30, "0");
    record(9, "$EXTMAX");
    record(10, FormatDxfReal(e.Empty ? 0 : e.MaxX));
    record(20, FormatDxfReal(e.Empty ? 0 : e.MaxY));
    record(30, "0");
    record(9, "$HANDLING");
    record(70, "1");
    record(9, "$HANDSEED");
    // The first free handle, above those of entities and tables; `next` has its final value only
    // after the five calls above.
    record(5, QByteArray::number(next + 1, 16).toUpper());
    record(0, "ENDSEC");

    record(0, "SECTION");
    record(2, "TABLES");
    record(0, "TABLE");
    record(2, "VPORT");
    record(70, "4");
    record(0, "VPORT");
    record(5, viewport);
    record(2, "*ACTIVE");
    record(70, "0");
    ViewportRecords(record, unitsPerCm_);
    record(0, "ENDTAB");

    // The line type must exist because the layer below names it in its code 6.
    record(0, "TABLE");
    record(2, "LTYPE");
    record(70, "1");
    record(0, "LTYPE");
    record(5, lineType);
    record(2, "CONTINUOUS");
    record(70, "0");
    record(3, "Solid line");
    record(72, "65");
    record(73, "0");
    record(40, "0");
    record(0, "ENDTAB");

    // The single layer 0 is the one every entity names in its code 8.
    record(0, "TABLE");
    record(2, "LAYER");
    record(70, "1");
    record(0, "LAYER");
    record(5, layer);
    record(2, "0");
    record(70, "0");
    record(62, "7");
    record(6, "CONTINUOUS");
    record(0, "ENDTAB");

    // The texts' styles: ROMAND on its shape font, the two texts in
    // "MS Serif" on a serif TrueType font; no fixed height.
    record(0, "TABLE");
    record(2, "STYLE");
    record(70, "2");
    // The names must match the style a text gives in its code 7, or the text refers to a style the
    // file does not define.
    const struct {
        const QByteArray& Handle;
        const char* Name;
        const char* Font;
    } styles[] = {{romand, "ROMAND", "romand.shx"}, {serif, "MS Serif", "times.ttf"}};
    for (const auto& style : styles) {
        record(0, "STYLE");
        record(5, style.Handle);
        record(2, style.Name);
        record(70, "0");
        record(40, "0");
        record(41, "1");
        record(50, "0");
        record(71, "0");
        record(42, "2.5");
        record(3, style.Font);
        record(4, "");
    }
    record(0, "ENDTAB");
    record(0, "ENDSEC");
    return out;
}

// The first entity gets lastHandle + 1. There is no section head, so the bytes start with an
// entity name and are valid only behind the open 0 of the writer they are spliced into.
DxfWriter DxfWriter::Fragment(int lastHandle)
{
    return DxfWriter(lastHandle, false);
}

// The value goes in as it is; a line break in it would shift every following code and value, so
// callers must keep it out.
void DxfWriter::Record(int code, const QByteArray& value)
{
    bytes_ += QByteArray::number(code);
    bytes_ += "\r\n";
    bytes_ += value;
    bytes_ += "\r\n";
}

void DxfWriter::Record(int code, double value)
{
    Record(code, FormatDxfReal(value));
}

// Writes the name alone, as its code 0 already stands at the end of the bytes.
void DxfWriter::Begin(const char* name)
{
    bytes_ += name;
    bytes_ += "\r\n";
}

void DxfWriter::BeginEntity(const char* name, int colour)
{
    Begin(name);
    Record(5, QByteArray::number(++lastHandle_));
    Record(8, "0");
    Record(62, QByteArray::number(colour));
}

void DxfWriter::Line(int colour, QPointF from, QPointF to)
{
    // Ends that read the same in the file would be a line of length 0.
    if (FormatDxfReal(from.x()) == FormatDxfReal(to.x()) && FormatDxfReal(from.y()) == FormatDxfReal(to.y()))
        return;
    // A line skipped above neither widens the extents nor uses up a handle. For example, x values
    // 10000.01 and 10000.04 both read 10000 in the file.
    extents_.Add(from);
    extents_.Add(to);
    BeginEntity("LINE", colour);
    Record(10, from.x());
    Record(20, from.y());
    Record(11, to.x());
    Record(21, to.y());
    bytes_ += "0\r\n";
}

void DxfWriter::Circle(int colour, QPointF centre, double radius)
{
    extents_.Add(centre - QPointF(radius, radius));
    extents_.Add(centre + QPointF(radius, radius));
    BeginEntity("CIRCLE", colour);
    Record(10, centre.x());
    Record(20, centre.y());
    Record(30, "0");
    Record(40, radius);
    bytes_ += "0\r\n";
}

// Angles are in degrees, counterclockwise; a start beyond the end, such as 270 to 90, passes
// through 0.
void DxfWriter::Arc(int colour, QPointF centre, double radius, double startDegrees, double endDegrees)
{
    // The whole circle: a little more than the arc, never less.
    extents_.Add(centre - QPointF(radius, radius));
    extents_.Add(centre + QPointF(radius, radius));
    BeginEntity("ARC", colour);
    Record(10, centre.x());
    Record(20, centre.y());
    Record(30, "0");
    Record(40, radius);
    Record(50, startDegrees);
    Record(51, endDegrees);
    bytes_ += "0\r\n";
}

void DxfWriter::Text(const DxfText& text)
{
    Begin("TEXT");
    Record(8, "0");
    Record(5, QByteArray::number(++lastHandle_));
    Record(62, QByteArray::number(text.Colour));
    Record(10, text.At.x());
    Record(20, text.At.y());
    Record(30, "0");
    Record(40, text.Height);
    // A line break inside the value would end the record early and turn the
    // rest of the text into records of its own.
    QByteArray value = text.Text;
    // One blank replaces each character, so the byte count, which stands for the number of
    // characters below, stays the same.
    value.replace('\r', ' ').replace('\n', ' ');
    Record(1, value);
    AddTextExtents(text.At, text.Height, int(value.size()), text.Rotation.value_or(0));
    // Code 50 is left out when no rotation is set; a reader then assumes 0, as the extents do.
    if (text.Rotation)
        Record(50, *text.Rotation);
    Record(7, text.Style);
    bytes_ += "0\r\n";
}

void DxfWriter::AddTextExtents(QPointF at, double height, int characters, double degrees)
{
    // An estimate without font metrics, one text height per character. Ten characters of height 5
    // give 50 x 5; turned by 90 degrees the box goes 50 up and 5 to the left. All four corners are
    // added because a turned box can have its extremes at any of them.
    const double width = height * characters;
    const double a = degrees * M_PI / 180.0;
    const QPointF along(std::cos(a), std::sin(a)), up(-std::sin(a), std::cos(a));
    extents_.Add(at);
    extents_.Add(at + along * width);
    extents_.Add(at + up * height);
    extents_.Add(at + along * width + up * height);
}

void DxfWriter::Splice(const DxfWriter& fragment)
{
    extents_.Add(fragment.extents_);
    bytes_ += fragment.bytes_;
    // Numbering goes on after the fragment, so it must have been started from this writer's last
    // handle with nothing written here in between. From 7, a fragment with two entities uses 8 and
    // 9, and the next one here gets 10.
    lastHandle_ = fragment.lastHandle_;
}

void DxfWriter::Finish()
{
    // ENDSEC completes the open 0, so this comes once, after the last entity and splice. The
    // header is built only now because it holds the extents and the handle seed.
    bytes_ += "ENDSEC\r\n0\r\nEOF\r\n";
    if (drawing_)
        bytes_.prepend(HeaderAndTables());
}
