/*
 * Reads an XML exchange file into an ImportModel under fixed limits on size, depth and number of
 * elements. The raw bytes are first checked for prolog faults and overlong tags; then ReadTree
 * builds a tree of XmlNode, and a Walker takes the values out of it. The Walker keeps the first
 * error, and from then on its reading methods return null, zero or empty lists. The Read functions
 * can therefore chain lookups and test for failure only before they index or dereference. On an
 * error the partly filled model is dropped and the error is returned.
 */
#include "cad/exchange_xml_file.h"

#include "base/message_texts.h"
#include "base/whole_file.h"
#include "base/xml_prolog.h"

#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kFileLimit = 16 * 1024 * 1024;
// The file nests about eight levels; a deeper one is no exchange file (and
// would only cost stack when the tree is taken down).
constexpr int kMaxDepth = 48;
// What a real element needs at most, with room to spare (six parts of some
// hundred outlines, openings and strengthenings of a few dozen points): a
// file past these is refused while it is read, before it costs minutes
// and gigabytes.
constexpr qint64 kMaxElements = 200000;
// Checked twice: on the raw bytes before parsing, and again on the attributes the parser hands
// over.
constexpr qint64 kMaxAttributesPerElement = 64;
// The bound per element is not enough alone: 200000 elements with 64 attributes each would still
// make 12.8 million.
constexpr qint64 kMaxAttributes = 1000000;
// Covers text and attribute values together, counted after decoding.
constexpr qint64 kMaxCharacters = kFileLimit;

// A node owns its children through pointers, so a node's address stays the same while the list
// around it grows; ReadTree relies on this for its stack of open elements. Text between tags is
// not kept.
struct XmlNode {
    QString Name;
    QXmlStreamAttributes Attributes;
    int Line = 0;
    std::vector<std::unique_ptr<XmlNode>> Children;

    // The first child of that name, or null.
    const XmlNode* Child(const char* name) const
    {
        const QLatin1StringView key(name);
        for (const auto& c : Children)
            if (c->Name == key)
                return c.get();
        return nullptr;
    }
    // Counts the child elements whatever their names. The lists are read by position, so the name
    // of an entry is not checked.
    int Count() const { return int(Children.size()); }
    // The index must lie between 0 and Count() - 1; it is not tested here.
    const XmlNode& Entry(int i) const { return *Children[size_t(i)]; }
};

// Reads the values of one file; the first error it meets stays and every
// later step is skipped.
class Walker {
public:
    explicit Walker(QString file) : file_(std::move(file)) {}

    bool Failed() const { return error_.has_value(); }
    // May be called only when Failed() is true, since it reads the optional without a test.
    const ReadError& Error() const { return *error_; }

    void Fail(const XmlNode& at, const QString& message)
    {
        // Later errors are ignored, as they may only follow from the first.
        if (!error_)
            error_ = ReadError{file_, at.Line, message};
    }

    // A child that must be there; null (with the error) when it is not.
    const XmlNode* Need(const XmlNode* parent, const char* name)
    {
        // A null parent passes through without a new error, because the lookup that gave null has
        // already reported it. This is what allows a chain such as root, "Geometries",
        // "InteriorLayer" without tests in between.
        if (!parent || Failed())
            return nullptr;
        const XmlNode* c = parent->Child(name);
        if (!c)
            Fail(*parent, Message(MessageText::CadElementWithout).arg(parent->Name, QLatin1StringView(name)));
        return c;
    }

    // A list that must have entries: its entry count, or 0 (with the error).
    int NeedEntries(const XmlNode* list)
    {
        // The result 0 for a missing or empty list lets the callers' loops end at once.
        if (!list || Failed())
            return 0;
        if (list->Count() == 0)
            Fail(*list, Message(MessageText::CadElementEmpty).arg(list->Name));
        return list->Count();
    }

    // Gives 0 after any failure, so a 0 is a real value only while Failed() is false. A missing
    // attribute and an unreadable one have separate messages.
    float Number(const XmlNode* node, const char* attribute)
    {
        if (!node || Failed())
            return 0;
        const QLatin1StringView key(attribute);
        if (!node->Attributes.hasAttribute(key)) {
            Fail(*node, Message(MessageText::CadAttributeMissing).arg(node->Name, key));
            return 0;
        }
        const QString text = node->Attributes.value(key).toString();
        float v = 0;
        if (!ParseExchangeNumber(text, v))
            Fail(*node, Message(MessageText::CadAttributeNoNumber).arg(key, text, node->Name));
        return v;
    }

    std::array<float, 3> Centroid(const XmlNode* owner)
    {
        // If the element is missing, Need records the error and the three reads below give 0.
        const XmlNode* c = Need(owner, "Centroid");
        const float x = Number(c, "X");
        const float y = Number(c, "Y");
        const float z = Number(c, "Z");
        return {x, y, z};
    }

    // The "Points" of an entry: at least one, each with "X" and "Y".
    std::vector<ImportContourPoint> Points(const XmlNode* owner)
    {
        std::vector<ImportContourPoint> out;
        const XmlNode* list = Need(owner, "Points");
        const int n = NeedEntries(list);
        out.reserve(size_t(n));
        // The loop stops after the point at which an error occurs. That point is still appended
        // with zeros, which does no harm because the caller drops the model on an error.
        for (int i = 0; i < n && !Failed(); ++i) {
            const XmlNode& p = list->Entry(i);
            const float x = Number(&p, "X");
            const float y = Number(&p, "Y");
            out.push_back({x, y, 0, 0});
        }
        return out;
    }

    std::vector<Point2F> PlainPoints(const XmlNode* owner)
    {
        std::vector<Point2F> out;
        for (const ImportContourPoint& p : Points(owner))
            out.push_back({p.X, p.Y});
        return out;
    }

    // The openings of a layer's outline: at most kImportMaxPartItems.
    std::vector<ImportOpening> Openings(const XmlNode* list)
    {
        std::vector<ImportOpening> out;
        // Entries past the limit are left out without an error; an empty list is an error.
        const int n = std::min(NeedEntries(list), kImportMaxPartItems);
        for (int j = 0; j < n && !Failed(); ++j) {
            const XmlNode& e = list->Entry(j);
            ImportOpening o;
            o.Thickness = Number(&e, "Thickness");
            o.Bottom = Number(&e, "Bottom");
            o.Points = Points(&e);
            out.push_back(std::move(o));
        }
        return out;
    }

    // Strengthenings with the openings inside each (read only where the
    // strengthening's "Openings" holds an "Opening").
    std::vector<ImportStrengthening> Strengthenings(const XmlNode* list, int most)
    {
        std::vector<ImportStrengthening> out;
        // The caller sets the limit, since facing parts and the load-bearing layer have different
        // ones. As with the openings, surplus entries are dropped silently.
        const int n = std::min(NeedEntries(list), most);
        for (int s = 0; s < n && !Failed(); ++s) {
            const XmlNode& e = list->Entry(s);
            ImportStrengthening st;
            st.Thickness = Number(&e, "Thickness");
            st.Bottom = Number(&e, "Bottom");
            st.Points = Points(&e);
            const XmlNode* inner = e.Child("Openings");
            // An empty inner list is accepted here, unlike elsewhere. Once one "Opening" is
            // present, the children are read by position up to the limit.
            if (inner && inner->Child("Opening")) {
                const int m = std::min(inner->Count(), kImportMaxInnerOpenings);
                for (int j = 0; j < m && !Failed(); ++j) {
                    const XmlNode& oe = inner->Entry(j);
                    ImportInnerOpening o;
                    o.Bottom = Number(&oe, "Bottom");
                    o.Thickness = Number(&oe, "Thickness");
                    o.Points = PlainPoints(&oe);
                    st.Openings.push_back(std::move(o));
                }
            }
            out.push_back(std::move(st));
        }
        return out;
    }

    ExchangeXmlLayer Layer(const XmlNode* layer)
    {
        ExchangeXmlLayer out;
        out.Thickness = Number(layer, "Thickness");
        out.Weight = Number(layer, "Weight");
        out.Centroid = Centroid(layer);
        return out;
    }

private:
    QString file_;
    std::optional<ReadError> error_;
};

// True when a start tag of the raw file holds more attributes than the
// bound: the XML parser takes a tag's attributes whole, and compares each
// with every other, before it hands the tag on, so a tag of a few hundred
// thousand attributes must be refused before it gets there. Comments,
// CDATA sections, processing instructions and declarations are skipped.
bool TagWithTooManyAttributes(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    const char* d = bytes.constData();
    const QByteArrayView all(bytes);
    // Returns the position behind the end mark, or the end of the data if the mark is missing, so
    // an unclosed comment ends the scan.
    const auto skipPast = [&](qsizetype from, const char* end) {
        const qsizetype at = bytes.indexOf(end, from);
        return at < 0 ? n : at + qsizetype(std::strlen(end));
    };
    for (qsizetype i = 0; i < n;) {
        if (d[i] != '<') {
            ++i;
            continue;
        }
        // Comments and CDATA must be tested before the general "<!" case, which stops at the first
        // ">". In "<!-- a>b -->" that would end too early and treat the rest as content.
        if (all.sliced(i).startsWith("<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (all.sliced(i).startsWith("<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (i + 1 < n && d[i + 1] == '?') {
            i = skipPast(i + 2, "?>");
        } else if (i + 1 < n && (d[i + 1] == '!' || d[i + 1] == '/')) {
            i = skipPast(i + 2, ">");
        } else {
            qsizetype count = 0;
            char quote = 0;
            // Attributes are counted by their equals signs outside quotes. In a="x=1>2" the quoted
            // "=" and ">" are passed over, so the tag counts one attribute and does not end early.
            // The quote remembers which character opened it, as the other kind may occur inside.
            for (++i; i < n && (quote || d[i] != '>'); ++i) {
                if (quote) {
                    if (d[i] == quote)
                        quote = 0;
                } else if (d[i] == '"' || d[i] == '\'') {
                    quote = d[i];
                } else if (d[i] == '=' && ++count > kMaxAttributesPerElement) {
                    // Reached at the 65th equals sign of one tag; 64 are accepted.
                    return true;
                }
            }
        }
    }
    return false;
}

// The element tree of the file, or the parser's error.
Expected<std::unique_ptr<XmlNode>> ReadTree(const QByteArray& bytes, const QString& file)
{
    // Both checks work on the raw bytes and must come before the reader is given them.
    if (const QString fault = ExchangeXmlPrologFault(bytes); !fault.isEmpty())
        return Fail(file, 0, fault);
    if (TagWithTooManyAttributes(bytes))
        return Fail(file, 0, Message(MessageText::CadFileTooLarge));
    QXmlStreamReader xml(bytes);
    std::unique_ptr<XmlNode> root;
    // The elements not yet closed, outermost first; the last one is the parent of the next
    // element. The pointers do not own anything, as the tree hangs from root.
    std::vector<XmlNode*> open;
    qint64 elements = 0;
    qint64 attributes = 0;
    qint64 characters = 0;
    const auto tooLarge = [&] { return Fail(file, int(xml.lineNumber()), Message(MessageText::CadFileTooLarge)); };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            characters += xml.text().size();
            if (characters > kMaxCharacters)
                return tooLarge();
        } else if (token == QXmlStreamReader::StartElement) {
            // Tested before the element is added, so 48 levels are accepted and the 49th is
            // refused.
            if (int(open.size()) >= kMaxDepth)
                return Fail(file, int(xml.lineNumber()), Message(MessageText::CadElementsTooDeep));
            const QXmlStreamAttributes attrs = xml.attributes();
            attributes += attrs.size();
            for (const QXmlStreamAttribute& a : attrs)
                characters += a.value().size();
            // The element counter stands first in the condition, so it is raised for each element
            // whichever limit is met.
            if (++elements > kMaxElements || attrs.size() > kMaxAttributesPerElement || attributes > kMaxAttributes ||
                characters > kMaxCharacters)
                return tooLarge();
            auto node = std::make_unique<XmlNode>();
            // The local name, without a namespace prefix; Child compares against it exactly,
            // including case.
            node->Name = xml.name().toString();
            node->Attributes = attrs;
            node->Line = int(xml.lineNumber());
            // Taken before the node is moved into the tree, because the unique pointer is null
            // afterwards.
            XmlNode* raw = node.get();
            if (open.empty())
                root = std::move(node);
            else
                open.back()->Children.push_back(std::move(node));
            open.push_back(raw);
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        }
    }
    // The loop also ends when the parser meets an error, so the tree may be incomplete here and
    // must not be returned untested.
    if (xml.hasError())
        return Fail(file, int(xml.lineNumber()), xml.errorString());
    if (!root)
        return Fail(file, 0, Message(MessageText::CadFileNoElement));
    return root;
}

// Parts must already have as many elements as there are contours, and there must be at least one
// contour; ParseExchangeXml sees to both.
void ReadFacingParts(Walker& w, const XmlNode* contours, ImportModel& m)
{
    for (int p = 0; p < contours->Count() && !w.Failed(); ++p) {
        const XmlNode& e = contours->Entry(p);
        ImportPart& part = m.Parts[size_t(p)];
        part.Thickness = w.Number(&e, "Thickness");
        part.Weight = w.Number(&e, "Weight");
        part.Bottom = w.Number(&e, "Bottom");
        const auto c = w.Centroid(&e);
        part.CentroidX = c[0];
        part.CentroidY = c[1];
        part.CentroidZ = c[2];
        part.Contour = w.Points(&e);
    }
    // Strengthenings only when the last part has them; openings only when
    // the first part has them. A part without its own list has none.
    const XmlNode& last = contours->Entry(contours->Count() - 1);
    // With three parts and strengthenings only in the first, none are read, because the last part
    // decides.
    if (last.Child("Strengthenings")) {
        for (int p = 0; p < contours->Count() && !w.Failed(); ++p)
            if (const XmlNode* list = contours->Entry(p).Child("Strengthenings"); list && list->Count() > 0)
                m.Parts[size_t(p)].Strengthenings = w.Strengthenings(list, kImportMaxPartItems);
        // The loop skips empty lists, so this call is what reports an empty list in the deciding
        // part.
        w.NeedEntries(last.Child("Strengthenings"));
    }
    const XmlNode& first = contours->Entry(0);
    // The mirror of the case above: openings only in the second part are not read.
    if (first.Child("Openings")) {
        for (int p = 0; p < contours->Count() && !w.Failed(); ++p)
            if (const XmlNode* list = contours->Entry(p).Child("Openings"); list && list->Count() > 0)
                m.Parts[size_t(p)].Openings = w.Openings(list);
        w.NeedEntries(first.Child("Openings"));
    }
}

void ReadBearingLayer(Walker& w, const XmlNode* contours, ImportModel& m)
{
    ImportBearingLayer& b = m.Bearing;
    const int n = w.NeedEntries(contours);
    b.ContourCount = n;
    // The model has room for one load-bearing outline: the first contour's.
    for (int c = 0; c < n && !w.Failed(); ++c) {
        const XmlNode& e = contours->Entry(c);
        b.Bottom = w.Number(&e, "Bottom");
        // Points of later contours are read as well, so an error in them still fails the file, but
        // only those of the first are kept.
        auto points = w.Points(&e);
        if (c == 0)
            b.Contour = std::move(points);
    }
    if (w.Failed() || n == 0)
        return;
    const XmlNode& first = contours->Entry(0);
    // Both lists are optional, but one that is present must have entries.
    if (const XmlNode* list = first.Child("Strengthenings"))
        b.Strengthenings = w.Strengthenings(list, kImportMaxBearingStrengthenings);
    if (const XmlNode* list = first.Child("Openings"))
        b.Openings = w.Openings(list);
}

void ReadIntersections(Walker& w, const XmlNode* intersection, ImportModel& m)
{
    // An intersection without "Contours" is accepted and leaves the model's list empty; contours
    // without entries are an error.
    const XmlNode* contours = intersection ? intersection->Child("Contours") : nullptr;
    if (!contours)
        return;
    const int n = std::min(w.NeedEntries(contours), kImportMaxParts);
    for (int c = 0; c < n && !w.Failed(); ++c) {
        ImportIntersection in;
        in.Points = w.PlainPoints(&contours->Entry(c));
        m.Intersections.push_back(std::move(in));
    }
    if (w.Failed() || n == 0)
        return;
    // The last contour of the whole list decides, even if it lies beyond the number read above.
    if (!contours->Entry(contours->Count() - 1).Child("Openings"))
        return;
    for (int c = 0; c < n && !w.Failed(); ++c) {
        const XmlNode* list = contours->Entry(c).Child("Openings");
        if (!list)
            continue;
        const int k = std::min(w.NeedEntries(list), kImportMaxPartItems);
        // The index is valid because the first loop added one intersection for each contour up to
        // n.
        for (int j = 0; j < k && !w.Failed(); ++j)
            m.Intersections[size_t(c)].Openings.push_back(w.PlainPoints(&list->Entry(j)));
    }
}

void ReadOverallView(Walker& w, const XmlNode* view, ImportModel& m)
{
    const XmlNode* lines = w.Need(view, "Lines");
    const int n = w.NeedEntries(lines);
    for (int i = 0; i < n && !w.Failed(); ++i) {
        const XmlNode& e = lines->Entry(i);
        ImportOverallViewLine l;
        l.LineStyle = w.Number(&e, "LineStyle");
        l.X1 = w.Number(&e, "X1");
        l.X2 = w.Number(&e, "X2");
        l.Y1 = w.Number(&e, "Y1");
        l.Y2 = w.Number(&e, "Y2");
        m.OverallView.push_back(l);
    }
}

}  // namespace

// An empty result means that the prolog is accepted; otherwise it is the message to show.
QString ExchangeXmlPrologFault(const QByteArray& bytes)
{
    switch (CheckXmlProlog(bytes)) {
    case XmlProlog::Plain: break;
    case XmlProlog::DeclaresEntities: return Message(MessageText::CadFileDeclaresEntities);
    case XmlProlog::InternalSubset: return Message(MessageText::CadFileDocumentType);
    case XmlProlog::TooLong: return Message(MessageText::CadFilePrologTooLong).arg(kMaxXmlPrologBytes / 1024);
    }
    return QString();
}

// Accepts a comma or a point as decimal mark, so "12,5" and "12.5" both give 12.5. With grouping,
// "1.234,5" turns into "1.234.5" and is refused. On failure the output value is left unchanged.
bool ParseExchangeNumber(const QString& text, float& value)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // The bound lies just below the largest single precision value, so the conversion below cannot
    // overflow to infinity. Texts that parse as infinite or not a number are refused too.
    if (!ok || !std::isfinite(v) || std::fabs(v) > 3.0e38)
        return false;
    value = float(v);
    return true;
}

Expected<ExchangeXmlFile> ParseExchangeXml(const QByteArray& bytes, const QString& file)
{
    auto tree = ReadTree(bytes, file);
    if (!tree)
        return Unexpected{tree.error()};
    const XmlNode* root = tree->get();

    ExchangeXmlFile f;
    ImportModel& m = f.Model;
    m.Parts.clear();
    Walker w(file);
    const XmlNode* geometries = w.Need(root, "Geometries");
    const XmlNode* interior = w.Need(geometries, "InteriorLayer");
    f.MaterialIndex = w.Number(interior, "MaterialIndex");
    f.Interior = w.Layer(interior);
    const XmlNode* parts = w.Need(interior, "Contours");
    f.PartCount = w.NeedEntries(parts);
    // Has to stand before the parts are used: after an error the list may be null, and
    // ReadFacingParts dereferences it and takes its first and last entry.
    if (w.Failed())
        return Unexpected{w.Error()};
    // Too many parts is not an error here. The result carries the true count with an empty part
    // list and no exterior data, so a caller has to compare PartCount before using the model.
    if (f.PartCount > kImportMaxParts)
        return f;

    // ReadFacingParts writes by index and does not add elements, so the size is set first.
    m.Parts.resize(size_t(f.PartCount));
    ReadFacingParts(w, parts, m);
    const XmlNode* exterior = w.Need(geometries, "ExteriorLayer");
    f.Exterior = w.Layer(exterior);
    ReadBearingLayer(w, w.Need(exterior, "Contours"), m);
    ReadIntersections(w, w.Need(geometries, "Intersection"), m);
    ReadOverallView(w, w.Need(geometries, "OverallView"), m);
    // One test covers the four reads above, since after an error the later ones do nothing.
    if (w.Failed())
        return Unexpected{w.Error()};
    return f;
}

Expected<ExchangeXmlFile> ReadExchangeXmlFile(const QString& path)
{
    auto bytes = ReadWholeFile(path, kFileLimit);
    if (!bytes)
        return Unexpected{bytes.error()};
    // Error messages get the bare file name rather than the whole path. An error from reading the
    // file is passed on unchanged.
    return ParseExchangeXml(*bytes, QFileInfo(path).fileName());
}
