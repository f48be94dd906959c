/*
 * Runs the services that reset the import model, fill it from a hand-entered position, switch the
 * import mode flags, and save and restore the input an import overwrites. Each test first sets
 * values that differ from the expected result, calls the service, and then checks what had to
 * change and, where it matters, what had to stay. The tests share no state.
 */
#include "cad/import_mode_state.h"
#include "cad/import_model_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reduces the openings to their source numbers in list order, so that one comparison covers which
// openings a layer received, how many, and in what sequence.
std::vector<int> Sources(const std::vector<ImportOpening>& openings)
{
    std::vector<int> out;
    for (const ImportOpening& o : openings)
        out.push_back(o.Source);
    return out;
}

TEST(ResetImportModel, ClearsCountsKeepsTheRest)
{
    ImportModel m;
    SetImportPartCount(m, 3);
    // Fields that must survive and fields that must be cleared are all set to something other than
    // zero, otherwise the checks after the reset could not tell the two groups apart.
    for (ImportPart& p : m.Parts) {
        p.Thickness = 8, p.Weight = 2, p.CentroidX = 50, p.Bottom = 4, p.MaxX = 100;
        p.Contour = {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}};
        p.Openings.resize(2);
        p.Strengthenings.resize(1);
        p.AnchorPoints.TopY = 9;
    }
    m.Bearing.ContourCount = 1, m.Bearing.Bottom = 20, m.Bearing.MaxX = 300;
    m.Bearing.Contour.resize(4), m.Bearing.Openings.resize(1), m.Bearing.Strengthenings.resize(2);
    m.Intersections.resize(2);
    m.Intersections[1].Points = {{1, 1}, {2, 2}, {3, 1}};
    m.Intersections[1].Openings.resize(3);
    m.Extent = {1, 2, 3, 4};

    ResetImportModel(m);
    // The three parts shrink to one. That part loses its contour, lists, bottom, extent and anchor
    // points but keeps thickness, weight and centroid.
    ASSERT_EQ(m.Parts.size(), 1u);
    const ImportPart& p = m.Parts[0];
    EXPECT_TRUE(p.Contour.empty() && p.Openings.empty() && p.Strengthenings.empty());
    EXPECT_EQ((std::vector<float>{p.Bottom, p.MaxX, p.AnchorPoints.TopY}), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ((std::vector<float>{p.Thickness, p.Weight, p.CentroidX}), (std::vector<float>{8, 2, 50}));
    EXPECT_EQ(m.Bearing.ContourCount, 0);
    EXPECT_EQ(m.Bearing.Bottom, 0);
    EXPECT_TRUE(m.Bearing.Contour.empty() && m.Bearing.Openings.empty() && m.Bearing.Strengthenings.empty());
    // An intersection contour keeps its points and loses only its openings, and the overall extent
    // stays too, so neither shows whether the model has been reset.
    EXPECT_EQ(m.Intersections[1].Points.size(), 3u);
    EXPECT_TRUE(m.Intersections[1].Openings.empty());
    EXPECT_EQ(m.Extent.MaxY, 4);
}

TEST(BuildImportModel, OpeningsPerLayerWithTheirSource)
{
    PositionInput in;
    DerivedData d;
    in.VsThickness = 8, in.InsulationThickness = 12;
    in.RectOpeningCount = 3;
    // Opening slots count from 1; slot 0 is not filled here.
    in.RectOpenings[1].Layer = OpeningLayer::FacingOnly;
    in.RectOpenings[2].Layer = OpeningLayer::BearingOnly;
    in.RectOpenings[3].Layer = OpeningLayer::Both;
    in.RoundOpeningCount = 1;
    in.RoundOpenings[1].Layer = OpeningLayer::BearingOnly;
    d.LayerOutlines.Ts.Count = 4;
    d.StrengtheningCount = 1;
    d.Strengthenings[1].PointCount = 4;
    d.Strengthenings[1].Depth = 5;
    d.RingQuads.resize(2);
    in.BottomDetailE = 3;
    // Leftovers of an earlier import: two parts and seven strengthenings. The build has to replace
    // them, not append to them, so one part and no load-bearing strengthening remain.
    d.Import.Parts.resize(2);
    d.Import.Bearing.Strengthenings.resize(7);

    BuildImportModel(in, d);
    const ImportModel& m = d.Import;
    ASSERT_EQ(m.Parts.size(), 1u);
    // A rectangular opening i gets source 100 + i and a round one 200 + i. Opening 3 lies in both
    // layers, so 103 appears in both lists.
    EXPECT_EQ(Sources(m.Parts[0].Openings), (std::vector<int>{101, 103}));
    EXPECT_EQ(Sources(m.Bearing.Openings), (std::vector<int>{102, 103, 201}));
    EXPECT_EQ(m.Bearing.Openings[0].Points.size(), 6u);
    EXPECT_EQ(m.Bearing.Openings[2].Points.size(), 37u);
    EXPECT_EQ(m.Bearing.ContourCount, 1);
    EXPECT_EQ(m.Bearing.Contour.size(), 4u);
    // Facing layer 8 plus insulation 12: the load-bearing layer starts at 20.
    EXPECT_EQ(m.Bearing.Bottom, 20);
    EXPECT_TRUE(m.Bearing.Strengthenings.empty());
    // The one strengthening comes first, with its depth 5 as thickness. The two ring quads follow,
    // and the last of them has thickness 3 from BottomDetailE.
    ASSERT_EQ(m.Parts[0].Strengthenings.size(), 3u);
    EXPECT_EQ(m.Parts[0].Strengthenings[0].Thickness, 5);
    EXPECT_EQ(m.Parts[0].Strengthenings[2].Thickness, 3);
    EXPECT_EQ(m.Parts[0].Strengthenings[2].Points.size(), 4u);
}

TEST(ImportModeFlags, StateTable)
{
    // CadImportState [0] imported panel, [1] current part, [2] round trip,
    // [4] 2D active; then Cad3DImportActive.
    struct Row {
        std::string name;
        std::array<int, 5> before;
        int before3D;
        ImportMode enter;  // Off: leave
        std::array<int, 5> after;
        int after3D;
    };
    // Starting either mode sets the current part back to 0, as in {0, 3, 1, 0, 1} becoming {1, 0,
    // 1, 0, 1}, while leaving keeps it.
    const Row rows[] = {
        {"off, 2D start", {0, 3, 1, 0, 1}, 0, ImportMode::TwoD, {1, 0, 1, 0, 1}, 0},
        {"off, 3D start clears the round trip", {0, 2, 1, 0, 0}, 0, ImportMode::ThreeD, {1, 0, 0, 0, 0}, 1},
        {"2D on, leave keeps part and round trip", {1, 2, 1, 0, 1}, 0, ImportMode::Off, {0, 2, 1, 0, 0}, 0},
        {"3D on, leave", {1, 1, 1, 0, 0}, 1, ImportMode::Off, {0, 1, 1, 0, 0}, 0},
        // A 2D flag set by the button before a refused start goes back.
        {"refused 2D start", {0, 0, 0, 0, 1}, 0, ImportMode::Off, {0, 0, 0, 0, 0}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UiState ui;
        ui.CadImportState = r.before;
        ui.Cad3DImportActive = r.before3D;
        if (r.enter == ImportMode::Off)
            LeaveImportModeFlags(ui);
        else
            EnterImportModeFlags(ui, r.enter);
        EXPECT_EQ(ui.CadImportState, r.after);
        EXPECT_EQ(ui.Cad3DImportActive, r.after3D);
        // The mode is read back from the flags alone, so the requested mode is also the expected
        // one, Off after leaving.
        EXPECT_EQ(CurrentImportMode(ui), r.enter);
    }
}

TEST(ImportSavedInput, RestoresTheHandEnteredValues)
{
    PositionInput in;
    in.VsThickness = 8, in.InsulationThickness = 14, in.TsThickness = 18, in.PanelLength = 600;
    in.BottomDetailA = 2, in.BottomDetailC = 3, in.PositionName[0] = "W1", in.ConcreteGrade = "C30/37";
    in.ConcreteClassIndex = 4;
    // The copy has to be taken before the import writes its values. Below, every field that is
    // checked gets a different value first, so a field missing from the save or the restore shows
    // up.
    const ImportSavedInput saved = SaveImportInput(in);
    in.VsThickness = 12, in.InsulationThickness = 3, in.TsThickness = 10, in.PanelLength = 1;
    in.BottomDetailA = 0, in.BottomDetailC = 0, in.PositionName[0] = "kzn", in.ConcreteGrade = "C50/60";
    in.ConcreteClassIndex = 7;
    RestoreImportInput(saved, in);
    EXPECT_EQ((std::vector<float>{in.VsThickness, in.InsulationThickness, in.TsThickness, in.PanelLength,
                                  in.BottomDetailA, in.BottomDetailC}),
              (std::vector<float>{8, 14, 18, 600, 2, 3}));
    EXPECT_EQ(in.PositionName[0], "W1");
    EXPECT_EQ(in.ConcreteGrade, "C30/37");
    EXPECT_EQ(in.ConcreteClassIndex, 4);
}

}  // namespace
