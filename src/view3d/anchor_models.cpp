/*
 * Turns the pins and anchors of a design into model instances, shared meshes and bar cylinders of
 * a PanelScene. The builder first fixes the plan offset and the side on which the load-bearing
 * layer lies, because every depth and tilt that follows depends on them. Pins are added before
 * anchors, and both go through Add, which finds or builds the mesh and stores its index. Positions
 * are in cm, while meshes and cylinder sizes are in mm.
 */
#include "view3d/anchor_models.h"

#include "design/pin_length.h"
#include "design/placement_list.h"
#include "model/design_state.h"
#include "view3d/model_meshes.h"

#include <algorithm>
#include <cmath>

// Keeps characters 0 to 3, puts "50" in place of characters 4 and 5, and keeps the three length
// digits at 6 to 8. An article ending in "40160" after its first four characters so becomes one
// ending in "50160".
QString PinModelName(const QString& pinArticle)
{
    return pinArticle.left(4) + QStringLiteral("50") + pinArticle.mid(6, 3);
}

namespace {

// Collects the models for one scene. It holds references to the state and the scene, so both must
// outlive it, and it appends to what the scene already contains.
class ModelBuilder {
public:
    ModelBuilder(const DesignState& s, PanelScene& scene) : s_(s), scene_(scene)
    {
        const ImportModel& m = s.Derived.Import;
        const auto& t = s.View.SketchTransform;
        // A hand-entered panel takes its plan offset from the sketch transform and has its lower
        // side at depth 0; an imported one uses the smallest X and Y of the current part and that
        // part's own bottom.
        if (s.View.CadImportState[0] == 0) {
            x0_ = t[5];
            y0_ = t[7];
            partBottom_ = 0;
            partThickness_ = s.Input.VsThickness;
            const float bearingBottom = s.Input.VsThickness + s.Input.InsulationThickness;
            beyond_ = bearingBottom > 0;
            below_ = bearingBottom < 0;
        } else {
            const int c = std::clamp(s.View.CadImportState[1], 0, int(m.Parts.size()) - 1);
            const ImportPart& part = m.Parts[size_t(c)];
            x0_ = part.MinX;
            y0_ = part.MinY;
            partBottom_ = part.Bottom;
            partThickness_ = part.Thickness;
            // Equal depths leave both flags false; the tilts then follow the branch for a layer
            // that is not beyond.
            beyond_ = m.Bearing.Bottom > part.Bottom;
            below_ = m.Bearing.Bottom < part.Bottom;
        }
    }

    void Pins()
    {
        const QString article = s_.Results.ArticleNumbers[0];
        const std::string name = PinModelName(article).toStdString();
        const std::string group = article.mid(2, 2).toStdString();
        const float z = PinDepth() + partBottom_;
        std::vector<QVector2D> grid;
        const PinGrid& g = s_.Results.Pins;
        // A double pin is drawn as two pins, a quarter of PinDrawSize to each side of the grid
        // point, so they stand half of PinDrawSize apart.
        const float gap = s_.View.PinDrawSize / 4;
        // Rows and columns count from 1, and the limits keep a larger entered grid inside the
        // arrays.
        for (int r = 1; r <= std::min(s_.Input.PinGridSize[0], kMaxPinRows); ++r) {
            for (int c = 1; c <= std::min(s_.Input.PinGridSize[1], kMaxPinColumns); ++c) {
                const int state = g.State[size_t(r)][size_t(c)];
                const float x = g.X[size_t(r)][size_t(c)], y = g.Y[size_t(r)][size_t(c)];
                if (state <= 0)
                    continue;
                if (state == kTwoPins) {
                    grid.emplace_back(x - gap, y);
                    grid.emplace_back(x + gap, y);
                } else {
                    grid.emplace_back(x, y);
                }
            }
        }
        std::vector<QVector2D> single;
        const SinglePins& sp = s_.Results.Singles;
        for (int k = 1; k <= std::min(sp.SinglePinCount, kMaxSinglePins); ++k) {
            if (sp.State[size_t(k)] > 0)
                single.emplace_back(sp.X[size_t(k)], sp.Y[size_t(k)]);
        }
        for (int i = 1; i <= std::min(s_.Results.ExtraPinCount, 20); ++i)
            single.emplace_back(s_.Results.ExtraPinX[size_t(i)], s_.Results.ExtraPinY[size_t(i)]);
        // The pin mesh runs along -y. A pitch of -90 about x turns that to +z, towards a layer at
        // greater depth; +90 turns it to -z. The turn of -45 swings the bent end without moving
        // the shaft.
        const float pitch = beyond_ ? -90.0f : 90.0f;
        for (const auto* list : {&grid, &single}) {
            const auto role = list == &grid ? SceneModelInstance::Role::GridPin : SceneModelInstance::Role::SinglePin;
            for (const QVector2D& p : *list)
                Add(role, name, group, p.x(), p.y(), z, pitch, 0, -45);
        }
    }

    void Anchors(const DesignTables& tables)
    {
        const float s = beyond_ ? 1.0f : -1.0f;
        for (const AnchorPlacement& e : BuildPlacementList(s_, tables)) {
            const QString& n = e.Name;
            QString g = n.mid(2, 2);
            QString model;
            // The sandwich anchors need four characters to tell KRT1 from KRT2; the other groups
            // are told apart by two.
            if (g == QStringLiteral("KR")) {
                g = n.mid(2, 4);
                model = n.left(6) + QStringLiteral("08") + n.mid(8, 4);
            } else if (g == QStringLiteral("ZR")) {
                // The terms are summed in cm and turned into mm. A sum of 28 cm gives 280, and if
                // rounding keeps it, the name ends in "K50280", from which BuildModelMesh reads
                // the length after "K50".
                const float length = (float(s_.Results.DlxSlotSpacingStep[4]) + s_.Input.InsulationThickness +
                                      s_.Results.DlxEmbedment[0] + s_.Results.DlxEmbedment[1]) *
                                     10.0f;
                const float rounded = RoundPinLength(PinTypeCode::ConnectorPin, length);
                model = n.left(4) + QStringLiteral("K50") + QString::number(std::lround(rounded));
            } else {
                model =
                    n.left(4) + (g == QStringLiteral("WY") ? QStringLiteral("20") : QStringLiteral("15")) + n.mid(6, 6);
            }
            const float a = e.Angle;
            float pitch = 0, roll = 0, turn = 0;
            bool shown = true;
            // The WY and BQ meshes rise along +y and the ZR bar runs along -y, so their pitch
            // signs are opposite for the same side. The KRT lattice has its height along +x: the
            // turn of -90 brings it to +z, the roll sets its direction in plan, and a pitch of 180
            // flips it to the other side.
            if (g == QStringLiteral("WY")) {
                pitch = beyond_ ? 90 : -90;
                turn = a + 90;
            } else if (g == QStringLiteral("BQ")) {
                pitch = beyond_ ? 90 : -90;
                turn = 45;
            } else if (g == QStringLiteral("ZR")) {
                pitch = beyond_ ? -90 : 90;
                turn = a;
            } else if (g == QStringLiteral("KRT1") || g == QStringLiteral("KRT2")) {
                pitch = beyond_ ? 0 : 180;
                roll = a;
                turn = -90;
            } else {
                // An unknown group is passed on as an empty string. The instance is still added,
                // with mesh index -1.
                shown = false;
            }
            Add(SceneModelInstance::Role::Anchor, model.toStdString(), shown ? g.toStdString() : std::string(), e.X,
                e.Y, e.Z, pitch, roll, turn);
            // Characters 9 to 11 give the height in mm, so "160" becomes 16 cm for Bars.
            if (g == QStringLiteral("KRT1") || g == QStringLiteral("KRT2"))
                Bars(g == QStringLiteral("KRT2"), e, n.mid(9, 3).toFloat() * 0.1f, s);
        }
    }

private:
    const DesignState& s_;
    PanelScene& scene_;
    float x0_ = 0, y0_ = 0;
    float partBottom_ = 0, partThickness_ = 0;
    bool beyond_ = false;  // the load-bearing layer lies beyond the part (greater depth)
    bool below_ = false;   // it lies on the other side

    // Depth of the pins from the lower side of the current facing part (cm).
    float PinDepth() const
    {
        // The embedment is converted from mm to cm. With a 7 cm layer and 55 mm the depth is 1.5
        // cm, which a concrete cover of 2 raises to 2. If the load-bearing layer lies below, the
        // depth is measured from the other face: 7 - 2 = 5.
        float d = s_.Input.VsThickness - 0.1f * s_.Results.PinEmbedment[0];
        const float least = s_.Input.PinType == PinTypeCode::ConnectorPin ? 1.0f : s_.Input.ConcreteCover;
        d = std::max(d, least);
        return below_ ? partThickness_ - d : d;
    }

    int MeshFor(const std::string& group, const std::string& name)
    {
        if (group.empty())
            return -1;
        // Meshes are shared by name, so a hundred equal pins need one mesh. An index is kept
        // because it stays valid when the vector grows.
        for (size_t i = 0; i < scene_.Meshes.size(); ++i) {
            if (scene_.Meshes[i].Name == name)
                return int(i);
        }
        scene_.Meshes.push_back(BuildModelMesh(group, name));
        return int(scene_.Meshes.size()) - 1;
    }

    void Add(SceneModelInstance::Role role, const std::string& name, const std::string& group, float x, float y,
             float z, float pitch, float roll, float turn)
    {
        SceneModelInstance m;
        m.Kind = role;
        m.ModelName = name;
        m.Group = group;
        m.Mesh = MeshFor(group, name);
        m.Position = QVector3D(x0_ + x, y0_ + y, z);
        m.Pitch = pitch;
        m.Roll = roll;
        m.Turn = turn;
        scene_.Models.push_back(m);
    }

    // The S bars (shear) and R bars of a sandwich anchor of height h (cm).
    void Bars(bool two, const AnchorPlacement& e, float h, float s)
    {
        const int t = std::clamp(s_.Results.KrtType, 0, 4);
        const KrtTypeValues& v = s_.Derived.KrtTypes;
        // The offset o runs along x at angle 0 and along y at any other angle. The position stays
        // in cm, while radius and height are stored in mm.
        const auto bar = [&](float diameter, float length, float o, float z) {
            SceneCylinder c;
            const float x = e.Angle == 0 ? e.X + o : e.X;
            const float y = e.Angle == 0 ? e.Y : e.Y + o;
            c.Position = QVector3D(x0_ + x, y0_ + y, z);
            c.RadiusMm = diameter / 2;
            c.HeightMm = length * 10;
            c.Roll = e.Angle;
            scene_.Cylinders.push_back(c);
        };
        const float sd = float(v.Sds[size_t(t)]), sl = v.Slg[size_t(t)];
        const float rd = float(v.Rds[size_t(t)]), rl = v.Rlg[size_t(t)];
        // With h = 20 and s = 1, a KRT2 gets two bars at Z + 18.5, 2 cm to each side, and two at Z
        // + 1, 6 cm to each side. A KRT1 gets one at Z + 19 and one at Z + 1.
        if (two) {
            bar(sd, sl, -2, e.Z + s * (h - 1.5f));
            bar(sd, sl, 2, e.Z + s * (h - 1.5f));
            bar(rd, rl, -6, e.Z + s);
            bar(rd, rl, 6, e.Z + s);
        } else {
            bar(sd, sl, 0, e.Z + s * (h - 1));
            bar(rd, rl, 0, e.Z + s);
        }
    }
};

}  // namespace

void AddAnchorModels(const DesignState& state, const DesignTables& tables, PanelScene& scene)
{
    ModelBuilder b(state, scene);
    b.Pins();
    b.Anchors(tables);
}
