/*
 * Turns a scene description into flat arrays of vertices, normals and edge points, with batches
 * that mark runs of one colour. TriangulateScene feeds a single Builder: Begin opens or continues
 * a batch, the Add methods append to it, and Take hands the result over. Add and AddEdge read the
 * last batch, so a Begin must come before them. Points stay in cm until the Builder shifts and
 * scales them.
 */
#include "view3d/scene_triangles.h"

#include "view3d/face_triangulation.h"

#include <QMatrix4x4>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

class Builder {
public:
    explicit Builder(const PanelScene& scene) : centre_(scene.CentreXCm, scene.CentreYCm, 0) {}

    // Merges only with the last batch, since reusing an earlier one would change the drawing
    // order: facing, bearing, facing gives three batches. Count starts at 0 and grows in Add.
    void Begin(const QColor& colour, bool layer)
    {
        if (!out_.Batches.empty() && out_.Batches.back().Colour == colour && out_.Batches.back().Layer == layer)
            return;
        out_.Batches.push_back({colour, int(out_.Positions.size()), 0, layer});
    }

    // One triangle, points in cm.
    void Add(const QVector3D& a, const QVector3D& b, const QVector3D& c)
    {
        // A triangle without area has a zero cross product and so no direction to normalise; it is
        // dropped. Taking the normal in cm is enough, as the shift and even scaling below keep its
        // direction.
        QVector3D n = QVector3D::crossProduct(b - a, c - a);
        if (n.lengthSquared() == 0)
            return;
        n.normalize();
        for (const QVector3D& p : {a, b, c}) {
            const QVector3D s = (p - centre_) / kCmPerSceneUnit;
            // The bounds start from the first point; starting from zero would pull the origin into
            // them.
            if (out_.Positions.empty()) {
                out_.Min = out_.Max = s;
            } else {
                out_.Min = QVector3D(std::min(out_.Min.x(), s.x()), std::min(out_.Min.y(), s.y()),
                                     std::min(out_.Min.z(), s.z()));
                out_.Max = QVector3D(std::max(out_.Max.x(), s.x()), std::max(out_.Max.y(), s.y()),
                                     std::max(out_.Max.z(), s.z()));
            }
            out_.Positions.push_back(s);
            out_.Normals.push_back(n);
        }
        out_.Batches.back().Count += 3;
    }

    // One edge, points in cm.
    void AddEdge(const QVector3D& a, const QVector3D& b)
    {
        if (a == b)
            return;
        // The edge colour comes from the batch now open, so a layer's edges must be added before
        // the next Begin.
        const QColor colour = EdgeColour(out_.Batches.back().Colour);
        if (out_.EdgeBatches.empty() || out_.EdgeBatches.back().Colour != colour)
            out_.EdgeBatches.push_back({colour, int(out_.Edges.size()), 0, true});
        out_.EdgeBatches.back().Count += 2;
        out_.Edges.push_back((a - centre_) / kCmPerSceneUnit);
        out_.Edges.push_back((b - centre_) / kCmPerSceneUnit);
    }

    // The closed outline through `points`.
    void AddOutline(const std::vector<QVector3D>& points)
    {
        // The modulo joins the last point to the first. A contour that already repeats its first
        // point gives a zero-length edge there, which AddEdge drops.
        for (size_t i = 0; i < points.size(); ++i)
            AddEdge(points[i], points[(i + 1) % points.size()]);
    }

    void AddMesh(const SceneMesh& mesh, const QMatrix4x4& matrix)
    {
        const int n = int(mesh.Vertices.size());
        for (const auto& t : mesh.Triangles) {
            if (t[0] < 0 || t[1] < 0 || t[2] < 0 || t[0] >= n || t[1] >= n || t[2] >= n)
                continue;
            Add(matrix.map(mesh.Vertices[t[0]]), matrix.map(mesh.Vertices[t[1]]), matrix.map(mesh.Vertices[t[2]]));
        }
    }

    SceneTriangles Take() { return std::move(out_); }

private:
    QVector3D centre_;
    SceneTriangles out_;
};

void AddFace(Builder& b, const SceneSurface& s)
{
    if (s.Contours.empty() || s.Contours[0].empty())
        return;
    // A face is flat: it lies at the depth of its outline.
    const float z = s.Contours[0][0].z();
    std::vector<std::vector<Point2D>> contours;
    for (const auto& c : s.Contours) {
        std::vector<Point2D> points;
        for (const QVector3D& p : c)
            points.push_back({p.x(), p.y()});
        contours.push_back(std::move(points));
    }
    for (const Triangle2D& t : TriangulateEvenOdd(contours)) {
        b.Add(QVector3D(float(t[0].x), float(t[0].y), z), QVector3D(float(t[1].x), float(t[1].y), z),
              QVector3D(float(t[2].x), float(t[2].y), z));
    }
    // Edges follow the contours, not the triangles, so the inner cuts of the triangulation stay
    // hidden while the rims of holes are drawn.
    for (const auto& c : s.Contours) {
        std::vector<QVector3D> flat;
        for (const QVector3D& p : c)
            flat.push_back(QVector3D(p.x(), p.y(), z));
        b.AddOutline(flat);
    }
}

void AddWall(Builder& b, const SceneSurface& s)
{
    if (s.Contours.empty() || s.Contours[0].size() < 3)
        return;
    const auto& q = s.Contours[0];
    // A fan from q[0]: four nodes give 0-1-2 and 0-2-3, which needs the nodes in order around the
    // wall.
    for (size_t i = 1; i + 1 < q.size(); ++i)
        b.Add(q[0], q[i], q[i + 1]);
    b.AddOutline(q);
}

}  // namespace

QColor ModelColour()
{
    return QColor::fromRgbF(0.72f, 0.73f, 0.75f, 1.0f);
}

QColor EdgeColour(const QColor& layerColour)
{
    // darker(250) divides the brightness by 2.5, so 200 becomes 80. It keeps the alpha, which must
    // then be reset or the edges would fade with their layer.
    QColor edge = layerColour.darker(250);
    edge.setAlphaF(1.0f);
    return edge;
}

SceneTriangles TriangulateScene(const PanelScene& scene)
{
    Builder b(scene);
    // Opaque objects first, so that they show through see-through layers.
    for (const SceneModelInstance& m : scene.Models) {
        if (m.Mesh < 0 || m.Mesh >= int(scene.Meshes.size()))
            continue;
        b.Begin(ModelColour(), false);
        b.AddMesh(scene.Meshes[size_t(m.Mesh)], ModelMatrix(m.Position, m.Pitch, m.Roll, m.Turn));
    }
    for (const SceneCylinder& c : scene.Cylinders) {
        b.Begin(ModelColour(), false);
        b.AddMesh(CylinderMesh(c.RadiusMm, c.HeightMm), ModelMatrix(c.Position, c.Pitch, c.Roll, c.Turn));
    }
    for (const SceneSurface& s : scene.Surfaces) {
        b.Begin(s.Layer == SceneLayer::Facing ? scene.FacingColour : scene.BearingColour, true);
        if (s.Type == SceneSurface::Kind::Face)
            AddFace(b, s);
        else
            AddWall(b, s);
    }
    return b.Take();
}

SceneMesh CylinderMesh(float radiusMm, float heightMm, int sides)
{
    SceneMesh mesh;
    mesh.Name = "cylinder";
    const float h = heightMm / 2;
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * std::numbers::pi * i / sides;
        const float x = radiusMm * float(std::cos(a)), z = radiusMm * float(std::sin(a));
        // Side i owns vertices 2i (bottom) and 2i + 1 (top); the two cap centres follow after the
        // ring.
        mesh.Vertices.push_back({x, -h, z});
        mesh.Vertices.push_back({x, h, z});
    }
    const int bottom = int(mesh.Vertices.size());
    mesh.Vertices.push_back({0, -h, 0});
    mesh.Vertices.push_back({0, h, 0});
    for (int i = 0; i < sides; ++i) {
        // With 4 sides the cap centres are 8 and 9, and i = 3 wraps to j = 0, joining 6 and 7 to 0
        // and 1. The corner order below makes the normals computed in Add point outwards.
        const int j = (i + 1) % sides;
        const int b0 = 2 * i, t0 = 2 * i + 1, b1 = 2 * j, t1 = 2 * j + 1;
        mesh.Triangles.push_back({b0, t0, t1});
        mesh.Triangles.push_back({b0, t1, b1});
        mesh.Triangles.push_back({bottom, b0, b1});
        mesh.Triangles.push_back({bottom + 1, t1, t0});
    }
    return mesh;
}
