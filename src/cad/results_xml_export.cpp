/*
 * Puts a design's pins and anchors into an existing exchange XML file by editing its DOM in memory
 * and saving it once at the end. ExportResultsXml parses the file and picks the current part; for
 * Needles and then for Anchors, RemoveParts clears that part's old entries before a Writer appends
 * the new ones. Both steps use the same import model: the part's extent gives the origin added to
 * the design's X and Y, and outlines or extents decide which part owns an old entry. Numbers
 * become text through XmlCoordinate and XmlAngle, which turn a value that is not finite into 0.
 */
#include "cad/results_xml_export.h"

#include "base/atomic_write.h"
#include "cad/exchange_xml_file.h"
#include "cad/import_containment.h"
#include "design/active_pins.h"
#include "design/placement_list.h"
#include "model/design_state.h"

#include <QDomDocument>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

QString XmlCoordinate(double value)
{
    if (!std::isfinite(value))
        value = 0;
    const double magnitude = std::fabs(value);
    int decimals = 3;
    if (magnitude >= 1) {
        // The digits before the decimal point use up part of the five: 123.4567 has three, so two
        // decimals are left and it is written as "123.460", while 45.6789 keeps three and becomes
        // "45.679".
        const int digits = int(std::floor(std::log10(magnitude))) + 1;
        decimals = std::clamp(5 - digits, 0, 3);
    }
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0;  // no "-0.000"
    return QString::number(rounded, 'f', 3);
}

QString XmlAngle(double degrees)
{
    if (!std::isfinite(degrees))
        degrees = 0;
    // Halves round away from zero, so -44.5 becomes "-45".
    const long long whole = std::llround(degrees);
    return QString::number(whole);
}

namespace {

// The child element `name` of `parent`, appended when there is none.
QDomElement ChildOrNew(QDomDocument& doc, QDomElement& parent, const QString& name)
{
    QDomElement e = parent.firstChildElement(name);
    if (e.isNull())
        e = parent.appendChild(doc.createElement(name)).toElement();
    return e;
}

// The part of the element an entry of an earlier export was placed in: the
// part whose outline holds its placement point (on the outline counts as
// inside), else the one whose extent lies nearest. A panel of one part
// owns every entry.
int OwnerPart(const ImportModel& model, const QDomElement& entry)
{
    const int parts = int(model.Parts.size());
    if (parts <= 1)
        return 0;
    // An entry without a PlacementPoint reads as (0, 0), since a missing attribute converts to 0.
    const QDomElement point = entry.firstChildElement(QStringLiteral("PlacementPoint"));
    const Point2F p{point.attribute(QStringLiteral("X")).toFloat(), point.attribute(QStringLiteral("Y")).toFloat()};
    for (int c = 0; c < parts; ++c)
        if (IsPointInFacingPart(model, c, p))
            return c;
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int c = 0; c < parts; ++c) {
        const ImportPart& part = model.Parts[size_t(c)];
        // Distance to the extent along x, 0 within it: with MinX 10 and MaxX 20, a point at 25
        // gives max(-15, 0, 5) = 5.
        const float dx = std::max({part.MinX - p.x, 0.0f, p.x - part.MaxX});
        const float dy = std::max({part.MinY - p.y, 0.0f, p.y - part.MaxY});
        // Squared distances order the parts as the distances would, without a root; on a tie the
        // earlier part stays.
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = c;
        }
    }
    return nearest;
}

// Removes what an earlier export wrote under `list` for `part`; the
// entries of the element's other parts stay, so that the file carries
// every designed part once.
void RemoveParts(QDomElement& list, const ImportModel& model, int part)
{
    QDomElement e = list.firstChildElement(QStringLiteral("Part"));
    while (!e.isNull()) {
        // Fetched before the removal, since a removed node has no siblings left to go on from.
        QDomElement next = e.nextSiblingElement(QStringLiteral("Part"));
        if (OwnerPart(model, e) == part)
            list.removeChild(e);
        e = next;
    }
}

// Appends Part elements to one list. A QDomElement is a handle to a shared node, so what is added
// to list_ appears in the document; the document is held by reference and must outlive the writer.
class Writer {
public:
    Writer(QDomDocument& doc, QDomElement list) : doc_(doc), list_(std::move(list)) {}

    void Part(const QString& name, double x, double y, double z, double angle, const double* tilt)
    {
        QDomElement part = doc_.createElement(QStringLiteral("Part"));
        part.setAttribute(QStringLiteral("Name"), name);
        QDomElement point = doc_.createElement(QStringLiteral("PlacementPoint"));
        point.setAttribute(QStringLiteral("X"), XmlCoordinate(x));
        point.setAttribute(QStringLiteral("Y"), XmlCoordinate(y));
        point.setAttribute(QStringLiteral("Z"), XmlCoordinate(z));
        part.appendChild(point);
        QDomElement orientation = doc_.createElement(QStringLiteral("Orientation"));
        orientation.setAttribute(QStringLiteral("Angle"), XmlAngle(angle));
        // Null leaves the attribute out altogether, which is not the same as writing a tilt of 0.
        if (tilt)
            orientation.setAttribute(QStringLiteral("TiltAngle"), XmlAngle(*tilt));
        part.appendChild(orientation);
        list_.appendChild(part);
    }

private:
    QDomDocument& doc_;
    QDomElement list_;
};

// The model must hold at least one part, as the index is clamped to the part count less one. While
// CadImportState[0] is 0 the chosen element is ignored and part 0 is taken.
int CurrentPart(const DesignState& s)
{
    const int c = s.View.CadImportState[0] != 0 ? s.View.CadImportState[1] : 0;
    return std::clamp(c, 0, int(s.Derived.Import.Parts.size()) - 1);
}

}  // namespace

ImportModel HandEnteredXmlModel(const DesignState& state)
{
    // A copy, so the position's own model keeps its values. Bearing.Bottom is carried over
    // unchanged, and the export then compares it with an underside of 0. An offset of -12 puts the
    // origin at 12, one of 5 leaves it at 0.
    ImportModel model = state.Derived.Import;
    ImportPart& part = model.Parts[size_t(CurrentPart(state))];
    part.Bottom = 0;
    part.MinX = std::max(0.0f, -state.Input.VsOffsetLeft);
    part.MinY = std::max(0.0f, -state.Input.VsOffsetBottomLeft);
    return model;
}

Expected<void> ExportResultsXml(const QString& path, const DesignState& s, const DesignTables& tables,
                                const ActivePinStates* pinStates, const ImportModel* placedBy)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(path, 0, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    file.close();
    // The file is outside input like the one the import reads, and the DOM
    // is built with the same XML reader.
    if (const QString fault = ExchangeXmlPrologFault(bytes); !fault.isEmpty())
        return Fail(path, 0, fault);
    QDomDocument doc;
    QString message;
    int line = 0;
    const bool parsed = doc.setContent(bytes, &message, &line);
    if (!parsed)
        return Fail(path, line, QStringLiteral("not well-formed XML: %1").arg(message));
    QDomElement root = doc.documentElement();
    if (root.tagName() != QStringLiteral("TransferData"))
        return Fail(path, 0, QStringLiteral("has no root element \"TransferData\""));

    // From here on the changes are made in memory only; the file on disk keeps its content until
    // the save at the very end.
    QDomElement results = ChildOrNew(doc, root, QStringLiteral("CalculationResults"));
    QDomElement needles = ChildOrNew(doc, results, QStringLiteral("Needles"));
    const ImportModel& model = placedBy ? *placedBy : s.Derived.Import;
    const int current = CurrentPart(s);
    // Runs before the pin name is looked at, so a design without a pin article still clears the
    // pins of its former export.
    RemoveParts(needles, model, current);

    const ImportPart& part = model.Parts[size_t(current)];
    const double minX = part.MinX, minY = part.MinY;

    // Depth of the pins from the outer face of the facing layer.
    const bool upperFacing = model.Bearing.Bottom < part.Bottom;
    // The embedment is scaled by 0.1 to the unit of the thickness: 55 in a layer of 7 leaves a
    // depth of 1.5. The lower limit that follows is the concrete cover, or 1 for connector pins.
    float dp = s.Input.VsThickness - s.Results.PinEmbedment[0] * 0.1f;
    if (s.Input.PinType != PinTypeCode::ConnectorPin) {
        dp = std::max(dp, s.Input.ConcreteCover);
    } else {
        dp = std::max(dp, 1.0f);
    }
    // With the facing layer on top its outer face is the upper one, so the depth becomes a height
    // above the underside: 1.5 in a thickness of 7 gives 5.5.
    if (upperFacing)
        dp = part.Thickness - dp;
    const double pinZ = double(dp) + part.Bottom;
    const double flipped = 180;
    // Points to a local that must live as long as it is used, which is up to the anchors further
    // down.
    const double* pinTilt = upperFacing ? &flipped : nullptr;

    Writer pins(doc, needles);
    const QString pinName = s.Results.ArticleNumbers[0].trimmed();
    if (!pinName.isEmpty()) {
        const PinGrid& g = s.Results.Pins;
        // Two pins of one grid cell end up half of PinDrawSize apart: with a size of 4, a cell at
        // x = 10 gets pins at 9 and 11.
        const float q = s.View.PinDrawSize / 4;
        for (int r = 1; r <= std::min(s.Input.PinGridSize[0], kMaxPinRows); ++r) {
            for (int c = 1; c <= std::min(s.Input.PinGridSize[1], kMaxPinColumns); ++c) {
                // The caller's states take the place of the held ones here and for the single
                // pins; the positions still come from the results.
                const int n = pinStates ? pinStates->Grid[size_t(r)][size_t(c)] : g.State[size_t(r)][size_t(c)];
                const double x = minX + g.X[size_t(r)][size_t(c)], y = minY + g.Y[size_t(r)][size_t(c)];
                if (n == kTwoPins) {
                    pins.Part(pinName, x - q, y, pinZ, 45, pinTilt);
                    pins.Part(pinName, x + q, y, pinZ, 45, pinTilt);
                } else if (n > 0) {
                    pins.Part(pinName, x, y, pinZ, 45, pinTilt);
                }
            }
        }
        const SinglePins& sp = s.Results.Singles;
        for (int k = 1; k <= std::min(sp.SinglePinCount, kMaxSinglePins); ++k) {
            if ((pinStates ? pinStates->Singles[size_t(k)] : sp.State[size_t(k)]) > 0)
                pins.Part(pinName, minX + sp.X[size_t(k)], minY + sp.Y[size_t(k)], pinZ, 45, pinTilt);
        }
        // Extra pins are written by count alone, up to 20, and pinStates has no say in them.
        for (int k = 1; k <= std::min(s.Results.ExtraPinCount, 20); ++k)
            pins.Part(pinName, minX + s.Results.ExtraPinX[size_t(k)], minY + s.Results.ExtraPinY[size_t(k)], pinZ, 45,
                      pinTilt);
    }

    QDomElement anchorList = ChildOrNew(doc, results, QStringLiteral("Anchors"));
    RemoveParts(anchorList, model, current);
    Writer anchors(doc, anchorList);
    // Not simply the opposite of upperFacing: with equal undersides both are false, and the
    // crossing pins below then take the values of a facing layer on top.
    const bool facingLower = model.Bearing.Bottom > part.Bottom;
    for (const AnchorPlacement& e : BuildPlacementList(s, tables)) {
        const QString name = e.Name.trimmed();
        if (name.isEmpty())
            continue;
        const double x = minX + e.X, y = minY + e.Y;
        // The character positions fit a two-character prefix followed by "ZR", two digits of
        // diameter and three of length. Other anchors are written as one element each.
        if (name.mid(2, 2) != QStringLiteral("ZR")) {
            anchors.Part(name, x, y, e.Z, e.Angle, pinTilt);
            continue;
        }
        // Two crossing inclined pins of length L (characters 7 to 9, mm).
        bool ok = false;
        const double length = name.mid(6, 3).toInt(&ok) * 0.1;
        // Offset of a pin's middle from the crossing, for half its length at 45 degrees: 300 mm
        // gives 30 * 0.5 / 1.414 = 10.61. A length that is not a number gives 0.
        const double d = (ok ? length : 0.0) * 0.5 / std::sqrt(2.0);
        const double sign = facingLower ? 1 : -1;
        double tilt1, tilt2;
        // At angle 0 the pair spreads along y, at any other angle along x; the shifts of 0.5
        // across that keep the two axes 1 apart. For d = 10.61 and y = 100 with the facing layer
        // below, the pins go to 89.39 and 110.61. With the layer on top the sign turns and each
        // tilt is 180 less, such as -225 for -45.
        if (e.Angle == 0) {
            tilt1 = facingLower ? -45 : -225;
            tilt2 = facingLower ? 45 : -135;
            anchors.Part(name, x - 0.5, y - sign * d, e.Z, e.Angle, &tilt1);
            anchors.Part(name, x + 0.5, y + sign * d, e.Z, e.Angle, &tilt2);
        } else {
            tilt1 = facingLower ? 45 : -135;
            tilt2 = facingLower ? -45 : -225;
            anchors.Part(name, x - sign * d, y + 0.5, e.Z, e.Angle, &tilt1);
            anchors.Part(name, x + sign * d, y - 0.5, e.Z, e.Angle, &tilt2);
        }
    }

    // Transport anchors go into the same Anchors list, so the removal above also covers those of a
    // former export.
    if (s.View.TransportAnchorMode == 1) {
        const QString name = s.Derived.TransportAnchor.ArticleNo.trimmed();
        const TransportAnchorSettings& t = s.Input.TransportAnchor;
        const double z = s.Derived.TransportAnchor.Centroid[2];
        const double tilt = -90;
        if (!name.isEmpty()) {
            anchors.Part(name, minX + t.LeftX, minY + t.LeftY, z, 0, &tilt);
            anchors.Part(name, minX + t.RightX, minY + t.RightY, z, 0, &tilt);
        }
    }

    return WriteFileAtomically(path, doc.toByteArray(2));
}
