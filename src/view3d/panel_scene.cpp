/*
 * Builds the 3D scene of a panel as a list of flat faces and upright walls, from either
 * hand-entered data or an imported model. SceneBuilder chooses the source once and then adds each
 * visible layer in two passes: pass 0 gives the lower faces and the walls, pass 1 the upper faces.
 * BuildPanelScene runs it first and then, if asked, lets AddAnchorModels append pins and anchors
 * to the same scene. ModelMatrix gives the placement of a model, from mesh coordinates in mm to
 * scene coordinates in cm.
 */
#include "view3d/panel_scene.h"

#include "model/design_state.h"
#include "view3d/anchor_models.h"

#include <QVector2D>

#include <algorithm>

namespace {

using Contour = std::vector<QVector3D>;

// The lowest byte is red, so 0x0000FF gives pure red. The alpha is clamped because QColor accepts
// values from 0 to 1.
QColor FromBgr(int bgr, float alpha)
{
    QColor c(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    c.setAlphaF(std::clamp(alpha, 0.0f, 1.0f));
    return c;
}

// These overloads hide the different member names of the two point types, so that Reversed and
// Forward work with both.
inline float Px(const ImportContourPoint& p)
{
    return p.X;
}
inline float Py(const ImportContourPoint& p)
{
    return p.Y;
}
inline float Px(const Point2F& p)
{
    return p.x;
}
inline float Py(const Point2F& p)
{
    return p.y;
}

// Lists the points from last to first, which turns the running direction of the contour round.
// Used for layer outlines and holes.
template <typename Points>
Contour Reversed(const Points& points, float dx, float dy, float z)
{
    Contour c;
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        c.emplace_back(Px(*it) + dx, Py(*it) + dy, z);
    return c;
}

// Keeps the stored order, as the walls and the outlines of imported strengthenings need it.
template <typename Points>
Contour Forward(const Points& points, float z)
{
    Contour c;
    for (const auto& p : points)
        c.emplace_back(Px(p), Py(p), z);
    return c;
}

// Adds the surfaces of both layers to a scene owned by the caller. References to the state, its
// input and its derived data are kept, so the state must outlive the builder. For an imported
// panel both origins stay zero and its coordinates are used as they are.
class SceneBuilder {
public:
    SceneBuilder(const DesignState& s, PanelScene& scene) : s_(s), in_(s.Input), d_(s.Derived), scene_(scene)
    {
        const auto& t = s.View.SketchTransform;
        handEntered_ = s.View.CadImportState[0] == 0;
        if (handEntered_) {
            // The two layers have separate offsets: slots 4 and 6 for the load-bearing layer, 5
            // and 7 for the facing layer.
            bearingOrigin_ = {t[4], t[6]};
            facingOrigin_ = {t[5], t[7]};
        }
    }

    void Build()
    {
        const ImportExtentValues& e = d_.Import.Extent;
        // Half the extent plus the facing offset: 0 to 600 with an offset of 20 gives 320.
        scene_.CentreXCm = (e.MaxX - e.MinX) * 0.5f + facingOrigin_[0];
        scene_.CentreYCm = (e.MaxY - e.MinY) * 0.5f + facingOrigin_[1];
        const float alpha = s_.View.View3DOpacity;
        scene_.FacingColour = FromBgr(s_.View.OpeningColourVs, alpha);
        scene_.BearingColour = FromBgr(s_.View.OpeningColourTs, alpha);
        const ImportModel& m = d_.Import;
        const int partCount = handEntered_ ? 1 : std::min(int(m.Parts.size()), kImportMaxParts);
        // An imported load-bearing layer is drawn when it has exactly one contour; a hand-entered
        // one has no such condition.
        const bool bearingPart = handEntered_ || m.Bearing.ContourCount == 1;
        // The passes are the outer loop, so the lower faces and walls of both layers stand in the
        // surface list before any upper face.
        for (int pass = 0; pass <= 1; ++pass) {
            if (s_.View.View3DToggles[0] != 0) {
                for (int l = 0; l < partCount; ++l)
                    FacingPart(l, pass);
            }
            if (s_.View.View3DShowBearingLayer != 0 && bearingPart)
                BearingPart(pass);
        }
    }

private:
    const DesignState& s_;
    const PositionInput& in_;
    const DerivedData& d_;
    PanelScene& scene_;
    bool handEntered_ = false;
    std::array<float, 2> facingOrigin_{};
    std::array<float, 2> bearingOrigin_{};

    float FacingBottom(int l) const { return handEntered_ ? 0.0f : d_.Import.Parts[size_t(l)].Bottom; }
    float FacingThickness(int l) const { return handEntered_ ? in_.VsThickness : d_.Import.Parts[size_t(l)].Thickness; }
    // A hand-entered facing layer starts at depth 0, so 7 cm of it and 14 cm of insulation put
    // this layer at 21.
    float BearingBottom() const
    {
        return handEntered_ ? in_.VsThickness + in_.InsulationThickness : d_.Import.Bearing.Bottom;
    }

    void Face(SceneLayer layer, std::vector<Contour> contours)
    {
        scene_.Surfaces.push_back({SceneSurface::Kind::Face, layer, std::move(contours)});
    }
    // The four corners go from a to b at z0 and back from b to a at z1, so the wall is one closed
    // contour.
    void Wall(SceneLayer layer, QVector2D a, QVector2D b, float z0, float z1)
    {
        scene_.Surfaces.push_back({SceneSurface::Kind::Wall,
                                   layer,
                                   {{QVector3D(a, z0), QVector3D(b, z0), QVector3D(b, z1), QVector3D(a, z1)}}});
    }
    // One wall per edge of a closed contour (the last point to the first).
    void Walls(SceneLayer layer, const std::vector<QVector2D>& p, float z0, float z1)
    {
        for (size_t i = 0; i < p.size(); ++i)
            Wall(layer, p[i], p[(i + 1) % p.size()], z0, z1);
    }
    // Drops the depth, because Walls sets its own two depths. Callers may therefore build the
    // contour at any depth.
    static std::vector<QVector2D> Plan(const Contour& c)
    {
        std::vector<QVector2D> p;
        for (const QVector3D& v : c)
            p.emplace_back(v.x(), v.y());
        return p;
    }

    // ---- hand-entered outlines and openings ----

    Contour OutlineContour(const OutlinePolygon& o, std::array<float, 2> origin, float z) const
    {
        Contour c;
        // Outline points count from 1. They are taken from the last to the first, the same turning
        // round that Reversed gives imported outlines.
        for (int i = std::min(o.Count, kMaxOutlinePoints); i >= 1; --i)
            c.emplace_back(o.X[size_t(i)] + origin[0], o.Y[size_t(i)] + origin[1], z);
        return c;
    }
    // An edge from point i has no wall when the next point is a pen-up marker.
    void OutlineWalls(SceneLayer layer, const OutlinePolygon& o, std::array<float, 2> origin, float z0, float t)
    {
        const int n = std::min(o.Count, kMaxOutlinePoints);
        for (int i = 1; i <= n; ++i) {
            // The last point joins back to point 1, but the flag tested below is the one in slot n
            // + 1, so the closing edge is governed by its own entry and not by that of point 1.
            const int next = i == n ? 1 : i + 1;
            if (o.PenFlag[size_t(i + 1)] == -1.0f)
                continue;
            Wall(layer, {o.X[size_t(i)] + origin[0], o.Y[size_t(i)] + origin[1]},
                 {o.X[size_t(next)] + origin[0], o.Y[size_t(next)] + origin[1]}, z0, z0 + t);
        }
    }

    // Shifts by the facing origin. OpeningPoints uses it for the openings of both layers, so
    // opening coordinates are relative to the facing layer even where they cut the load-bearing
    // one.
    QVector2D At(float x, float y) const { return {x + facingOrigin_[0], y + facingOrigin_[1]}; }

    // Points of a hand-entered opening (source code 100 + n, 200 + n,
    // 300 + n) in the order of its hole contour.
    std::vector<QVector2D> OpeningPoints(int source, bool facing) const
    {
        std::vector<QVector2D> p;
        // The code 203 splits into kind 2 and number 3, the third round opening. A number outside
        // the slots or an unknown kind gives an empty list, from which no walls are built.
        const int n = source % 100;
        if (n < 1 || n >= kOpeningSlots)
            return p;
        if (source / 100 == 1) {
            const RectOpeningCut& cut = d_.RectOpeningCuts[size_t(n)];
            const RectOpeningOutline& o = facing ? cut.VsOutline : cut.TsOutline;
            // A rectangle has six stored points, since clipping at the layer outline can change
            // its shape. The facing and load-bearing layers each have their own clipped version.
            for (int j = 6; j >= 1; --j)
                p.push_back(At(o.X[size_t(j)], o.Y[size_t(j)]));
        } else if (source / 100 == 2) {
            const RoundOpeningCut& cut = d_.RoundOpeningCuts[size_t(n)];
            const RoundOpeningPolygon& o = facing ? cut.VsPolygon : cut.TsPolygon;
            // Ends one point short of kRoundPolygonPoints; Walls joins the last listed point to
            // the first by itself.
            for (int j = 1; j <= kRoundPolygonPoints - 1; ++j)
                p.push_back(At(o.X[size_t(j)], o.Y[size_t(j)]));
        } else if (source / 100 == 3) {
            const PolygonOpening& po = in_.PolyOpenings[size_t(n)];
            // Vertices are relative to the opening's own X and Y. The count is clamped, so a
            // negative one gives no points and a large one stays inside the arrays.
            for (int j = std::clamp(po.VertexCount, 0, kMaxPolygonVertices); j >= 1; --j)
                p.push_back(At(po.X + po.VertexX[size_t(j)], po.Y + po.VertexY[size_t(j)]));
        }
        return p;
    }

    // The hand-entered openings of a layer as source codes, in the order
    // the import model numbers them.
    std::vector<int> HandOpenings(bool facing) const
    {
        // Takes the openings whose flag says that they cut the asked layer. Two rectangles and one
        // round opening in it give 101, 102, 201. The codes stay distinct as long as there are
        // fewer than 100 openings per kind.
        std::vector<int> list;
        for (int i = 1; i <= std::min(in_.RectOpeningCount, kMaxOpeningsPerKind); ++i) {
            const RectOpeningCut& c = d_.RectOpeningCuts[size_t(i)];
            if ((facing ? c.InVs : c.InTs) == 1)
                list.push_back(100 + i);
        }
        for (int i = 1; i <= std::min(in_.RoundOpeningCount, kMaxOpeningsPerKind); ++i) {
            const RoundOpeningCut& c = d_.RoundOpeningCuts[size_t(i)];
            if ((facing ? c.InVs : c.InTs) == 1)
                list.push_back(200 + i);
        }
        for (int i = 1; i <= std::min(in_.PolyOpeningCount, kMaxOpeningsPerKind); ++i) {
            const PolygonOpeningCut& c = d_.PolyOpeningCuts[size_t(i)];
            if ((facing ? c.InVs : c.InTs) == 1)
                list.push_back(300 + i);
        }
        return list;
    }

    static Contour AtDepth(const std::vector<QVector2D>& p, float z)
    {
        Contour c;
        for (const QVector2D& v : p)
            c.emplace_back(v, z);
        return c;
    }

    // Walls of a hand-entered opening. A rectangle leaves out the edges on
    // the layer outline (flag -1) and the edges that start where the last
    // wall started (a point its clipping repeated).
    void HandOpeningWalls(SceneLayer layer, int source, bool facing, float z0, float t)
    {
        std::vector<QVector2D> p = OpeningPoints(source, facing);
        // Round and polygon openings carry no edge flags, so each of their edges gets a wall.
        if (source / 100 != 1) {
            Walls(layer, p, z0, z0 + t);
            return;
        }
        // OpeningPoints lists a rectangle from point 6 down; walls run 1 to 6.
        std::reverse(p.begin(), p.end());
        const RectOpeningCut& cut = d_.RectOpeningCuts[size_t(source % 100)];
        const RectOpeningOutline& o = facing ? cut.VsOutline : cut.TsOutline;
        // A start value far away from the panel keeps the first corner from being taken for a
        // repeated one.
        QVector2D last(10000, 10000);
        for (size_t j = 0; j < p.size(); ++j) {
            // The list counts from 0 and the flags from 1, hence j + 1. This match holds because
            // the points were turned back to 1 to 6 above.
            if (p[j] == last || o.Flags[j + 1] == kOnLayerEdge)
                continue;
            Wall(layer, p[j], p[(j + 1) % p.size()], z0, z0 + t);
            // Changes when a wall is added; a skipped corner leaves it as it was.
            last = p[j];
        }
    }

    // ---- the layers ----

    void FacingPart(int l, int pass)
    {
        const float z0 = FacingBottom(l);
        const float z = pass == 0 ? z0 : z0 + FacingThickness(l);
        const SceneLayer layer = SceneLayer::Facing;
        if (handEntered_) {
            const OutlinePolygon& outline = d_.LayerOutlines.Vs;
            std::vector<Contour> face{OutlineContour(outline, facingOrigin_, z)};
            const std::vector<int> openings = HandOpenings(true);
            for (int source : openings)
                face.push_back(AtDepth(OpeningPoints(source, true), z));
            Face(layer, std::move(face));
            // Walls span the full thickness of the layer, so adding them in one pass is enough; a
            // second time would double them.
            if (pass == 0) {
                OutlineWalls(layer, outline, facingOrigin_, z0, in_.VsThickness);
                for (int source : openings)
                    HandOpeningWalls(layer, source, true, z0, in_.VsThickness);
            }
            HandStrengthenings(z0, z, pass);
            return;
        }
        const ImportPart& part = d_.Import.Parts[size_t(l)];
        std::vector<Contour> face{Reversed(part.Contour, 0, 0, z)};
        // The holes lie in the plane of the part's face, while the walls below use the bottom and
        // thickness of the opening itself.
        for (const ImportOpening& o : part.Openings)
            face.push_back(Reversed(o.Points, 0, 0, z));
        Face(layer, std::move(face));
        if (pass == 0) {
            Walls(layer, Plan(Forward(part.Contour, 0)), z0, z0 + part.Thickness);
            for (const ImportOpening& o : part.Openings)
                Walls(layer, Plan(Forward(o.Points, 0)), o.Bottom, o.Bottom + o.Thickness);
        }
        ImportedStrengthenings(layer, part.Strengthenings, pass);
    }

    // Adds the thickenings on the inner side of a hand-entered facing layer. Quads from both
    // sources are first brought into one list of points and height, so that faces and walls are
    // made the same way for each.
    void HandStrengthenings(float z0, float z, int pass)
    {
        std::vector<std::pair<std::vector<QVector2D>, float>> quads;
        // These quads count from 1 and each has its own height; the ring quads after them share
        // BottomDetailE.
        for (int k = 1; k <= std::min(d_.StrengtheningCount, kMaxStrengthenings); ++k) {
            const StrengtheningQuad& q = d_.Strengthenings[size_t(k)];
            std::vector<QVector2D> p;
            for (int j = 4; j >= 1; --j)
                p.push_back(At(q.X[size_t(j)], q.Y[size_t(j)]));
            quads.emplace_back(std::move(p), q.Depth);
        }
        for (const RingQuad& q : d_.RingQuads) {
            std::vector<QVector2D> p;
            for (int j = 4; j >= 1; --j)
                p.push_back(At(q.X[size_t(j)], q.Y[size_t(j)]));
            quads.emplace_back(std::move(p), in_.BottomDetailE);
        }
        // In pass 1 the argument z already equals this depth. With a 7 cm layer and a height of 3,
        // the faces lie at 7 and 10 and the walls run from 7 to 10.
        const float inner = z0 + in_.VsThickness;
        for (const auto& [p, t] : quads)
            Face(SceneLayer::Facing, {AtDepth(p, pass == 0 ? inner : z + t)});
        if (pass == 0) {
            for (const auto& [p, t] : quads)
                Walls(SceneLayer::Facing, p, inner, inner + t);
        }
    }

    // Unlike the layers, the outline keeps its stored order and the holes are reversed. Each
    // strengthening and each of its inner openings has its own bottom and thickness, so the
    // contours of one face may lie at different depths.
    void ImportedStrengthenings(SceneLayer layer, const std::vector<ImportStrengthening>& list, int pass)
    {
        for (const ImportStrengthening& st : list) {
            std::vector<Contour> face{Forward(st.Points, pass == 0 ? st.Bottom : st.Bottom + st.Thickness)};
            for (const ImportInnerOpening& o : st.Openings)
                face.push_back(Reversed(o.Points, 0, 0, pass == 0 ? o.Bottom : o.Bottom + o.Thickness));
            Face(layer, std::move(face));
        }
        if (pass != 0)
            return;
        for (const ImportStrengthening& st : list) {
            Walls(layer, Plan(Forward(st.Points, 0)), st.Bottom, st.Bottom + st.Thickness);
            for (const ImportInnerOpening& o : st.Openings)
                Walls(layer, Plan(Forward(o.Points, 0)), o.Bottom, o.Bottom + o.Thickness);
        }
    }

    // Works like FacingPart for the load-bearing layer. The thickness comes from the input for an
    // imported panel too; the import supplies the bottom, contour, openings and strengthenings.
    void BearingPart(int pass)
    {
        const float z0 = BearingBottom();
        const float z = pass == 0 ? z0 : z0 + in_.TsThickness;
        const SceneLayer layer = SceneLayer::Bearing;
        if (handEntered_) {
            const OutlinePolygon& outline = d_.LayerOutlines.Ts;
            // The outline uses the origin of this layer, while OpeningPoints places the holes by
            // the facing origin.
            std::vector<Contour> face{OutlineContour(outline, bearingOrigin_, z)};
            const std::vector<int> openings = HandOpenings(false);
            for (int source : openings)
                face.push_back(AtDepth(OpeningPoints(source, false), z));
            Face(layer, std::move(face));
            if (pass == 0) {
                OutlineWalls(layer, outline, bearingOrigin_, z0, in_.TsThickness);
                for (int source : openings)
                    HandOpeningWalls(layer, source, false, z0, in_.TsThickness);
            }
            return;
        }
        const ImportBearingLayer& b = d_.Import.Bearing;
        std::vector<Contour> face{Reversed(b.Contour, 0, 0, z)};
        // Here each hole contour takes the depth of its opening, not that of the layer face.
        for (const ImportOpening& o : b.Openings)
            face.push_back(Reversed(o.Points, 0, 0, pass == 0 ? o.Bottom : o.Bottom + o.Thickness));
        Face(layer, std::move(face));
        if (pass == 0) {
            Walls(layer, Plan(Forward(b.Contour, 0)), z0, z0 + in_.TsThickness);
            for (const ImportOpening& o : b.Openings)
                Walls(layer, Plan(Forward(o.Points, 0)), o.Bottom, o.Bottom + o.Thickness);
        }
        ImportedStrengthenings(layer, b.Strengthenings, pass);
    }
};

}  // namespace

PanelScene BuildPanelScene(const DesignState& state, const DesignTables& tables, bool withModels)
{
    PanelScene scene;
    // The builder is a temporary that lives for this statement; its results stay in the scene. All
    // surfaces are therefore complete before the models are added.
    SceneBuilder(state, scene).Build();
    if (withModels)
        AddAnchorModels(state, tables, scene);
    return scene;
}

// A mesh point is scaled first, then turned about y, rolled about z, pitched about x and moved
// last. For a pin with pitch -90, the point at y = -160 mm becomes -16 cm, is left in place by the
// turn, and ends 16 cm deeper than positionCm.
QMatrix4x4 ModelMatrix(const QVector3D& positionCm, float pitch, float roll, float turn)
{
    QMatrix4x4 m;
    m.translate(positionCm);
    // Pitch, roll and turn in this order, each about the axes the former
    // left: the matrix applies the turn first.
    m.rotate(pitch, 1, 0, 0);
    m.rotate(roll, 0, 0, 1);
    m.rotate(turn, 0, 1, 0);
    // Written last so that it acts first: it scales the mesh but not the position, which is
    // already in cm.
    m.scale(kModelMmToCm);
    return m;
}
