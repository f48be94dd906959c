#include "model/design_state.h"
#include "view3d/anchor_models.h"
#include "view3d/panel_scene.h"
#include "view3d/scene_triangles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int Count(const PanelScene& s, SceneSurface::Kind kind, SceneLayer layer)
{
    int n = 0;
    for (const SceneSurface& f : s.Surfaces)
        n += f.Type == kind && f.Layer == layer;
    return n;
}

std::vector<SceneModelInstance> Pins(const PanelScene& s)
{
    std::vector<SceneModelInstance> pins;
    for (const SceneModelInstance& m : s.Models) {
        if (m.Kind != SceneModelInstance::Role::Anchor)
            pins.push_back(m);
    }
    return pins;
}

std::vector<ImportContourPoint> Rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, 0}, {x0, y1, 0, 0}, {x1, y1, 0, 0}, {x1, y0, 0, 0}};
}

struct Fixture {
    std::unique_ptr<DesignState> s = std::make_unique<DesignState>();
    DesignTables tables;
    Fixture()
    {
        s->View.View3DToggles[0] = 1;
        s->View.View3DShowBearingLayer = 1;
        s->Input.VsThickness = 8;
        s->Input.InsulationThickness = 10;
        s->Input.TsThickness = 14;
    }
};

// A hand-entered panel 300 x 200 with one rectangular opening cut by the
// bottom edge: its six clipped points run 1 (0 on the edge) up, across and
// down to 5 on the edge and 6 back on point 1.
void HandEnteredPanelWithEdgeOpening(DesignState& s)
{
    OutlinePolygon& vs = s.Derived.LayerOutlines.Vs;
    const float xs[] = {0, 0, 300, 300, 0};
    const float ys[] = {0, 200, 200, 0, 0};
    vs.Count = 5;
    for (int i = 1; i <= 5; ++i) {
        vs.X[size_t(i)] = xs[i - 1];
        vs.Y[size_t(i)] = ys[i - 1];
    }
    s.Derived.LayerOutlines.Ts = vs;
    s.Input.RectOpeningCount = 1;
    RectOpeningCut& cut = s.Derived.RectOpeningCuts[1];
    cut.InVs = 1;
    cut.InTs = 0;
    const float ox[] = {0, 100, 100, 100, 200, 200, 100};
    const float oy[] = {0, 0, 120, 120, 120, 0, 0};
    for (int j = 1; j <= 6; ++j) {
        cut.VsOutline.X[size_t(j)] = ox[j];
        cut.VsOutline.Y[size_t(j)] = oy[j];
    }
    // Segment 5 (200,0) -> (100,0) lies on the bottom edge of the layer.
    cut.VsOutline.Flags[5] = kOnLayerEdge;
    s.View.CadImportState[0] = 0;
}

TEST(PanelScene, OpeningAtTheEdgeGetsAHoleAndWallsOnlyInsideTheLayer)
{
    Fixture f;
    HandEnteredPanelWithEdgeOpening(*f.s);
    const PanelScene scene = BuildPanelScene(*f.s, f.tables, false);
    // Facing walls: 5 outline edges (the last a closing edge of length 0) and
    // the opening's walls from points 1, 2, 4 and 6: point 3 repeats the
    // start of the wall before it, edge 5 lies on the outline.
    EXPECT_EQ(Count(scene, SceneSurface::Kind::Wall, SceneLayer::Facing), 5 + 4);
    EXPECT_EQ(Count(scene, SceneSurface::Kind::Wall, SceneLayer::Bearing), 5);
    ASSERT_EQ(Count(scene, SceneSurface::Kind::Face, SceneLayer::Facing), 2);
    for (const SceneSurface& s : scene.Surfaces) {
        if (s.Type == SceneSurface::Kind::Face) {
            EXPECT_EQ(s.Contours.size(), s.Layer == SceneLayer::Facing ? 2u : 1u);
        }
    }
}

TEST(PanelScene, DepthsOfTheLayersOfTheHandEnteredPanel)
{
    Fixture f;
    HandEnteredPanelWithEdgeOpening(*f.s);
    const PanelScene scene = BuildPanelScene(*f.s, f.tables, false);
    // Pass 0 faces at the lower sides, pass 1 at the upper: facing 0 and 8,
    // load-bearing 8 + 10 = 18 and 18 + 14 = 32.
    std::vector<std::pair<SceneLayer, float>> faces;
    for (const SceneSurface& s : scene.Surfaces) {
        if (s.Type == SceneSurface::Kind::Face)
            faces.emplace_back(s.Layer, s.Contours[0][0].z());
    }
    const std::vector<std::pair<SceneLayer, float>> want{
        {SceneLayer::Facing, 0}, {SceneLayer::Bearing, 18}, {SceneLayer::Facing, 8}, {SceneLayer::Bearing, 32}};
    EXPECT_EQ(faces, want);
}

TEST(PanelScene, ImportedPartsAndBearingOpeningsLieAtTheirOwnDepths)
{
    Fixture f;
    DesignState& s = *f.s;
    s.View.CadImportState[0] = 1;
    ImportModel& m = s.Derived.Import;
    SetImportPartCount(m, 3);
    const float bottoms[] = {0, 2, 4}, thicknesses[] = {6, 8, 10};
    for (int l = 0; l < 3; ++l) {
        m.Parts[size_t(l)].Contour = Rect(100.0f * l, 0, 100.0f * l + 90, 100);
        m.Parts[size_t(l)].Bottom = bottoms[l];
        m.Parts[size_t(l)].Thickness = thicknesses[l];
    }
    m.Bearing.ContourCount = 1;
    m.Bearing.Bottom = 20;
    m.Bearing.Contour = Rect(0, 0, 290, 100);
    ImportOpening hole;
    hole.Bottom = 22;
    hole.Thickness = 5;
    hole.Points = Rect(10, 10, 30, 30);
    m.Bearing.Openings.push_back(hole);
    s.View.View3DToggles[0] = 1;
    const PanelScene scene = BuildPanelScene(s, f.tables, false);
    EXPECT_EQ(Count(scene, SceneSurface::Kind::Wall, SceneLayer::Facing), 12);
    EXPECT_EQ(Count(scene, SceneSurface::Kind::Wall, SceneLayer::Bearing), 8);
    // The walls of part l run from its bottom to its bottom + its thickness.
    int wall = 0;
    for (const SceneSurface& w : scene.Surfaces) {
        if (w.Type != SceneSurface::Kind::Wall || w.Layer != SceneLayer::Facing)
            continue;
        const int l = wall++ / 4;
        EXPECT_EQ(w.Contours[0][0].z(), bottoms[l]);
        EXPECT_EQ(w.Contours[0][2].z(), bottoms[l] + thicknesses[l]);
    }
    // The bearing face in pass 1 lies at 20 + 14, its hole at 22 + 5.
    const SceneSurface& top = scene.Surfaces.back();
    ASSERT_EQ(top.Contours.size(), 2u);
    EXPECT_EQ(top.Contours[0][0].z(), 34);
    EXPECT_EQ(top.Contours[1][0].z(), 27);
}

TEST(PanelScene, BothLayersOffLeaveOnlyTheModels)
{
    Fixture f;
    HandEnteredPanelWithEdgeOpening(*f.s);
    f.s->View.View3DToggles[0] = 0;
    f.s->View.View3DShowBearingLayer = 0;
    f.s->Results.ArticleNumbers[0] = QStringLiteral("VREQ40160");
    f.s->Input.PinGridSize = {1, 1};
    f.s->Results.Pins.State[1][1] = kOnePin;
    const PanelScene scene = BuildPanelScene(*f.s, f.tables, true);
    EXPECT_TRUE(scene.Surfaces.empty());
    const auto pins = Pins(scene);
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins[0].ModelName, "VREQ50160");
    EXPECT_EQ(pins[0].Group, "EQ");
}

// Faces and walls bring their outlines as edges, in scene units about the
// centre and in the dark shade of their layer: a 600 x 300 cm face with a
// 200 x 100 cm window has 4 + 4 edges, a wall 4.
TEST(SceneTriangles, FacesAndWallsCarryTheirOutlinesAsEdges)
{
    PanelScene scene;
    scene.CentreXCm = 300;
    scene.CentreYCm = 150;
    scene.FacingColour = QColor(200, 0, 0);
    scene.BearingColour = QColor(0, 0, 200);
    SceneSurface face;
    face.Contours = {{{0, 0, 0}, {600, 0, 0}, {600, 300, 0}, {0, 300, 0}},
                     {{200, 100, 0}, {400, 100, 0}, {400, 200, 0}, {200, 200, 0}}};
    scene.Surfaces.push_back(face);
    SceneSurface wall;
    wall.Type = SceneSurface::Kind::Wall;
    wall.Layer = SceneLayer::Bearing;
    wall.Contours = {{{0, 0, 18}, {600, 0, 18}, {600, 0, 32}, {0, 0, 32}}};
    scene.Surfaces.push_back(wall);
    const SceneTriangles t = TriangulateScene(scene);
    ASSERT_EQ(t.Edges.size(), 2u * (8 + 4));
    // (0, 0) and (600, 0) cm about the centre (300, 150), 150 cm a unit.
    EXPECT_EQ(t.Edges[0], QVector3D(-2, -1, 0));
    EXPECT_EQ(t.Edges[1], QVector3D(2, -1, 0));
    // The window's first edge: (200, 100) to (400, 100).
    EXPECT_EQ(t.Edges[8], QVector3D(-2.0f / 3, -1.0f / 3, 0));
    EXPECT_EQ(t.Edges[9], QVector3D(2.0f / 3, -1.0f / 3, 0));
    // The wall's closing edge runs from its fourth point back to its first.
    EXPECT_EQ(t.Edges[22], QVector3D(-2, -1, 32.0f / 150));
    EXPECT_EQ(t.Edges[23], QVector3D(-2, -1, 18.0f / 150));
    ASSERT_EQ(t.EdgeBatches.size(), 2u);
    EXPECT_EQ(t.EdgeBatches[0].Count, 16);
    EXPECT_EQ(t.EdgeBatches[1].First, 16);
    EXPECT_EQ(t.EdgeBatches[1].Count, 8);
    // A darker shade of the layer, opaque even over a see-through layer.
    EXPECT_EQ(t.EdgeBatches[0].Colour, QColor(80, 0, 0));
    EXPECT_EQ(t.EdgeBatches[1].Colour, QColor(0, 0, 80));
}

TEST(AnchorModels, PinDepthAndPairs)
{
    struct Case {
        PinTypeCode type;
        float embedmentMm;
        float depth;
    };
    // Facing layer 8: 8 - 3 = 5; 8 - 8 = 0 raised to 1 for connector pins;
    // clip-on pins at least the concrete cover 3.5.
    const Case cases[] = {
        {PinTypeCode::ConnectorPin, 30, 5}, {PinTypeCode::ConnectorPin, 80, 1}, {PinTypeCode::ClipOnPin, 60, 3.5f}};
    for (const Case& c : cases) {
        Fixture f;
        HandEnteredPanelWithEdgeOpening(*f.s);
        DesignState& s = *f.s;
        s.Input.PinType = c.type;
        s.Input.ConcreteCover = 3.5f;
        s.Results.PinEmbedment[0] = c.embedmentMm;
        s.Results.ArticleNumbers[0] = QStringLiteral("VRZR40200");
        s.View.PinDrawSize = 10;
        s.Input.PinGridSize = {1, 2};
        s.Results.Pins.State[1][1] = kTwoPins;
        s.Results.Pins.X[1][1] = 100;
        s.Results.Pins.State[1][2] = kOnePin;
        s.Results.Pins.X[1][2] = 150;
        const auto pins = Pins(BuildPanelScene(s, f.tables, true));
        ASSERT_EQ(pins.size(), 3u);
        EXPECT_FLOAT_EQ(pins[0].Position.x(), 97.5f);
        EXPECT_FLOAT_EQ(pins[1].Position.x(), 102.5f);
        EXPECT_FLOAT_EQ(pins[2].Position.x(), 150);
        for (const SceneModelInstance& m : pins) {
            EXPECT_FLOAT_EQ(m.Position.z(), c.depth);
            // The load-bearing layer lies beyond: pitch -90, turned by -45.
            EXPECT_EQ(m.Pitch, -90);
            EXPECT_EQ(m.Turn, -45);
        }
    }
}

TEST(AnchorModels, SandwichAnchorOfTwoLatticesWithItsBars)
{
    Fixture f;
    HandEnteredPanelWithEdgeOpening(*f.s);
    DesignState& s = *f.s;
    s.Input.AnchorSystem = AnchorSystemCode::Krt;
    s.Results.KrtType = 2;
    s.Results.KrtTexts.BearingArticle = QStringLiteral("VRKRT2100200");
    s.Results.KrtHeights.Computed[2] = 20;  // depth 8 - (20 - 10) / 2 = 3
    s.Results.FlatAnchor1XY = {100, 50};
    s.Derived.KrtTypes.Sds[2] = 8;
    s.Derived.KrtTypes.Slg[2] = 60;
    s.Derived.KrtTypes.Rds[2] = 6;
    s.Derived.KrtTypes.Rlg[2] = 40;
    const PanelScene scene = BuildPanelScene(s, f.tables, true);
    ASSERT_FALSE(scene.Models.empty());
    const SceneModelInstance& a = scene.Models[0];
    EXPECT_EQ(a.ModelName, "VRKRT2080200");
    EXPECT_EQ(a.Group, "KRT2");
    EXPECT_EQ(a.Pitch, 0);
    EXPECT_EQ(a.Roll, 0);
    EXPECT_EQ(a.Turn, -90);
    EXPECT_FLOAT_EQ(a.Position.z(), 3);
    // Height 20: S bars at x -/+ 2 with z = 3 + 18.5, R bars at x -/+ 6 with z = 3 + 1.
    ASSERT_GE(scene.Cylinders.size(), 4u);
    const float want[4][3] = {{98, 21.5f, 4}, {102, 21.5f, 4}, {94, 4, 3}, {106, 4, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(scene.Cylinders[size_t(i)].Position.x(), want[i][0]);
        EXPECT_FLOAT_EQ(scene.Cylinders[size_t(i)].Position.z(), want[i][1]);
        EXPECT_FLOAT_EQ(scene.Cylinders[size_t(i)].RadiusMm, want[i][2]);
    }
    EXPECT_FLOAT_EQ(scene.Cylinders[0].HeightMm, 600);
}

}  // namespace
