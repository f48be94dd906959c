#include "design/imported_weight.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<ImportContourPoint> Rect(float x0, float y0, float x1, float y1, bool clockwise)
{
    if (clockwise)
        return {{x0, y0, 0, 0}, {x0, y1, 0, 0}, {x1, y1, 0, 0}, {x1, y0, 0, 0}};
    return {{x0, y0, 0, 0}, {x1, y0, 0, 0}, {x1, y1, 0, 0}, {x0, y1, 0, 0}};
}

// Two parts: 600 x 300, 8 thick, with a 100 x 100 opening through it
// centred at (150, 150) and listed the other way round; and 100 x 100,
// 10 thick on an underside at 2. Unit weight 25 kN/m3.
std::unique_ptr<DesignState> TwoParts()
{
    auto s = std::make_unique<DesignState>();
    s->Input.ConcreteUnitWeight = 25;
    s->Input.DisplayPrecision = 7;
    s->Input.DisplayDigits = 2;
    ImportModel& m = s->Derived.Import;
    SetImportPartCount(m, 2);
    m.Parts[0].Contour = Rect(0, 0, 600, 300, true);
    m.Parts[0].Thickness = 8;
    ImportOpening o;
    o.Thickness = 8;
    o.Points = Rect(100, 100, 200, 200, false);
    m.Parts[0].Openings.push_back(o);
    m.Parts[1].Contour = Rect(700, 0, 800, 100, false);
    m.Parts[1].Thickness = 10;
    m.Parts[1].Bottom = 2;
    m.Parts[1].MinX = 700;
    return s;
}

TEST(ImportedWeight2D, EveryPartAndTheCurrentOne)
{
    auto s = TwoParts();
    UpdateImportedWeight2D(*s, true);
    const ImportModel& m = s->Derived.Import;
    // (1,440,000 - 80,000) cm3 at 25 kN/m3; x = (1.44e6 * 300 - 8e4 * 150) / 1.36e6.
    EXPECT_FLOAT_EQ(m.Parts[0].Weight, 34.0f);
    EXPECT_NEAR(m.Parts[0].CentroidX, 308.8235f, 1e-3f);
    EXPECT_FLOAT_EQ(m.Parts[0].CentroidY, 150.0f);
    EXPECT_FLOAT_EQ(m.Parts[0].CentroidZ, 4.0f);
    EXPECT_FLOAT_EQ(m.Parts[1].Weight, 2.5f);
    EXPECT_FLOAT_EQ(m.Parts[1].CentroidZ, 7.0f);
    EXPECT_DOUBLE_EQ(s->Results.FacingLayerVolume, 1360000.0);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[0], 34.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[1], 34.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[0], 308.82f);
    EXPECT_EQ(s->Results.DesignPass, 1);
}

TEST(ImportedWeight2D, SecondPartWithTheAdditionalLoad)
{
    auto s = TwoParts();
    s->View.CadImportState[1] = 1;
    s->Input.ExtraLoad = {10, 0, 0};
    s->Results.FacingLayerWeight[1] = 99;
    UpdateImportedWeight2D(*s, false);
    // G = 2.5 + 10; x = 750 * 2.5 / 12.5, y = 50 * 2.5 / 12.5.
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[0], 12.5f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[1], 99.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[0], 150.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[1], 10.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[2], 7.0f);
}

TEST(ImportedWeight2D, WholeElementInTransportMode)
{
    auto s = TwoParts();
    s->View.TransportAnchorMode = 1;
    s->Input.TsThickness = 10;
    s->Derived.Import.Bearing.Contour = Rect(0, 0, 800, 300, false);
    s->Derived.Import.Bearing.Bottom = 20;
    UpdateImportedWeight2D(*s, false);
    // 800 x 300 x 10 = 2,400,000 cm3 = 60 kN, plus the parts 34 + 2.5.
    EXPECT_FLOAT_EQ(s->Derived.TransportAnchor.Weight, 96.5f);
    // z: (1.36e6 * 4 + 1e5 * 7 + 2.4e6 * 25) / 3.86e6
    EXPECT_NEAR(s->Derived.TransportAnchor.Centroid[2], 17.13f, 0.006f);
}

// A 3D part carries its weight (tens of kN) and centre from the file; the
// additional load moves the centre toward its point.
TEST(ImportedWeight3D, PartWeightTimesTenWithTheAdditionalLoad)
{
    const struct {
        float load;
        float weight, x, y, z;
    } cases[] = {
        {0, 18, 455, 150, 4},
        // 18 kN at (455, 150) and 10 kN at (0, 0): 28 kN at
        // (455 x 18 / 28, 150 x 18 / 28) = (292.5, 96.43).
        {10, 28, 292.5f, 96.43f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        auto s = TwoParts();
        s->View.Cad3DImportActive = 1;
        s->View.CadImportState[1] = 1;
        ImportPart& p = s->Derived.Import.Parts[1];
        p.Weight = 1.8f;
        p.CentroidX = 455;
        p.CentroidY = 150;
        p.CentroidZ = 4;
        s->Input.ExtraLoad = {c.load, 0, 0};
        UpdateImportedWeight(*s, true);
        EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[0], c.weight);
        EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[0], c.x);
        EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[1], c.y);
        EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[2], c.z);
        // The file's weights stay as they are (a 2D import would compute them).
        EXPECT_FLOAT_EQ(s->Derived.Import.Parts[1].Weight, 1.8f);
    }
}

}  // namespace
