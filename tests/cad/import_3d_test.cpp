/*
 * Builds ExchangeXmlFile values in memory, or reads a fixture from disk, and checks the element or
 * the error that BuildImported3DElement returns for them. OnePart supplies a usable baseline and
 * the cases change single fields of it, so a failure points at the field that was changed. The
 * concrete test also passes the element on to ApplyImported3DValues, and the last test covers the
 * position name taken from a file path.
 */
#include "cad/import_3d.h"

#include "model/position_input.h"

#include <gtest/gtest.h>

namespace {

// The corners run counter-clockwise from (x0, y0) and the outline stays open: the first point is
// not repeated at the end.
std::vector<ImportContourPoint> Square(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, 0}, {x1, y0, 0, 0}, {x1, y1, 0, 0}, {x0, y1, 0, 0}};
}

// One part of 100 x 100 on a load-bearing layer of the same size.
ExchangeXmlFile OnePart()
{
    ExchangeXmlFile f;
    f.MaterialIndex = 7;
    f.PartCount = 1;
    f.Interior = {7, 3, {100, 50, 3.5f}};
    // The 14 is the thickness of the load-bearing layer; the insulation test adds it to that
    // layer's bottom when the part lies above the layer.
    f.Exterior = {14, 5, {200, 50, 20}};
    f.Model.Parts[0].Thickness = 7;
    f.Model.Parts[0].Weight = 3;
    f.Model.Parts[0].Contour = Square(0, 0, 100, 100);
    f.Model.Bearing.ContourCount = 1;
    f.Model.Bearing.Bottom = 12;
    f.Model.Bearing.Contour = Square(0, 0, 100, 100);
    return f;
}

TEST(Import3D, ConcreteClassFromTheMaterialIndex)
{
    // For indexes 5, 6, 7 and 9 the class is the index minus 4, so 7 gives 3. The values 4 and 10
    // on either side fall back to class 1 and are reported as not known.
    const struct {
        float index;
        bool lightweight;
        int cls;
        bool known;
        const char* grade;  // "": the grade text stays
    } cases[] = {
        {7, false, 3, true, "C40/50"}, {9, false, 5, true, "C50/60"}, {5, false, 1, true, "C30/37"},
        {4, false, 1, false, ""},      {10, false, 1, false, ""},     {6, true, 2, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ExchangeXmlFile f = OnePart();
        f.MaterialIndex = c.index;
        const auto e = BuildImported3DElement(f, c.lightweight, QStringLiteral("x.xml"));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->ConcreteClassIndex, c.cls);
        EXPECT_EQ(e->ConcreteGradeKnown, c.known);
        EXPECT_EQ(e->ConcreteGrade, QLatin1StringView(c.grade));
        PositionInput in;
        // Preset so that both outcomes show: a known grade text must replace it, and an empty one
        // must leave LC25/28 standing.
        in.ConcreteGrade = QStringLiteral("LC25/28");
        ApplyImported3DValues(*e, in);
        EXPECT_EQ(in.ConcreteGrade, *c.grade ? QLatin1StringView(c.grade) : QLatin1StringView("LC25/28"));
    }
}

TEST(Import3D, InsulationAndWholeElementWeight)
{
    // Load-bearing layer above the part: 12 - (0 + 7) = 5; below it:
    // 20 - (0 + 14) = 6.
    const struct {
        float bearingBottom;
        float partBottom;
        float insulation;
    } cases[] = {{12, 0, 5}, {0, 20, 6}};
    for (const auto& c : cases) {
        ExchangeXmlFile f = OnePart();
        f.Model.Bearing.Bottom = c.bearingBottom;
        f.Model.Parts[0].Bottom = c.partBottom;
        const auto e = BuildImported3DElement(f, false, QStringLiteral("x.xml"));
        ASSERT_TRUE(e);
        EXPECT_FLOAT_EQ(e->InsulationThickness, c.insulation);
        // Weights 3 and 5 at x 100 and 200: 80 kN at x (300 + 1000) / 8.
        EXPECT_FLOAT_EQ(e->WholeWeight, 80);
        EXPECT_FLOAT_EQ(e->WholeCentroid[0], 162.5f);
        EXPECT_FLOAT_EQ(e->WholeCentroid[1], 50);
        // The layers' z values are weighted the same way: (10.5 + 100) / 8 = 13.8125.
        EXPECT_FLOAT_EQ(e->WholeCentroid[2], (3.5f * 3 + 20 * 5) / 8);
    }
}

TEST(Import3D, WeightsOfZeroMakeTheFileUnusable)
{
    // The last case sets -5 against the exterior's 5, so the sum of the layer weights, the divisor
    // of the centroid, is 0 although neither weight is. The exterior and the part are also each
    // tried at 0 alone.
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*edit)(ExchangeXmlFile&);
    } cases[] = {
        {"both layers 0", [](ExchangeXmlFile& f) { f.Interior.Weight = f.Exterior.Weight = 0; }},
        {"exterior 0", [](ExchangeXmlFile& f) { f.Exterior.Weight = 0; }},
        {"part 0", [](ExchangeXmlFile& f) { f.Model.Parts[0].Weight = 0; }},
        {"negative layers", [](ExchangeXmlFile& f) { f.Interior.Weight = -5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExchangeXmlFile f = OnePart();
        c.edit(f);
        const auto e = BuildImported3DElement(f, false, QStringLiteral("x.xml"));
        ASSERT_FALSE(e);
        EXPECT_EQ(e.error().File, QStringLiteral("x.xml"));
        EXPECT_TRUE(e.error().Message.contains(QStringLiteral("cannot be used")));
    }
}

TEST(Import3D, TwoPartFixtureBecomesAnElement)
{
    const auto file = ReadExchangeXmlFile(QStringLiteral(VRK_TEST_FIXTURES "/cad/two_parts.xml"));
    // Both steps assert before the result is dereferenced, because a failed read or build holds an
    // error instead of a value.
    ASSERT_TRUE(file) << file.error().ToString().toStdString();
    const auto e = BuildImported3DElement(*file, false, QStringLiteral("two_parts.xml"));
    ASSERT_TRUE(e) << e.error().ToString().toStdString();
    EXPECT_EQ(e->PartCount, 2);
    EXPECT_EQ(e->ConcreteClassIndex, 3);
    EXPECT_FLOAT_EQ(e->VsThickness, 8);
    EXPECT_FLOAT_EQ(e->TsThickness, 14);
    EXPECT_FLOAT_EQ(e->InsulationThickness, 12);  // 20 - (0 + 8)
    EXPECT_FLOAT_EQ(e->ExtraLoadX, 150);
    EXPECT_FLOAT_EQ(e->ExtraLoadY, 151.54f);
    // (3.36 + 5.9325) x 10; x (313.39 x 3.36 + 304.81 x 5.9325) / 9.2925.
    EXPECT_FLOAT_EQ(e->WholeWeight, 92.925f);
    // (1052.99 + 1808.29) / 9.2925 = 307.912; the literal is rounded, hence the tolerance.
    EXPECT_NEAR(e->WholeCentroid[0], 307.912f, 0.001);
    const ImportModel& m = e->Model;
    // The contour written second lies in part 1 and comes first.
    ASSERT_EQ(m.Intersections.size(), 2u);
    EXPECT_FLOAT_EQ(m.Intersections[0].MaxX, 300);
    EXPECT_EQ(m.Intersections[0].Openings.size(), 1u);
    EXPECT_FLOAT_EQ(m.Intersections[1].MinX, 305);
    EXPECT_FLOAT_EQ(m.Extent.MaxX, 605);
    EXPECT_FLOAT_EQ(m.Extent.MaxY, 300);
    EXPECT_FLOAT_EQ(m.Parts[1].MinX, 305);
    EXPECT_FLOAT_EQ(m.Bearing.MaxX, 605);
    EXPECT_FLOAT_EQ(m.MainInsertionPoint.x, 0);
    EXPECT_FLOAT_EQ(m.MainInsertionPoint.y, 0);
}

TEST(Import3D, PositionNameFromTheXmlPath)
{
    // Both kinds of slash end a folder name. A path that does not end in a lower-case .xml gets
    // the fixed fallback name, and a longer name is cut to 25 characters, here in the middle of a
    // word.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\Telvoro\\Daten\\Fassade Achse 3.xml", "Fassade Achse 3"},
        {"/home/plan/cad/Fassade.xml", "Fassade"},
        {"C:\\Daten\\FASSADE.XML", "W_2D_Telvoro"},  // the extension in capitals
        {"C:\\Daten.xml\\Fassade", "W_2D_Telvoro"},  // ".xml" only in a folder
        {"C:\\D\\Ein sehr langer Elementname 12345.xml", "Ein sehr langer Elementna"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionNameOfExchangeXml(QString::fromLatin1(c.path)), QLatin1StringView(c.name)) << c.path;
}

}  // namespace
