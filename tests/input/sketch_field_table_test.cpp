#include "input/sketch_field_table.h"
#include "model/design_state.h"
#include "model/field_registry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each row names a registry field and reads a member of the position: both
// must be the same value, or a field would show one length and bound
// another.
TEST(SketchFieldTable, EveryRowReadsTheRegistryFieldItNames)
{
    auto s = std::make_unique<DesignState>();
    for (const SketchFieldRow& row : SketchFieldRows()) {
        const FieldSpec* spec = FieldRegistry::Instance().FindPattern(QStringView(row.Field));
        ASSERT_NE(spec, nullptr) << FieldNumber(row.Edit);
        const int index[] = {row.Slot};
        const FieldIndex at(index, size_t(spec->Rank()));
        const float mark = 1000.0f + float(FieldNumber(row.Edit));
        ASSERT_TRUE(spec->Set(*s, at, FieldValue(mark))) << FieldNumber(row.Edit);
        EXPECT_EQ(SketchFieldValue(s->Input, row), mark) << FieldNumber(row.Edit);
    }
}

// The sketch numbers its fields: the panel 1 .. 26, four fields per
// rectangle from 28, three per round opening from 71, two per polygon
// from 101; 27 and 68 .. 70 are no geometry fields.
TEST(SketchFieldTable, EverySketchFieldHasOneRowByItsNumber)
{
    for (int n = -1; n <= kLastGeometryEdit + 1; ++n) {
        const bool field = (n >= 1 && n <= 26) || (n >= 28 && n <= 67) || (n >= 71 && n <= 120);
        const SketchFieldRow* row = SketchFieldRowOf(FieldOfNumber(n));
        ASSERT_EQ(row != nullptr, field) << n;
        if (row) {
            EXPECT_EQ(FieldNumber(row->Edit), n);
        }
    }
    struct Case {
        int edit;
        const char16_t* field;
        int slot;
    };
    const Case cases[] = {
        {3, u"PanelLength", 0},
        {23, u"BottomDetailE", 0},
        {25, u"BottomDetailC", 0},
        {28, u"RectOpenings[].Y", 1},
        {43, u"RectOpenings[].Length", 4},
        {64, u"RectOpenings[].Y", 10},
        {76, u"RoundOpenings[].Diameter", 2},
        {101, u"PolyOpenings[].Y", 1},
        {120, u"PolyOpenings[].X", 10},
    };
    for (const Case& c : cases) {
        const SketchFieldRow* row = SketchFieldRowOf(FieldOfNumber(c.edit));
        ASSERT_NE(row, nullptr) << c.edit;
        EXPECT_EQ(QStringView(row->Field), QStringView(c.field)) << c.edit;
        EXPECT_EQ(row->Slot, c.slot) << c.edit;
    }
}

}  // namespace
