#pragma once

#include "view3d/panel_scene.h"

#include <QColor>
#include <QVector3D>

#include <vector>

// The scene as the renderer draws it: triangles in scene units (cm / 150),
// centred on the scene's centre, in batches of one colour. Faces are
// filled by the even-odd rule, walls are two triangles, models and bars
// are their meshes placed by their model matrices.
struct SceneBatch {
    QColor Colour;       // alpha = opacity
    int First = 0;       // first vertex
    int Count = 0;       // number of vertices (3 per triangle)
    bool Layer = false;  // a concrete layer (see-through), not a model
};

struct SceneTriangles {
    std::vector<QVector3D> Positions;
    std::vector<QVector3D> Normals;   // one per vertex, the triangle's normal
    std::vector<SceneBatch> Batches;  // models first, then the layers in drawing order
    // The outlines of the layers' faces and walls as line segments (two
    // points each): drawn over the faces, they show where one face meets
    // the next however the faces are lit.
    std::vector<QVector3D> Edges;
    std::vector<SceneBatch> EdgeBatches;  // runs of Edges of one colour (EdgeColour of their layer)
    QVector3D Min;                        // bounds of all positions
    QVector3D Max;
};

// The colour of the pins, anchors and bars.
QColor ModelColour();

// The colour the layers' edges are drawn in over a layer of `colour`: a
// darker shade of it, so that the edges read on the light and on the dark
// backgrounds alike.
QColor EdgeColour(const QColor& layerColour);

SceneTriangles TriangulateScene(const PanelScene& scene);

// A closed cylinder along its y axis, centred on the origin, in mm: the
// bar of a sandwich anchor before its model matrix.
SceneMesh CylinderMesh(float radiusMm, float heightMm, int sides = 16);
