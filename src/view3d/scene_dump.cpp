/*
 * Writes a scene out as plain text that can be compared line by line: the layer colours first,
 * then surfaces, models and cylinders, each in the order of its list. Points pass through one
 * lambda that shifts them to the scene's centre, and numbers pass through Num.
 */
#include "view3d/panel_scene.h"

#include <QTextStream>

namespace {

// A small negative such as -0.004 rounds to "-0.00"; dropping the sign keeps noise around zero
// from showing as a difference between two dumps.
QString Num(float v)
{
    QString t = QString::number(double(v), 'f', 2);
    return t == QStringLiteral("-0.00") ? QStringLiteral("0.00") : t;
}

const char* LayerName(SceneLayer l)
{
    return l == SceneLayer::Facing ? "facing" : "bearing";
}

}  // namespace

QString DumpPanelScene(const PanelScene& scene)
{
    // Coordinates relative to the centre the scene is shown about, so the
    // dump does not depend on where the input sketch lies on the screen.
    const QVector3D centre(scene.CentreXCm, scene.CentreYCm, 0);
    // Only x and y shift: the centre's z is 0, so depths come out as stored.
    const auto point = [&](const QVector3D& p) {
        const QVector3D q = p - centre;
        return Num(q.x()) + QLatin1Char(' ') + Num(q.y()) + QLatin1Char(' ') + Num(q.z());
    };
    QString out;
    QTextStream s(&out);
    // HexArgb includes the alpha, so a change of opacity alone shows in the dump.
    s << "colours facing " << scene.FacingColour.name(QColor::HexArgb) << " bearing "
      << scene.BearingColour.name(QColor::HexArgb) << '\n';
    for (const SceneSurface& f : scene.Surfaces) {
        s << (f.Type == SceneSurface::Kind::Face ? "face " : "wall ") << LayerName(f.Layer);
        for (const auto& contour : f.Contours) {
            s << " |";
            for (const QVector3D& p : contour)
                s << ' ' << point(p) << ';';
        }
        s << '\n';
    }
    // Instances whose Mesh is -1 get a line too, although nothing is drawn for them.
    for (const SceneModelInstance& m : scene.Models) {
        const char* role = m.Kind == SceneModelInstance::Role::GridPin     ? "grid-pin"
                           : m.Kind == SceneModelInstance::Role::SinglePin ? "single-pin"
                                                                           : "anchor";
        s << "model " << role << ' ' << QString::fromStdString(m.ModelName) << " group "
          << (m.Group.empty() ? QStringLiteral("-") : QString::fromStdString(m.Group)) << " at " << point(m.Position)
          << " pitch " << Num(m.Pitch) << " roll " << Num(m.Roll) << " turn " << Num(m.Turn) << '\n';
    }
    for (const SceneCylinder& c : scene.Cylinders) {
        s << "cylinder at " << point(c.Position) << " radius " << Num(c.RadiusMm) << " height " << Num(c.HeightMm)
          << " pitch " << Num(c.Pitch) << " roll " << Num(c.Roll) << " turn " << Num(c.Turn) << '\n';
    }
    return out;
}
