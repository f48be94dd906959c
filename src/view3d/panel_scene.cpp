#include "view3d/panel_scene.h"

#include "model/design_state.h"

PanelScene BuildPanelScene(const DesignState& state, bool withModels)
{
    (void)state;
    (void)withModels;
    return {};
}

QMatrix4x4 ModelMatrix(const QVector3D& positionCm, float pitch, float roll, float turn)
{
    QMatrix4x4 m;
    m.translate(positionCm);
    m.rotate(turn, 0, 1, 0);
    m.rotate(pitch, 1, 0, 0);
    m.rotate(roll, 0, 0, 1);
    m.scale(kModelMmToCm);
    return m;
}

QString DumpPanelScene(const PanelScene& scene)
{
    (void)scene;
    return {};
}
