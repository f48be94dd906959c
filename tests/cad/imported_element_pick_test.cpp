/*
 * Checks how a click in the sketch of an imported model selects an element: first the pixel is
 * resolved to a part index, or -1, then the selected index updates the view state, the position
 * name and the facing thickness. ImportedSketchPixel produces the test pixels with the same
 * transform that the pick has to reverse.
 */
#include "cad/imported_element_pick.h"

#include "input/imported_sketch.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

namespace {

std::vector<ImportContourPoint> Rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, 0}, {x1, y0, 0, 0}, {x1, y1, 0, 0}, {x0, y1, 0, 0}};
}

// Two elements side by side, drawn at 2 px a cm from pixel (100, 700) up.
TEST(ImportedElementPick, ClickPicksTheElementUnderIt)
{
    ImportModel m;
    SetImportPartCount(m, 2);
    m.Parts[0].Contour = Rect(0, 0, 300, 300);
    m.Parts[1].Contour = Rect(305, 0, 605, 300);
    const ImportedSketchTransform t{2, 2, 100, 700};
    const QPoint inSecond = ImportedSketchPixel(t, 450, 150);
    const QPoint inFirst = ImportedSketchPixel(t, 10, 10);
    // x 302.5 is the middle of the gap between 300 and 305, so neither contour contains it.
    const QPoint inJoint = ImportedSketchPixel(t, 302.5f, 150);
    EXPECT_EQ(ImportedElementAtPixel(m, t, {float(inFirst.x()), float(inFirst.y())}), 0);
    EXPECT_EQ(ImportedElementAtPixel(m, t, {float(inSecond.x()), float(inSecond.y())}), 1);
    EXPECT_EQ(ImportedElementAtPixel(m, t, {float(inJoint.x()), float(inJoint.y())}), -1);
    EXPECT_EQ(ImportedElementAtPixel(m, t, {0, 0}), -1);
}

TEST(ImportedElementPick, PickedElementBecomesTheDesignedOne)
{
    const struct {
        int parts;
        const char* name;
        int pick;
        const char* named;
    } cases[] = {
        {2, "Achse 3-1", 1, "Achse 3-2"},
        {2, "Achse 3-2", 0, "Achse 3-1"},
        {1, "Achse 3", 0, "Achse 3"},  // one element: the name has no number to replace
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<DesignState>();
        s->View.CadImportState[0] = 1;
        SetImportPartCount(s->Derived.Import, c.parts);
        for (int p = 0; p < c.parts; ++p) {
            // Thicknesses 7 and 8 differ by part, so VsThickness shows which part was taken over.
            s->Derived.Import.Parts[size_t(p)].Thickness = 7.0f + float(p);
            s->Derived.Import.Parts[size_t(p)].Contour = Rect(305.0f * float(p), 0, 305.0f * float(p) + 300, 300);
        }
        // The number at the end of the name counts from 1: picking index 1 turns Achse 3-1 into
        // Achse 3-2.
        s->Input.PositionName[0] = QString::fromLatin1(c.name);
        SelectImportedElement(*s, c.pick);
        EXPECT_EQ(s->View.CadImportState[1], c.pick) << c.name;
        EXPECT_EQ(s->Input.PositionName[0], QString::fromLatin1(c.named)) << c.name;
        EXPECT_FLOAT_EQ(s->Input.VsThickness, 7.0f + float(c.pick)) << c.name;
    }
}

}  // namespace
