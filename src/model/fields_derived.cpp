// The fields the passes derive from the position input.

#include "model/field_declarations.h"

namespace fields {
namespace {

// Fields declared with kKeep get their default at construction and are left alone by the reset for
// a new position; those with kNew are put back by it. A value that a new position must not inherit
// from the previous one therefore needs kNew, unless the list that holds it is emptied some other
// way.
constexpr FieldReset kKeep = FieldReset::Construction;
constexpr FieldReset kNew = FieldReset::NewPosition;
using D = DerivedData;

// A dimension with the same range in every state: Count and InUse stay empty, so nothing narrows
// first..last. Both ends are inclusive, so Fixed(1, 4) has four elements.
FieldDimension Fixed(int first, int last)
{
    return {first, last, {}, {}};
}

// The range in use of a list numbered from 1. A count of 3 gives {1, 3} and a count of 0 gives {1,
// 0}, which is empty because the end lies before the start. The clamp keeps a listing inside the
// array when the stored count is negative or above the capacity: 12 with a capacity of 10 gives
// {1, 10}.
std::pair<int, int> InUse(int count, int capacity)
{
    return {1, std::clamp(count, 0, capacity)};
}

// A list held in a vector, indexed from `first`: list(derived, outer) gives
// the vector for the outer indices.
template <typename List>
FieldDimension Listed(int first, int capacity, List list)
{
    // Last is the highest index the capacity allows, not the highest that exists: first 0 with
    // capacity 5 gives 0..4, and Count then tells how many of these the vector holds at the
    // moment.
    return {first,
            first + capacity - 1,
            [list](const DesignState& s, FieldIndex outer) {
                // The list functions take a mutable group because the same ones also serve
                // writing. The cast lets them be used on a const state; here just the size is
                // read, so the state does not change.
                return int(list(const_cast<DerivedData&>(s.Derived), outer).size());
            },
            {}};
}

void DeclareSketchAndOutline(GroupFields<D>& d)
{
    d.Array("SketchOutlineKeys[]", &D::SketchOutlineKeys, kKeep, 0.0f);
    // The default is computed from the state, so a new position starts with the total length equal
    // to its panel length. Defaults are applied in declaration order, so PanelLength must have its
    // own default before this one is taken; otherwise the length of the previous position would be
    // copied.
    d.Value("TotalLength", &D::TotalLength, kNew, [](const DesignState& s) { return s.Input.PanelLength; });
    d.Array("TsOutlineKeys[]", &D::TsOutlineKeys, kKeep, 0.0f);
    d.Array("EdgeSlopes[]", &D::EdgeSlopes, kNew, 0.0f);
    d.Array("EdgeSlopeAngles[]", &D::EdgeSlopeAngles, kKeep, 0.0);

    d.Array("PanelPointX[]", &D::PanelPointX, kKeep, 0.0f);
    d.Array("PanelPointY[]", &D::PanelPointY, kKeep, 0.0f);
    d.Value("TotalHeight", &D::TotalHeight, kKeep, 0.0f);
    d.Array("VsCorners.X[]", Path(&D::VsCorners, &PanelCorners::X), kKeep, 0.0f);
    d.Array("VsCorners.Y[]", Path(&D::VsCorners, &PanelCorners::Y), kKeep, 0.0f);
    d.Array("OutlineSlopes[]", &D::OutlineSlopes, kKeep, 0.0f);
    d.Value("VsRidgeFound", &D::VsRidgeFound, kKeep, 0);
    d.Array("VsRidgePoint[]", &D::VsRidgePoint, kKeep, 0.0f);
}

void DeclareOpeningCuts(GroupFields<D>& d)
{
    // The number of openings comes from the input, not from the derived records, so listings
    // follow what the user entered even before a pass has filled the cuts. Records beyond the
    // count stay readable and settable up to the capacity.
    auto rect = Records(d, &D::RectOpeningCuts, kNew, [](const DesignState& s, FieldIndex) {
        return InUse(s.Input.RectOpeningCount, kMaxOpeningsPerKind);
    });
    rect.Field("RectOpeningInVs[]", &RectOpeningCut::InVs);
    rect.Field("RectOpeningInTs[]", &RectOpeningCut::InTs);
    // Joins the outline of one layer with one of its arrays, so that both layers share the
    // declarations below. The member is auto because the outline's arrays need not all have the
    // same element type.
    const auto outline = [](RectOpeningOutline RectOpeningCut::*layer, auto member) { return Path(layer, member); };
    rect.Array("RectOpeningPolygons[].Ts.X[]", outline(&RectOpeningCut::TsOutline, &RectOpeningOutline::X), 1);
    rect.Array("RectOpeningPolygons[].Ts.Y[]", outline(&RectOpeningCut::TsOutline, &RectOpeningOutline::Y), 1);
    rect.Array("RectOpeningPolygons[].Vs.X[]", outline(&RectOpeningCut::VsOutline, &RectOpeningOutline::X), 1);
    rect.Array("RectOpeningPolygons[].Vs.Y[]", outline(&RectOpeningCut::VsOutline, &RectOpeningOutline::Y), 1);
    rect.Array("RectOpeningPointFlags[].Ts[]", outline(&RectOpeningCut::TsOutline, &RectOpeningOutline::Flags), 1);
    rect.Array("RectOpeningPointFlags[].Vs[]", outline(&RectOpeningCut::VsOutline, &RectOpeningOutline::Flags), 1);

    auto round = Records(d, &D::RoundOpeningCuts, kNew, [](const DesignState& s, FieldIndex) {
        return InUse(s.Input.RoundOpeningCount, kMaxOpeningsPerKind);
    });
    round.Field("RoundOpeningInVs[]", &RoundOpeningCut::InVs);
    round.Field("RoundOpeningInTs[]", &RoundOpeningCut::InTs);
    const auto polygon = [](RoundOpeningPolygon RoundOpeningCut::*layer, auto member) { return Path(layer, member); };
    round.Array("RoundOpeningPolygons[].Vs.X[]", polygon(&RoundOpeningCut::VsPolygon, &RoundOpeningPolygon::X), 1);
    round.Array("RoundOpeningPolygons[].Vs.Y[]", polygon(&RoundOpeningCut::VsPolygon, &RoundOpeningPolygon::Y), 1);
    round.Array("RoundOpeningPolygons[].Ts.X[]", polygon(&RoundOpeningCut::TsPolygon, &RoundOpeningPolygon::X), 1);
    round.Array("RoundOpeningPolygons[].Ts.Y[]", polygon(&RoundOpeningCut::TsPolygon, &RoundOpeningPolygon::Y), 1);

    auto poly = Records(d, &D::PolyOpeningCuts, kNew, [](const DesignState& s, FieldIndex) {
        return InUse(s.Input.PolyOpeningCount, kMaxOpeningsPerKind);
    });
    poly.Field("PolyOpeningInVs[]", &PolygonOpeningCut::InVs);
    poly.Field("PolyOpeningInTs[]", &PolygonOpeningCut::InTs);

    d.Array("EdgeOpeningCounts[]", &D::EdgeOpeningCounts, kNew, 0);
}

void DeclareStrengtheningsAndOutlines(GroupFields<D>& d)
{
    d.Value("StrengtheningCount", &D::StrengtheningCount, kNew, 0);
    // The range starts at 0 while the range in use starts at 1: element 0 can be addressed by name
    // but is left out of listings by use. The array therefore needs kMaxStrengthenings + 1
    // elements. With a StrengtheningCount of 2, elements 1 and 2 are listed.
    const FieldDimension quads{0, kMaxStrengthenings, {}, [](const DesignState& s, FieldIndex) {
                                   return InUse(s.Derived.StrengtheningCount, kMaxStrengthenings);
                               }};
    // The corners in use depend on the quad: outer[0] is the quad's index, and its own PointCount
    // ends the range. A quad with 4 points lists corners 1..4 of the 21 possible. This dimension
    // must stand second in the lists below, or outer would be empty here.
    const FieldDimension corners{1, 21, {}, [](const DesignState& s, FieldIndex outer) {
                                     return InUse(s.Derived.Strengthenings[size_t(outer[0])].PointCount, 21);
                                 }};
    // Builds the accessor for one corner array: StrengtheningX[2][3] becomes
    // Strengthenings[2].X[3], without an offset, so slot 0 of each array is not addressed. The
    // return type is spelled out as a reference because a lambda would otherwise return a copy,
    // and writing through it would not reach the state.
    const auto corner = [](auto member) {
        return
            [member](D& g, FieldIndex i) -> float& { return (g.Strengthenings[size_t(i[0])].*member)[size_t(i[1])]; };
    };
    d.At<float>("StrengtheningX[][]", {quads, corners}, kNew, corner(&StrengtheningQuad::X), 0.0f);
    d.At<float>("StrengtheningY[][]", {quads, corners}, kNew, corner(&StrengtheningQuad::Y), 0.0f);
    d.At<float>("StrengtheningEdgeMark[][]", {quads, corners}, kNew, corner(&StrengtheningQuad::EdgeMark), 0.0f);
    d.At<float>(
        "StrengtheningDepth[]", {quads}, kNew,
        [](D& g, FieldIndex i) -> float& { return g.Strengthenings[size_t(i[0])].Depth; }, 0.0f);
    d.At<int>(
        "StrengtheningPointCount[]", {quads}, kNew,
        [](D& g, FieldIndex i) -> int& { return g.Strengthenings[size_t(i[0])].PointCount; }, 0);

    // Ring quads are numbered from 1.
    DeclareComputed<int>(
        d.Registry(), "RingQuadCount", FieldKind::Derived, kNew, {},
        [](const DesignState& s, FieldIndex) { return int(s.Derived.RingQuads.size()); },
        [](DesignState& s, FieldIndex, int n) {
            // A negative count has to be refused before the cast, since -1 as size_t is the
            // largest possible size and the resize would fail with an exception.
            if (n < 0)
                return false;
            // Setting the count is what makes ring quads addressable by name: RingQuads[3].X[1]
            // exists once the vector holds at least three quads. Growing keeps the present quads
            // and appends new ones; shrinking drops those at the end.
            s.Derived.RingQuads.resize(size_t(n));
            return true;
        },
        MakeDefault<int>(0));
    // The capacity just bounds the index, as no memory is set aside for it; the size of the vector
    // decides which quads exist.
    const FieldDimension rings =
        Listed(1, 1000000, [](D& g, FieldIndex) -> std::vector<RingQuad>& { return g.RingQuads; });
    // The quad index is shifted by one for the vector but the corner index is not:
    // RingQuads[1].X[1] is element 0 of the vector and slot 1 of its X array. kKeep is enough for
    // the coordinates, because the reset of RingQuadCount to 0 already removes the quads for a new
    // position.
    d.At<float>(
        "RingQuads[].X[]", {rings, Fixed(1, 4)}, kKeep,
        [](D& g, FieldIndex i) -> float& { return g.RingQuads[size_t(i[0] - 1)].X[size_t(i[1])]; }, 0.0f);
    d.At<float>(
        "RingQuads[].Y[]", {rings, Fixed(1, 4)}, kKeep,
        [](D& g, FieldIndex i) -> float& { return g.RingQuads[size_t(i[0] - 1)].Y[size_t(i[1])]; }, 0.0f);

    // The first turn declares the Vs names, the second the Ts names, and listings keep that order.
    // The functions made here are kept by the registry and run long after the loop has ended, so
    // they capture facing and the helpers by value; a reference would dangle.
    for (const bool facing : {true, false}) {
        const QString prefix = facing ? QStringLiteral("LayerOutlines.Vs.") : QStringLiteral("LayerOutlines.Ts.");
        const auto layer = [facing](D& g) -> OutlinePolygon& {
            return facing ? g.LayerOutlines.Vs : g.LayerOutlines.Ts;
        };
        d.Value(
            prefix + "Count", [layer](D& g) -> int& { return layer(g).Count; }, kNew, 0);
        // Each layer's points are limited by the Count of the same layer, so the two outlines may
        // differ in length. The outline is chosen again here instead of through layer, which needs
        // a mutable group while this function gets a const state.
        const FieldDimension points{1, kMaxOutlinePoints, {}, [facing](const DesignState& s, FieldIndex) {
                                        const OutlinePolygon& p =
                                            facing ? s.Derived.LayerOutlines.Vs : s.Derived.LayerOutlines.Ts;
                                        return InUse(p.Count, kMaxOutlinePoints);
                                    }};
        const auto point = [layer](auto member) {
            return [layer, member](D& g, FieldIndex i) -> float& { return (layer(g).*member)[size_t(i[0])]; };
        };
        d.At<float>(prefix + "X[]", {points}, kNew, point(&OutlinePolygon::X), 0.0f);
        d.At<float>(prefix + "Y[]", {points}, kNew, point(&OutlinePolygon::Y), 0.0f);
        d.At<float>(prefix + "PenFlag[]", {points}, kNew, point(&OutlinePolygon::PenFlag), 0.0f);
    }
    d.Array("EdgeLengthSums[]", &D::EdgeLengthSums, kNew, 0.0f);
}

void DeclareKrtTypeValues(GroupFields<D>& d)
{
    // The outside names are independent of where the values live: KrtTypeLength,
    // KrtTypeDimensions.Rlg and KrtTypeBars.Rds are all members of the one KrtTypes record.
    // Renaming a member leaves the names in files and tools as they are; changing the text breaks
    // them.
    const auto type = [](auto member) { return Path(&D::KrtTypes, member); };
    d.Array("KrtTypeLength[]", type(&KrtTypeValues::KrtTypeLength), kKeep, 0.0f, 1);
    d.Array("KrtTypeDimensions.Rlg[]", type(&KrtTypeValues::Rlg), kKeep, 0.0f, 1);
    d.Array("KrtTypeDimensions.Slg[]", type(&KrtTypeValues::Slg), kKeep, 0.0f, 1);
    d.Array("KrtTypeBars.Rds[]", type(&KrtTypeValues::Rds), kKeep, 0, 1);
    d.Array("KrtTypeBars.Sds[]", type(&KrtTypeValues::Sds), kKeep, 0, 1);
}

// ---- The import model ------------------------------------------------------

// The list of the import model that list(derived, index) gives. The
// helpers below take it as a function object, so that each is compiled
// once, not once for every list.
template <typename T>
using ListFn = std::function<std::vector<T>&(D&, FieldIndex)>;

// The four values of contour points: prefix + "[].X" and so on, the last
// index running over the points of the list that list(derived, index)
// gives.
void ContourPoints(GroupFields<D>& d, const QString& prefix, std::vector<FieldDimension> outer,
                   ListFn<ImportContourPoint> list)
{
    // The vector of dimensions is the function's own copy, so adding the point index does not
    // disturb the caller's. The new dimension must come last: its count is asked with the indices
    // before it, and these are what list needs to find its vector.
    outer.push_back(Listed(0, 100000, list));
    const auto value = [list](float ImportContourPoint::*member) {
        return [list, member](D& g, FieldIndex i) -> float& {
            // Splits the index into the part that finds the list and the point within it. For
            // ImportFacingContours[2][5].X the index is {2, 5}: list gets {2} and the point is 5.
            // With no outer dimension the index is just {5} and list gets an empty span.
            return list(g, i.first(i.size() - 1))[size_t(i.back())].*member;
        };
    };
    // The prefix must already hold one "[]" for each outer dimension, because just the pair for
    // the point is added here. A mismatch would give a pattern with another number of brackets
    // than the field has indices.
    d.At<float>(prefix + "[].X", outer, kKeep, value(&ImportContourPoint::X), 0.0f);
    d.At<float>(prefix + "[].Y", outer, kKeep, value(&ImportContourPoint::Y), 0.0f);
    d.At<float>(prefix + "[].Extra1", outer, kKeep, value(&ImportContourPoint::Extra1), 0.0f);
    d.At<float>(prefix + "[].Pen", outer, kKeep, value(&ImportContourPoint::Pen), 0.0f);
}

// Works like ContourPoints, including the rule for brackets in the prefix, but for plain points
// with two coordinates. The coordinates are the lower-case members x and y, while the outside
// names end in X and Y.
void OutlinePoints(GroupFields<D>& d, const QString& prefix, std::vector<FieldDimension> outer, ListFn<Point2F> list)
{
    outer.push_back(Listed(0, 100000, list));
    const auto value = [list](float Point2F::*member) {
        return [list, member](D& g, FieldIndex i) -> float& {
            return list(g, i.first(i.size() - 1))[size_t(i.back())].*member;
        };
    };
    d.At<float>(prefix + "[].X", outer, kKeep, value(&Point2F::x), 0.0f);
    d.At<float>(prefix + "[].Y", outer, kKeep, value(&Point2F::y), 0.0f);
}

// Thickness, Bottom, PointCount and Points of a list of strengthenings,
// with the openings inside them.
void Strengthenings(GroupFields<D>& d, const QString& prefix, std::vector<FieldDimension> outer, int capacity,
                    ListFn<ImportStrengthening> list)
{
    // The number of outer dimensions decides the brackets in the names below: depth + 1 pairs for
    // a strengthening, depth + 2 for an opening in it. The points of such an opening need depth +
    // 3 indices, so with one outer dimension they reach kMaxFieldRank (4) and outer cannot hold
    // more than one.
    const size_t depth = outer.size();
    std::vector<FieldDimension> dims = outer;
    dims.push_back(Listed(0, capacity, list));
    // Takes the index of a strengthening: the last entry is its position in the list, those before
    // it find the list. For ImportFacingGeometry.Thickness[1][4], list gets {1} and the element is
    // 4. Callers with a longer index must cut it to this length first.
    const auto item = [list](D& g, FieldIndex i) -> ImportStrengthening& {
        return list(g, i.first(i.size() - 1))[size_t(i.back())];
    };
    // The count belongs to the list as a whole, so it takes the outer indices alone and has one
    // pair of brackets fewer than the values of an element. It is read-only: a name=value writer
    // cannot change the size of the list through it.
    d.ReadOnly<int>(prefix + ".Count" + QString(outer.empty() ? "" : "[]"), outer,
                    [list](const D& g, FieldIndex i) { return int(list(const_cast<D&>(g), i).size()); });
    d.At<float>(
        prefix + ".Thickness" + QString("[]").repeated(int(depth) + 1), dims, kKeep,
        [item](D& g, FieldIndex i) -> float& { return item(g, i).Thickness; }, 0.0f);
    d.At<float>(
        prefix + ".Bottom" + QString("[]").repeated(int(depth) + 1), dims, kKeep,
        [item](D& g, FieldIndex i) -> float& { return item(g, i).Bottom; }, 0.0f);
    d.ReadOnly<int>(prefix + ".PointCount" + QString("[]").repeated(int(depth) + 1), dims,
                    [item](const D& g, FieldIndex i) { return int(item(const_cast<D&>(g), i).Points.size()); });
    // Here item, which returned one strengthening above, supplies the list for the next level.
    // ContourPoints removes the point index before calling it, so item again sees exactly the
    // indices of a strengthening.
    ContourPoints(d, prefix + ".Points" + QString("[]").repeated(int(depth) + 1), dims,
                  [item](D& g, FieldIndex i) -> std::vector<ImportContourPoint>& { return item(g, i).Points; });
    d.ReadOnly<int>(prefix + ".OpeningCount" + QString("[]").repeated(int(depth) + 1), dims,
                    [item](const D& g, FieldIndex i) { return int(item(const_cast<D&>(g), i).Openings.size()); });
    std::vector<FieldDimension> inner = dims;
    // As a dimension's count gets the indices before it, the number of inner openings is asked for
    // one particular strengthening and may differ between them.
    inner.push_back(Listed(0, kImportMaxInnerOpenings, [item](D& g, FieldIndex i) -> std::vector<ImportInnerOpening>& {
        return item(g, i).Openings;
    }));
    const QString innerBrackets = QString("[]").repeated(int(depth) + 2);
    // Removes one index at each level. For part 1, strengthening 2, opening 0 the index is {1, 2,
    // 0}: item gets {1, 2}, list gets {1}, and opening 0 is taken from the strengthening found.
    const auto opening = [item](D& g, FieldIndex i) -> ImportInnerOpening& {
        return item(g, i.first(i.size() - 1)).Openings[size_t(i.back())];
    };
    d.At<float>(
        prefix + ".OpeningThickness" + innerBrackets, inner, kKeep,
        [opening](D& g, FieldIndex i) -> float& { return opening(g, i).Thickness; }, 0.0f);
    d.At<float>(
        prefix + ".OpeningBottom" + innerBrackets, inner, kKeep,
        [opening](D& g, FieldIndex i) -> float& { return opening(g, i).Bottom; }, 0.0f);
    d.ReadOnly<int>(prefix + ".OpeningPointCount" + innerBrackets, inner,
                    [opening](const D& g, FieldIndex i) { return int(opening(const_cast<D&>(g), i).Points.size()); });
    OutlinePoints(d, prefix + ".OpeningPoints" + innerBrackets, inner,
                  [opening](D& g, FieldIndex i) -> std::vector<Point2F>& { return opening(g, i).Points; });
}

void Openings(GroupFields<D>& d, const QString& prefix, std::vector<FieldDimension> outer, ListFn<ImportOpening> list)
{
    // Follows the scheme of Strengthenings without the inner openings, so the deepest names, those
    // of the points, need depth + 2 indices. The capacity is the same for the parts and for the
    // bearing layer.
    const size_t depth = outer.size();
    std::vector<FieldDimension> dims = outer;
    dims.push_back(Listed(0, kImportMaxPartItems, list));
    const QString brackets = QString("[]").repeated(int(depth) + 1);
    const auto item = [list](D& g, FieldIndex i) -> ImportOpening& {
        return list(g, i.first(i.size() - 1))[size_t(i.back())];
    };
    d.ReadOnly<int>(prefix + ".Count" + QString(outer.empty() ? "" : "[]"), outer,
                    [list](const D& g, FieldIndex i) { return int(list(const_cast<D&>(g), i).size()); });
    d.At<float>(
        prefix + ".Thickness" + brackets, dims, kKeep,
        [item](D& g, FieldIndex i) -> float& { return item(g, i).Thickness; }, 0.0f);
    d.At<float>(
        prefix + ".Bottom" + brackets, dims, kKeep, [item](D& g, FieldIndex i) -> float& { return item(g, i).Bottom; },
        0.0f);
    d.At<int>(
        prefix + ".Source" + brackets, dims, kKeep, [item](D& g, FieldIndex i) -> int& { return item(g, i).Source; },
        0);
    d.ReadOnly<int>(prefix + ".PointCount" + brackets, dims,
                    [item](const D& g, FieldIndex i) { return int(item(const_cast<D&>(g), i).Points.size()); });
    ContourPoints(d, prefix + ".Points" + brackets, dims,
                  [item](D& g, FieldIndex i) -> std::vector<ImportContourPoint>& { return item(g, i).Points; });
}

void DeclareImportModel(GroupFields<D>& d)
{
    // The part count can be set, unlike the other list sizes of the import model, which are
    // read-only. It is declared ahead of the part fields, so when defaults are applied in order,
    // the list has its size before the values of its elements are set.
    DeclareComputed<int>(
        d.Registry(), "ImportPartCount", FieldKind::Derived, kNew, {},
        [](const DesignState& s, FieldIndex) { return int(s.Derived.Import.Parts.size()); },
        [](DesignState& s, FieldIndex, int n) {
            // A count of 0 is refused, so a write through this field leaves at least one part, and
            // the default of 1 passes the same test. A refused count leaves the model unchanged.
            if (n < 1 || n > kImportMaxParts)
                return false;
            SetImportPartCount(s.Derived.Import, n);
            return true;
        },
        MakeDefault<int>(1));

    // Parts are numbered from 0, unlike the ring quads: with the default of one part, index 0 is
    // the one that exists, and the accessors below use the index without an offset.
    const FieldDimension parts =
        Listed(0, kImportMaxParts, [](D& g, FieldIndex) -> std::vector<ImportPart>& { return g.Import.Parts; });
    // This helper may hold d by reference because it is used up within this function. The inner
    // function is kept by the registry after d is gone, so it captures the member pointer alone
    // and gets the group as an argument.
    const auto partValue = [&d, parts](const QString& name, float ImportPart::*member) {
        d.At<float>(
            name, {parts}, kKeep,
            [member](D& g, FieldIndex i) -> float& { return g.Import.Parts[size_t(i[0])].*member; }, 0.0f);
    };
    d.ReadOnly<int>("ImportPartPointCount[]", {parts},
                    [](const D& g, FieldIndex i) { return int(g.Import.Parts[size_t(i[0])].Contour.size()); });
    partValue("ImportPartValues.CentroidX[]", &ImportPart::CentroidX);
    partValue("ImportPartValues.CentroidY[]", &ImportPart::CentroidY);
    partValue("ImportPartValues.CentroidZ[]", &ImportPart::CentroidZ);
    partValue("ImportPartValues.Bottom[]", &ImportPart::Bottom);
    partValue("ImportPartValues.Thickness[]", &ImportPart::Thickness);
    partValue("ImportPartValues.Weight[]", &ImportPart::Weight);
    partValue("ImportPartValues.MinX[]", &ImportPart::MinX);
    partValue("ImportPartValues.MinY[]", &ImportPart::MinY);
    partValue("ImportPartValues.MaxX[]", &ImportPart::MaxX);
    partValue("ImportPartValues.MaxY[]", &ImportPart::MaxY);
    partValue("ImportPartTopHeight[]", &ImportPart::TopHeight);
    // Differs from partValue by one step: the values lie in the AnchorPoints record inside each
    // part.
    const auto extreme = [&d, parts](const QString& name, float ImportExtremePoints::*member) {
        d.At<float>(
            name, {parts}, kKeep,
            [member](D& g, FieldIndex i) -> float& { return g.Import.Parts[size_t(i[0])].AnchorPoints.*member; }, 0.0f);
    };
    extreme("ImportAnchorPoints.LeftX[]", &ImportExtremePoints::LeftX);
    extreme("ImportAnchorPoints.LeftY[]", &ImportExtremePoints::LeftY);
    extreme("ImportAnchorPoints.RightX[]", &ImportExtremePoints::RightX);
    extreme("ImportAnchorPoints.RightY[]", &ImportExtremePoints::RightY);
    extreme("ImportAnchorPoints.BottomX[]", &ImportExtremePoints::BottomX);
    extreme("ImportAnchorPoints.BottomY[]", &ImportExtremePoints::BottomY);
    extreme("ImportAnchorPoints.TopX[]", &ImportExtremePoints::TopX);
    extreme("ImportAnchorPoints.TopY[]", &ImportExtremePoints::TopY);
    // The prefix brings the brackets for the part and ContourPoints adds those for the point,
    // giving ImportFacingContours[][].X.
    ContourPoints(d, "ImportFacingContours[]", {parts}, [](D& g, FieldIndex i) -> std::vector<ImportContourPoint>& {
        return g.Import.Parts[size_t(i[0])].Contour;
    });
    // Here the prefix goes without brackets, since Strengthenings puts them after each value name:
    // ImportFacingGeometry.Thickness[][], not ImportFacingGeometry[].Thickness[].
    Strengthenings(d, "ImportFacingGeometry", {parts}, kImportMaxPartItems,
                   [](D& g, FieldIndex i) -> std::vector<ImportStrengthening>& {
                       return g.Import.Parts[size_t(i[0])].Strengthenings;
                   });
    Openings(d, "ImportFacingOpenings", {parts},
             [](D& g, FieldIndex i) -> std::vector<ImportOpening>& { return g.Import.Parts[size_t(i[0])].Openings; });

    // There is a single bearing layer, so its values are plain fields without an index.
    const auto bearing = [&d](const QString& name, float ImportBearingLayer::*member) {
        d.Value(
            name, [member](D& g) -> float& { return g.Import.Bearing.*member; }, kKeep, 0.0f);
    };
    bearing("ImportBearingValues.Bottom", &ImportBearingLayer::Bottom);
    // ContourCount is a stored number that can be set on its own, while PointCount below is the
    // size of the contour vector and follows it by itself.
    d.Value(
        "ImportBearingValues.ContourCount", [](D& g) -> int& { return g.Import.Bearing.ContourCount; }, kKeep, 0);
    d.ReadOnly<int>("ImportBearingValues.PointCount", {},
                    [](const D& g, FieldIndex) { return int(g.Import.Bearing.Contour.size()); });
    bearing("ImportBearingValues.MinX", &ImportBearingLayer::MinX);
    bearing("ImportBearingValues.MinY", &ImportBearingLayer::MinY);
    bearing("ImportBearingValues.MaxX", &ImportBearingLayer::MaxX);
    bearing("ImportBearingValues.MaxY", &ImportBearingLayer::MaxY);
    ContourPoints(d, "ImportBearingValues.Contours", {},
                  [](D& g, FieldIndex) -> std::vector<ImportContourPoint>& { return g.Import.Bearing.Contour; });
    // With no outer dimension each name has one index less than its counterpart for the parts:
    // Count has none, Thickness[] has one, and the points of inner openings have three.
    Strengthenings(
        d, "ImportBearingStrengthenings", {}, kImportMaxBearingStrengthenings,
        [](D& g, FieldIndex) -> std::vector<ImportStrengthening>& { return g.Import.Bearing.Strengthenings; });
    Openings(d, "ImportBearingOpenings", {},
             [](D& g, FieldIndex) -> std::vector<ImportOpening>& { return g.Import.Bearing.Openings; });

    d.ReadOnly<int>("ImportIntersectionContours.Count", {},
                    [](const D& g, FieldIndex) { return int(g.Import.Intersections.size()); });
    // The intersections share the limit of the parts but have their own vector, so how many exist
    // is independent of ImportPartCount.
    const FieldDimension contours =
        Listed(0, kImportMaxParts,
               [](D& g, FieldIndex) -> std::vector<ImportIntersection>& { return g.Import.Intersections; });
    const auto contour = [&d, contours](const QString& name, float ImportIntersection::*member) {
        d.At<float>(
            name, {contours}, kKeep,
            [member](D& g, FieldIndex i) -> float& { return g.Import.Intersections[size_t(i[0])].*member; }, 0.0f);
    };
    contour("ImportIntersectionContours.MinX[]", &ImportIntersection::MinX);
    contour("ImportIntersectionContours.MinY[]", &ImportIntersection::MinY);
    contour("ImportIntersectionContours.MaxX[]", &ImportIntersection::MaxX);
    contour("ImportIntersectionContours.MaxY[]", &ImportIntersection::MaxY);
    d.ReadOnly<int>("ImportIntersectionContours.PointCount[]", {contours},
                    [](const D& g, FieldIndex i) { return int(g.Import.Intersections[size_t(i[0])].Points.size()); });
    OutlinePoints(
        d, "ImportIntersectionContours.Points[]", {contours},
        [](D& g, FieldIndex i) -> std::vector<Point2F>& { return g.Import.Intersections[size_t(i[0])].Points; });
    d.ReadOnly<int>("ImportIntersectionOpenings.Count[]", {contours},
                    [](const D& g, FieldIndex i) { return int(g.Import.Intersections[size_t(i[0])].Openings.size()); });
    // The openings of an intersection are a list of point lists. This dimension counts the inner
    // lists of the intersection in i[0], so it must follow contours in the dimensions below.
    const FieldDimension holes =
        Listed(0, kImportMaxPartItems, [](D& g, FieldIndex i) -> std::vector<std::vector<Point2F>>& {
            return g.Import.Intersections[size_t(i[0])].Openings;
        });
    d.ReadOnly<int>("ImportIntersectionOpenings.PointCount[][]", {contours, holes}, [](const D& g, FieldIndex i) {
        return int(g.Import.Intersections[size_t(i[0])].Openings[size_t(i[1])].size());
    });
    // OutlinePoints adds the point as third index and removes it again before calling this
    // function, so i holds just the intersection and the opening.
    OutlinePoints(d, "ImportIntersectionOpenings.Points[][]", {contours, holes},
                  [](D& g, FieldIndex i) -> std::vector<Point2F>& {
                      return g.Import.Intersections[size_t(i[0])].Openings[size_t(i[1])];
                  });

    d.ReadOnly<int>("ImportOverallView.LineCount", {},
                    [](const D& g, FieldIndex) { return int(g.Import.OverallView.size()); });
    const FieldDimension lines = Listed(
        0, 1000000, [](D& g, FieldIndex) -> std::vector<ImportOverallViewLine>& { return g.Import.OverallView; });
    // The helper hides the storage from the names: ImportOverallView.Lines[4].X1 is element 4 of
    // the OverallView vector, and the Lines part of the name has no member behind it.
    const auto line = [&d, lines](const QString& name, float ImportOverallViewLine::*member) {
        d.At<float>(
            name, {lines}, kKeep,
            [member](D& g, FieldIndex i) -> float& { return g.Import.OverallView[size_t(i[0])].*member; }, 0.0f);
    };
    line("ImportOverallView.Lines[].LineStyle", &ImportOverallViewLine::LineStyle);
    line("ImportOverallView.Lines[].X1", &ImportOverallViewLine::X1);
    line("ImportOverallView.Lines[].X2", &ImportOverallViewLine::X2);
    line("ImportOverallView.Lines[].Y1", &ImportOverallViewLine::Y1);
    line("ImportOverallView.Lines[].Y2", &ImportOverallViewLine::Y2);

    const auto extent = [&d](const QString& name, float ImportExtentValues::*member) {
        d.Value(
            name, [member](D& g) -> float& { return g.Import.Extent.*member; }, kKeep, 0.0f);
    };
    extent("ImportExtent.MinX", &ImportExtentValues::MinX);
    extent("ImportExtent.MinY", &ImportExtentValues::MinY);
    extent("ImportExtent.MaxX", &ImportExtentValues::MaxX);
    extent("ImportExtent.MaxY", &ImportExtentValues::MaxY);
    // Both coordinates take their default from kNoInsertionPoint, so that together they equal that
    // constant until a point is set. Changing one of the defaults alone would break a comparison
    // with it.
    d.Value(
        "MainInsertionPoint.X", [](D& g) -> float& { return g.Import.MainInsertionPoint.x; }, kKeep,
        kNoInsertionPoint.x);
    d.Value(
        "MainInsertionPoint.Y", [](D& g) -> float& { return g.Import.MainInsertionPoint.y; }, kKeep,
        kNoInsertionPoint.y);
}

void DeclarePinCoefficients(GroupFields<D>& d)
{
    // The two indices go into the array without an offset, so the ranges from PinGridDimensions
    // must fit its size.
    d.At<float>(
        "PinCoefficients[][]", PinGridDimensions(), kNew,
        [](D& g, FieldIndex i) -> float& { return g.PinCoefficients[size_t(i[0])][size_t(i[1])]; }, 0.0f);
    // The flag and the coefficients are reset together, so a new position does not start with a
    // flag still set over coefficients that have gone back to 0.
    d.Value("PinCoefficientsDefined", &D::PinCoefficientsDefined, kNew, 0);
}

void DeclareTransportAnchorResults(GroupFields<D>& d)
{
    // Kept between passes: a check that finds no row leaves the previous
    // choice in force.
    using R = TransportAnchorResults;
    // The helper reaches into the TransportAnchor record, so the prefix is part of the outside
    // name alone: TransportAnchorLoads[2] is an element of its Loads array.
    const auto at = [](auto member) { return Path(&D::TransportAnchor, member); };
    d.Value("TransportAnchorWeight", at(&R::Weight), kKeep, 0.0f);
    d.Array("TransportAnchorCentroid[]", at(&R::Centroid), kKeep, 0.0f);
    d.Array("TransportAnchorStrandLength[]", at(&R::StrandLength), kKeep, 0.0f);
    d.Array("TransportAnchorStrandAngle[]", at(&R::StrandAngle), kKeep, 0.0);
    d.Array("TransportAnchorLoads[]", at(&R::Loads), kKeep, 0.0f);
    d.Value("TransportAnchorDesignLoad", at(&R::DesignLoad), kKeep, 0.0f);
    d.Value("TransportAnchorFormworkArea", at(&R::FormworkArea), kKeep, 0.0f);
    d.Value("TransportAnchorClassIndex", at(&R::ClassIndex), kKeep, 0);
    d.Value("TransportAnchorRequiredClassIndex", at(&R::RequiredClassIndex), kKeep, 0);
    d.Value("TransportAnchorLoadClass", at(&R::LoadClass), kKeep, 0.0f);
    d.Value("TransportAnchorRequiredClass", at(&R::RequiredClass), kKeep, 0.0f);
    d.Value("TransportAnchorClassExceeded", at(&R::ClassExceeded), kKeep, 0);
    d.Value("TransportAnchorHeightNotFound", at(&R::HeightNotFound), kKeep, 0);
    // The empty QString gives these three fields a text default, where the others start from a
    // number.
    d.Value("TransportAnchorTypeName", at(&R::TypeName), kKeep, QString());
    d.Value("TransportAnchorArticleNo", at(&R::ArticleNo), kKeep, QString());
    d.Value("TransportAnchorEbtNo", at(&R::EbtNo), kKeep, QString());
    d.Value("TransportAnchorSymbolHeight", at(&R::SymbolHeight), kKeep, 0.0f);
    d.Value("TransportAnchorSymbolWidth", at(&R::SymbolWidth), kKeep, 0.0f);
    d.Value("TransportAnchorRebarLength", at(&R::RebarLength), kKeep, 0.0f);
}

}  // namespace

void DeclareDerivedFields(FieldRegistry& registry)
{
    // Every field declared through d is of kind Derived, so ReadFieldLines refuses it even where
    // it has a Set. Tools that fill derived values by name have to go through SetFieldText.
    GroupFields<D> d(registry, FieldKind::Derived, &DesignState::Derived);
    // The order of these calls, and of the lines within them, is the order in which defaults are
    // applied and elements are listed. Moving a group therefore changes the order of listings, and
    // a default that reads another field depends on it.
    DeclareSketchAndOutline(d);
    DeclareOpeningCuts(d);
    DeclareStrengtheningsAndOutlines(d);
    DeclareKrtTypeValues(d);
    DeclarePinCoefficients(d);
    DeclareImportModel(d);
    DeclareTransportAnchorResults(d);
}

}  // namespace fields
