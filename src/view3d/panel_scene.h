#pragma once

#include <QColor>
#include <QMatrix4x4>
#include <QString>
#include <QVector3D>

#include <array>
#include <string>
#include <vector>

struct DesignState;
struct DesignTables;

// The 3D scene of the current position as a plain description, built
// without a window: the facing and load-bearing layers as flat faces (an
// outline with holes) and side walls, the strengthenings as further
// prisms, and, in the result view, the pin and anchor models with the bars
// of the sandwich anchors. A renderer draws the objects in the order given
// (the order matters for blending see-through layers).
//
// Units: every point is in cm, x along the panel length, y up, z the depth
// through the layers. The renderer places the scene at (-CentreCm, 0) and
// divides by CmPerSceneUnit; model meshes are in mm (ModelScaleToCm = 0.1).

inline constexpr float kCmPerSceneUnit = 150.0f;
inline constexpr float kModelMmToCm = 0.1f;

enum class SceneLayer { Facing, Bearing };

// One side of a surface drawn on both sides: a face (contour 0 the outline,
// each further contour a hole) or a wall (one contour of four nodes, a
// quadrilateral between two depths).
struct SceneSurface {
    enum class Kind { Face, Wall };
    Kind Type = Kind::Face;
    SceneLayer Layer = SceneLayer::Facing;
    std::vector<std::vector<QVector3D>> Contours;
};

// A simple triangle mesh of a pin or an anchor, in mm, built in code.
struct SceneMesh {
    std::string Name;
    std::vector<QVector3D> Vertices;
    std::vector<std::array<int, 3>> Triangles;  // counter-clockwise seen from outside
};

// A pin or anchor model placed in the scene. Orientation in degrees: pitch
// about the model's x axis, roll about its z axis, turn about its y axis,
// applied in this order, each about the axes the former left (ModelMatrix).
// The meshes lie so: pins and pin anchors run along -y from their point,
// flat and sleeve anchors along +y, sandwich anchors rise along +x.
struct SceneModelInstance {
    enum class Role { GridPin, SinglePin, Anchor };
    Role Kind = Role::Anchor;
    std::string ModelName;  // the article-style name of the model shown
    std::string Group;      // "EQ", "ZT", "ZR" (pins); "WY", "BQ", "ZR", "KRT1", "KRT2" (anchors)
    int Mesh = -1;          // index into PanelScene::Meshes; -1 = nothing is shown
    QVector3D Position;     // cm
    float Pitch = 0;
    float Roll = 0;
    float Turn = 0;
};

// A bar of a sandwich anchor: a closed cylinder along its own axis,
// oriented like a model (roll = the anchor angle).
struct SceneCylinder {
    QVector3D Position;  // cm, the centre of the cylinder
    float RadiusMm = 0;
    float HeightMm = 0;
    float Pitch = 0;
    float Roll = 0;
    float Turn = 0;
};

struct PanelScene {
    float CentreXCm = 0;  // the scene is shown centred on this point
    float CentreYCm = 0;
    QColor FacingColour;  // layer colours; alpha = the opacity of the layers
    QColor BearingColour;
    std::vector<SceneSurface> Surfaces;  // in drawing order
    std::vector<SceneMesh> Meshes;
    std::vector<SceneModelInstance> Models;
    std::vector<SceneCylinder> Cylinders;
};

// Builds the scene from the design state: the layers shown by View3DToggles
// [0] and View3DShowBearingLayer, and, with withModels (the result view is
// shown), the pins and anchors of the design.
PanelScene BuildPanelScene(const DesignState& state, const DesignTables& tables, bool withModels);

// Model matrix of an instance or cylinder (a cylinder's axis is its y
// axis, centred on the position): translation to the position (cm) and
// the rotation by pitch, roll and turn; mesh units are mm, so it also
// scales by kModelMmToCm.
QMatrix4x4 ModelMatrix(const QVector3D& positionCm, float pitch, float roll, float turn);

// A text dump of the scene: one line per face, wall, model instance and
// cylinder, in drawing order, numbers in cm with two decimals.
QString DumpPanelScene(const PanelScene& scene);
