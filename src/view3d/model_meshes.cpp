/*
 * Builds triangle meshes in mm for pins and anchors from three basic shapes: bar, box and lattice.
 * BuildModelMesh picks the shape by group and reads the size from fixed character positions of the
 * model name through DigitsAt. Each helper appends to the same mesh, so a model can be put
 * together from several shapes.
 */
#include "view3d/model_meshes.h"

#include <QtMath>

#include <charconv>

namespace {

// Reads a number from at most `count` characters, counted from position 0, and stops at the first
// non-digit. A name that is too short or has no digits there gives 0, which the callers replace by
// 200 mm.
int DigitsAt(const std::string& name, size_t from, size_t count)
{
    int value = 0;
    if (from >= name.size())
        return 0;
    const std::string_view part = std::string_view(name).substr(from, count);
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

// A closed prism of `segments` sides between two points of the axis.
void AddBar(SceneMesh& m, QVector3D a, QVector3D b, float radius, int segments = 8)
{
    // The two points must differ, or there is no axis to build the ring around.
    const QVector3D axis = (b - a).normalized();
    QVector3D u = QVector3D::crossProduct(axis, QVector3D(0, 0, 1));
    // An axis along z gives a zero cross product with z, so x is used to find a perpendicular
    // direction.
    if (u.lengthSquared() < 1e-6f)
        u = QVector3D::crossProduct(axis, QVector3D(1, 0, 0));
    u.normalize();
    const QVector3D v = QVector3D::crossProduct(axis, u);
    // Indices start after the vertices already present. The two end centres come first, then one
    // pair per side, so 8 segments add 18 vertices and 32 triangles.
    const int base = int(m.Vertices.size());
    m.Vertices.push_back(a);
    m.Vertices.push_back(b);
    for (int i = 0; i < segments; ++i) {
        const float t = 2 * float(M_PI) * float(i) / float(segments);
        const QVector3D r = radius * (std::cos(t) * u + std::sin(t) * v);
        m.Vertices.push_back(a + r);
        m.Vertices.push_back(b + r);
    }
    for (int i = 0; i < segments; ++i) {
        // The modulo joins the last side to the first. All triangles run counter-clockwise seen
        // from outside.
        const int j = (i + 1) % segments;
        const int a0 = base + 2 + 2 * i, b0 = a0 + 1, a1 = base + 2 + 2 * j, b1 = a1 + 1;
        m.Triangles.push_back({a0, a1, b1});
        m.Triangles.push_back({a0, b1, b0});
        m.Triangles.push_back({base, a1, a0});
        m.Triangles.push_back({base + 1, b0, b1});
    }
}

// A box from corner lo to corner hi.
void AddBox(SceneMesh& m, QVector3D lo, QVector3D hi)
{
    const int base = int(m.Vertices.size());
    // The bits of i choose the corner: 5 = 1 + 4 takes the high x, the low y and the high z.
    for (int i = 0; i < 8; ++i)
        m.Vertices.emplace_back(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
    // Each row walks round one face, counter-clockwise from outside, so it can be split along its
    // first diagonal.
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : kFaces) {
        m.Triangles.push_back({base + f[0], base + f[1], base + f[2]});
        m.Triangles.push_back({base + f[0], base + f[2], base + f[3]});
    }
}

// One lattice of a sandwich anchor in the plane z = zOffset: two chords
// along y and the diagonals between them, `height` along +x.
void AddLattice(SceneMesh& m, float height, float length, float zOffset, float radius)
{
    const float half = length / 2;
    AddBar(m, {0, -half, zOffset}, {0, half, zOffset}, radius);
    AddBar(m, {height, -half, zOffset}, {height, half, zOffset}, radius);
    const int bays = 4;
    // Each diagonal climbs from one chord to the other: with a length of 400 the first runs from y
    // = -200 to -100.
    for (int i = 0; i < bays; ++i) {
        const float y0 = -half + length * float(i) / bays;
        const float y1 = -half + length * float(i + 1) / bays;
        AddBar(m, {0, y0, zOffset}, {height, y1, zOffset}, radius);
    }
}

}  // namespace

SceneMesh BuildModelMesh(std::string_view group, const std::string& modelName)
{
    SceneMesh m;
    m.Name = modelName;
    // Must be tested before the general "ZR" case: for a name ending in "K50280" that case would
    // read "028", a length of 28 instead of 280.
    if (group == "ZR" && modelName.find("K50") == 4) {
        const float length = float(DigitsAt(modelName, 7, 4));
        AddBar(m, {0, 0, 0}, {0, -(length > 0 ? length : 200.0f), 0}, 5.0f);
    } else if (group == "EQ" || group == "ZT" || group == "ZR") {
        const float length = float(DigitsAt(modelName, 6, 3));
        const float l = length > 0 ? length : 200.0f;
        AddBar(m, {0, 0, 0}, {0, -l, 0}, 2.5f);
        // The bent end that holds the pin in the facing layer.
        AddBar(m, {0, 0, 0}, {25, 0, 0}, 2.5f);
    } else if (group == "WY") {
        AddBox(m, {-40, 0, -1}, {40, 200, 1});
    } else if (group == "BQ") {
        AddBar(m, {0, 0, 0}, {0, 200, 0}, 50.0f, 16);
    } else if (group == "KRT1" || group == "KRT2") {
        const float h = float(DigitsAt(modelName, 9, 3));
        const float height = h > 0 ? h : 200.0f;
        if (group == "KRT1") {
            AddLattice(m, height, 400, 0, 4);
        } else {
            AddLattice(m, height, 400, -20, 4);
            AddLattice(m, height, 400, 20, 4);
        }
    }
    return m;
}
