/*
 * Reads the 2D exchange file strictly from front to back through one cursor: head values, facing
 * parts, load-bearing outline, openings, strengthenings. Each value takes one line, so the order
 * of the read calls is the file format, and a call too many or too few shifts every later value.
 * The reads are chained so that the first failure stops the rest, and its ReadError is what the
 * caller gets.
 */
#include "cad/exchange_2d_file.h"

#include "base/message_texts.h"
#include "base/text_codec.h"
#include "base/text_lines.h"
#include "base/whole_file.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kFileLimit = 8 * 1024 * 1024;

// Walks the lines of the file; every value read names its line in errors.
class LineCursor {
public:
    LineCursor(const QString& text, QString file) : lines_(ReadTextLines(text)), file_(std::move(file)) {}

    bool Skip(ReadError& error) { return Next(error) != nullptr; }

    bool Text(QString& out, ReadError& error)
    {
        const QString* line = Next(error);
        if (line)
            out = *line;
        return line != nullptr;
    }

    // A number with "." or "," as its decimal mark.
    bool Number(float& out, ReadError& error)
    {
        const QString* line = Next(error);
        if (!line)
            return false;
        QString t = line->trimmed();
        // "12,5" is read as 12.5, while "1.234,5" becomes "1.234.5" and is refused: there is no
        // support for thousands marks.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        // The conversion also accepts texts such as "nan" and "inf", hence the finite check. The
        // limit lies below the largest float, about 3.4e38, so the narrowing that follows cannot
        // overflow.
        if (!ok || !std::isfinite(v) || std::fabs(v) > 3.0e38) {
            error = Here(Message(MessageText::CadNoNumber).arg(*line));
            return false;
        }
        out = float(v);
        return true;
    }

    // A count: plain decimal digits, at most `most`.
    bool Count(int& out, int most, const QString& what, ReadError& error)
    {
        const QString* line = Next(error);
        if (!line)
            return false;
        bool ok = false;
        const int v = line->trimmed().toInt(&ok);
        // A number too large for an int fails the conversion and is reported here, not as a count
        // beyond the limit.
        if (!ok || v < 0) {
            error = Here(Message(MessageText::CadNoCount).arg(*line, what));
            return false;
        }
        if (v > most) {
            error = Here(Message(MessageText::CadCountBeyond).arg(v).arg(what).arg(most));
            return false;
        }
        out = v;
        return true;
    }

    // Takes negative values, unlike Count. On failure `out` is set to 0 rather than left alone.
    bool Integer(int& out, ReadError& error)
    {
        const QString* line = Next(error);
        if (!line)
            return false;
        bool ok = false;
        out = line->trimmed().toInt(&ok);
        if (!ok)
            error = Here(Message(MessageText::CadNoInteger).arg(*line));
        return ok;
    }

    // Lines not yet read: a count above them cannot be honest.
    int Left() const { return int(lines_.size()) - next_; }

private:
    // The pointer stays valid because lines_ does not change after construction. At the end of the
    // text the error names the line after the last one: 11 for a text of 10 lines.
    const QString* Next(ReadError& error)
    {
        if (next_ >= lines_.size()) {
            error = ReadError{file_, int(lines_.size()) + 1, Message(MessageText::CadFileEndsEarly)};
            return nullptr;
        }
        return &lines_[next_++].Text;
    }

    // Next has already stepped on, so next_ is the 1-based number of the line just read: 1 after
    // the first line. Use it only after a successful Next.
    ReadError Here(const QString& message) const { return ReadError{file_, next_, message}; }

    QList<TextLine> lines_;
    QString file_;
    int next_ = 0;
};

bool ReadPoint(LineCursor& in, ImportContourPoint& p, ReadError& error)
{
    return in.Number(p.X, error) && in.Number(p.Y, error) && in.Number(p.Extra1, error) && in.Number(p.Pen, error);
}

// n points of 4 lines; a point equal (x and y) to the first kept or the
// last kept point is dropped, its last two lines unread.
bool ReadOutlinePoints(LineCursor& in, int n, std::vector<ImportContourPoint>& out, ReadError& error)
{
    out.clear();
    for (int i = 0; i < n; ++i) {
        ImportContourPoint p;
        if (!in.Number(p.X, error) || !in.Number(p.Y, error))
            return false;
        // The points (0,0), (0,0), (10,0), (10,5), (0,0) leave three: the second equals the last
        // kept one, and the fifth, which closes the outline, equals the first.
        const bool repeated = !out.empty() && ((p.X == out.front().X && p.Y == out.front().Y) ||
                                               (p.X == out.back().X && p.Y == out.back().Y));
        if (repeated) {
            // The two lines still have to be consumed, or the next point would take its X from
            // them. They are not parsed, so text in them is no error.
            if (!in.Skip(error) || !in.Skip(error))
                return false;
            continue;
        }
        if (!in.Number(p.Extra1, error) || !in.Number(p.Pen, error))
            return false;
        out.push_back(p);
    }
    return true;
}

bool ReadContourList(LineCursor& in, const QString& what, std::vector<Exchange2DContour>& out, ReadError& error)
{
    int count = 0;
    // The fixed limits here and on the points bound what is allocated, at most 31 contours of 145
    // points, so no comparison with the lines left is needed.
    if (!in.Count(count, kExchange2DMaxContours, what, error))
        return false;
    out.assign(size_t(count), {});
    for (Exchange2DContour& c : out) {
        int n = 0;
        if (!in.Count(n, kExchange2DMaxContourPoints, Message(MessageText::CadContourPoints), error) ||
            !in.Number(c.Thickness, error) || !in.Integer(c.Kind, error) || !in.Number(c.Bottom, error))
            return false;
        c.Points.resize(size_t(n));
        for (ImportContourPoint& p : c.Points)
            if (!ReadPoint(in, p, error))
                return false;
    }
    return true;
}

}  // namespace

// The position in either row gives the class: "C40/50" and "LC40/44" both stand third and give 3.
// The whole text is compared, so a stray blank gives 0.
int ConcreteClassOfGrade(const QString& grade)
{
    static const char* const kNormal[] = {"C30/37", "C35/45", "C40/50", "C45/55", "C50/60"};
    static const char* const kLight[] = {"LC30/33", "LC35/38", "LC40/44", "LC45/50", "LC50/55"};
    for (int i = 0; i < 5; ++i)
        if (grade == QLatin1String(kNormal[i]) || grade == QLatin1String(kLight[i]))
            return i + 1;
    return 0;
}

Expected<Exchange2DFile> ParseExchange2D(const QString& text, const QString& file)
{
    LineCursor in(text, file);
    Exchange2DFile f;
    ReadError error;
    float unused = 0;
    // A point takes four lines: a count above a quarter of the lines left
    // cannot be honest, and is refused before anything is allocated.
    auto outline_count = [&](int& n) {
        // With 43 lines left the limit is 10, so a count of 11 is refused, as it would need 44
        // lines.
        return in.Count(n, std::max(0, in.Left() / 4), Message(MessageText::CadPoints), error);
    };

    // The head takes eleven lines. The two values read into `unused` are dropped but must still be
    // numbers, or the file is refused.
    bool ok = in.Skip(error) && in.Text(f.Name, error) && in.Text(f.ConcreteGrade, error) && in.Number(unused, error) &&
              in.Number(unused, error) && in.Number(f.ConcreteCover, error) && in.Number(f.VsThickness, error) &&
              in.Number(f.InsulationThickness, error) && in.Number(f.TsThickness, error) && in.Skip(error) &&
              in.Count(f.PartCount, 1 << 20, Message(MessageText::CadParts), error);
    if (!ok)
        return Unexpected{error};
    // This returns a value, not an error, with Parts empty: a caller has to check PartCount before
    // relying on the lists. Only a count above 1048576 fails as an error.
    if (f.PartCount > kImportMaxParts)
        return f;

    f.Parts.resize(size_t(f.PartCount));
    for (Exchange2DOutline& part : f.Parts) {
        int n = 0;
        if (!outline_count(n) || !in.Number(part.Thickness, error) || !in.Number(part.Bottom, error) ||
            !ReadOutlinePoints(in, n, part.Points, error))
            return Unexpected{error};
    }
    int m = 0;
    // The point count comes before the bottom, and no thickness is read for this layer, so
    // Bearing.Thickness stays 0. Lines after the strengthenings are ignored.
    ok = in.Skip(error) && outline_count(m) && in.Number(f.Bearing.Bottom, error) &&
         ReadOutlinePoints(in, m, f.Bearing.Points, error) && in.Skip(error) &&
         ReadContourList(in, Message(MessageText::CadOpeningContours), f.Openings, error) && in.Skip(error) &&
         ReadContourList(in, Message(MessageText::CadStrengtheningContours), f.Strengthenings, error);
    if (!ok)
        return Unexpected{error};
    return f;
}

// A failed read passes its error on unchanged. Errors from the parser name the file without its
// folder.
Expected<Exchange2DFile> ReadExchange2DFile(const QString& path)
{
    auto bytes = ReadWholeFile(path, kFileLimit);
    if (!bytes)
        return Unexpected{bytes.error()};
    return ParseExchange2D(DecodeCp1252(*bytes), QFileInfo(path).fileName());
}
