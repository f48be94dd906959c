/*
 * Maps text names to pointers into one DesignState and reads or writes the fields through them.
 * The constructor registers the names once; Set and Get then look a name up and let the variant
 * choose the code for int, float or double. The table copies no values, so it sees later changes
 * of the state at once, and the state must outlive it and stay at its address.
 */
#include "storage/field_table.h"

#include "frame/design_state.h"
#include "frame/number_format.h"
#include "storage/ini_file.h"

#include <cmath>

// The member's spelling becomes its public name, so renaming a member also changes the name that
// files and tools have to use. Both macros expect the state to be called s.
#define VRK_FIELD(name) Add(QStringLiteral(#name), &s.name)
// Names the elements from 0 up, as in EdgeSlopes[0], EdgeSlopes[1], for the whole length of the
// array.
#define VRK_ARRAY(name) AddArray(QStringLiteral(#name), s.name)

FieldTable::FieldTable(DesignState& s)
{
    // Panel geometry and layers
    VRK_FIELD(TsThickness);
    VRK_FIELD(InsulationThickness);
    VRK_FIELD(VsThickness);
    VRK_FIELD(HeightLeft);
    VRK_FIELD(HeightRight);
    VRK_FIELD(PanelLength);
    VRK_FIELD(RidgeHeight);
    VRK_FIELD(RidgeX);
    VRK_FIELD(RidgeInTs);
    VRK_FIELD(VsOffsetLeft);
    VRK_FIELD(VsOffsetRight);
    VRK_FIELD(VsOffsetBottomLeft);
    VRK_FIELD(VsOffsetBottomRight);
    VRK_FIELD(VsOffsetTopLeft);
    VRK_FIELD(VsOffsetTopRight);
    VRK_FIELD(VsRidgeHeight);
    VRK_FIELD(VsRidgeX);
    VRK_FIELD(RidgeInVs);
    VRK_FIELD(CornerReturnLeft);
    VRK_FIELD(CornerReturnRight);
    VRK_FIELD(CornerReturnLeftWidth);
    VRK_FIELD(CornerReturnRightWidth);
    VRK_FIELD(CornerReturnLeftDepth);
    VRK_FIELD(CornerReturnRightDepth);
    VRK_FIELD(TotalLength);
    VRK_FIELD(BottomDetailOn);
    VRK_FIELD(BottomDetailA);
    VRK_FIELD(BottomDetailB);
    VRK_FIELD(BottomDetailC);
    VRK_FIELD(BottomDetailD);
    VRK_FIELD(BottomDetailE);
    VRK_FIELD(BottomDetailF);
    VRK_ARRAY(EdgeSlopes);
    VRK_ARRAY(ExtraLoad);
    VRK_FIELD(LengthUnit);
    VRK_FIELD(DisplayPrecision);
    VRK_FIELD(DisplayDigits);
    VRK_FIELD(ConcreteUnitWeight);
    VRK_FIELD(TransportAnchorMode);

    // Openings
    VRK_FIELD(RectOpeningCount);
    VRK_FIELD(RoundOpeningCount);
    VRK_FIELD(PolyOpeningCount);
    // Slots are registered whatever the opening counts say, since the counts can change after the
    // table is built.
    for (int i = 0; i < kOpeningSlots; ++i) {
        const QString n = QString::number(i);
        RectOpening& r = s.RectOpenings[size_t(i)];
        Add("RectOpenings[" + n + "].X", &r.X);
        Add("RectOpenings[" + n + "].Y", &r.Y);
        Add("RectOpenings[" + n + "].Length", &r.Length);
        Add("RectOpenings[" + n + "].Height", &r.Height);
        // Layer and the two layer flags have flat names, RectOpeningLayer[1] and not
        // RectOpenings[1].Layer. The round and polygon openings follow the same pattern.
        Add("RectOpeningLayer[" + n + "]", &r.Layer);
        Add("RectOpeningInVs[" + n + "]", &r.InVs);
        Add("RectOpeningInTs[" + n + "]", &r.InTs);
        RoundOpening& c = s.RoundOpenings[size_t(i)];
        Add("RoundOpenings[" + n + "].X", &c.X);
        Add("RoundOpenings[" + n + "].Y", &c.Y);
        Add("RoundOpenings[" + n + "].Diameter", &c.Diameter);
        Add("RoundOpenings[" + n + "].StartAngle", &c.StartAngle);
        Add("RoundOpenings[" + n + "].EndAngle", &c.EndAngle);
        // The name and the member differ here: RoundOpeningMovable[n] reads and writes FullCircle.
        Add("RoundOpeningMovable[" + n + "]", &c.FullCircle);
        Add("RoundOpeningLayer[" + n + "]", &c.Layer);
        Add("RoundOpeningInVs[" + n + "]", &c.InVs);
        Add("RoundOpeningInTs[" + n + "]", &c.InTs);
        PolygonOpening& p = s.PolyOpenings[size_t(i)];
        Add("PolyOpenings[" + n + "].X", &p.X);
        Add("PolyOpenings[" + n + "].Y", &p.Y);
        Add("PolyOpeningVertexCount[" + n + "]", &p.VertexCount);
        Add("PolyOpeningLayer[" + n + "]", &p.Layer);
        Add("PolyOpeningInVs[" + n + "]", &p.InVs);
        Add("PolyOpeningInTs[" + n + "]", &p.InTs);
        // Vertices count from 1, so PolyOpeningVertices[0][1].X is the first vertex of slot 0, and
        // a vertex index of 0 is an unknown name.
        for (int j = 1; j <= kMaxPolygonVertices; ++j) {
            const QString v = "PolyOpeningVertices[" + n + "][" + QString::number(j) + "]";
            Add(v + ".X", &p.VertexX[size_t(j)]);
            Add(v + ".Y", &p.VertexY[size_t(j)]);
        }
    }

    // Derived geometry and weight
    VRK_ARRAY(PanelPointX);
    // Derived values can be written like the others. Set stores the number and recalculates
    // nothing, neither here nor for fields that depend on the one changed.
    VRK_ARRAY(PanelPointY);
    VRK_FIELD(TotalHeight);
    VRK_FIELD(VsRidgeFound);
    VRK_FIELD(StrengtheningCount);
    VRK_FIELD(FacingLayerVolume);
    VRK_ARRAY(FacingLayerWeight);
    VRK_ARRAY(FacingLayerCentroid);
    VRK_ARRAY(JointLengthArea);
    VRK_ARRAY(EdgeLengthSums);
    Add(QStringLiteral("LayerOutlines.Vs.Count"), &s.LayerOutlines.Vs.Count);
    Add(QStringLiteral("LayerOutlines.Ts.Count"), &s.LayerOutlines.Ts.Count);
    // Only element 0 of this count has a name.
    Add(QStringLiteral("ImportFacingOpenings.Count[0]"), &s.ImportFacingOpenings.Count[0]);
}

#undef VRK_FIELD
#undef VRK_ARRAY

// Both the name and the number are checked before anything is written, so each false return leaves
// the state as it was.
bool FieldTable::Set(const QString& name, const QString& value)
{
    auto it = fields_.constFind(name);
    if (it == fields_.constEnd())
        return false;
    double v = 0;
    if (!ParseIniFloat(value, &v))
        return false;
    return std::visit(
        [v](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) {
                // An int field takes whole numbers only: 3 and 3.0 pass, 3.5 is refused instead of
                // being cut to 3. The size check keeps the conversion within int; it is symmetric,
                // so -2147483648 is refused too.
                if (v != std::trunc(v) || std::fabs(v) > 2147483647.0)
                    return false;
            }
            *p = T(v);
            return true;
        },
        *it);
}

QString FieldTable::Get(const QString& name) const
{
    auto it = fields_.constFind(name);
    if (it == fields_.constEnd())
        return QString();
    // Floats with the digits a float holds, so 308.82 prints as 308.82.
    return std::visit(
        [](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // Fifteen digits print an int in full, as its largest value has ten, and show a double
            // 0.1 as 0.1.
            return FormatGeneral(double(*p), std::is_same_v<T, float> ? 7 : 15, QChar('.'));
        },
        *it);
}
