#include "dxf/dxf_writer.h"

#include <charconv>
#include <cmath>
#include <system_error>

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

namespace {

// The viewport table: one fixed view, whatever the panel.
constexpr const char* kTableSection =
    "0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nVPORT\r\n70\r\n4\r\n"
    "0\r\nVPORT\r\n2\r\n*ACTIVE\r\n70\r\n0\r\n";

}  // namespace

DxfWriter DxfWriter::Drawing()
{
    DxfWriter writer(0);
    writer.bytes_ = kTableSection;
    const struct {
        int Code;
        double Value;
    } view[] = {{10, 0},  {20, 0},  {11, 1},  {21, 1},  {12, 210}, {22, 148.8390212418176}, {13, 0},  {23, 0},
                {14, 10}, {24, 10}, {15, 10}, {25, 10}, {16, 0},   {26, 0},                 {36, 1},  {17, 0},
                {27, 0},  {37, 0},  {40, 301.0276665437856},       {41, 1.764378478664192}, {42, 50}, {43, 0},
                {44, 0},  {50, 0},  {51, 0}};
    for (const auto& record : view)
        writer.Record(record.Code, record.Value);
    const int flags[][2] = {{71, 0}, {72, 1000}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}};
    for (const auto& record : flags)
        writer.Record(record[0], QByteArray::number(record[1]));
    writer.bytes_ += "0\r\nENDTAB\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n";
    return writer;
}

DxfWriter DxfWriter::Fragment(int lastHandle)
{
    return DxfWriter(lastHandle);
}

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
    BeginEntity("LINE", colour);
    Record(10, from.x());
    Record(20, from.y());
    Record(11, to.x());
    Record(21, to.y());
    bytes_ += "0\r\n";
}

void DxfWriter::Circle(int colour, QPointF centre, double radius)
{
    BeginEntity("CIRCLE", colour);
    Record(10, centre.x());
    Record(20, centre.y());
    Record(30, "0");
    Record(40, radius);
    bytes_ += "0\r\n";
}

void DxfWriter::Arc(int colour, QPointF centre, double radius, double startDegrees, double endDegrees)
{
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
    value.replace('\r', ' ').replace('\n', ' ');
    Record(1, value);
    if (text.Rotation)
        Record(50, *text.Rotation);
    Record(7, text.Style);
    bytes_ += "0\r\n";
}

void DxfWriter::Splice(const DxfWriter& fragment)
{
    bytes_ += fragment.bytes_;
    lastHandle_ = fragment.lastHandle_;
}

void DxfWriter::Finish()
{
    bytes_ += "ENDSEC\r\n0\r\nEOF\r\n";
}
