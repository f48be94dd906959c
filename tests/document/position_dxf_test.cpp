#include "document/position_dxf.h"

#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "dxf/dxf_dimensions.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_records.h"
#include "model/length_units.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The default BQ-WY panel (600 x 300 cm) with a 100 x 100 cm window at
// (100, 100), designed.
std::unique_ptr<DesignState> DesignedPanel()
{
    auto s = StartedState();
    s->Input.AnchorSystem = AnchorSystemCode::BqWy;
    s->Input.RectOpeningCount = 1;
    s->Input.RectOpenings[1] = {100, 100, 100, 100};
    RecordingPrompts prompts;
    EXPECT_TRUE(CalculatePosition(*s, ShippedContext(), prompts).Run.Complete);
    return s;
}

std::vector<DxfItem> DrawingIn(const DesignState& designed, LengthUnitCode unit)
{
    auto s = std::make_unique<DesignState>(designed);
    ChangeLengthUnit(s->Input, int(unit));
    return DxfEntities(PositionDxfDrawing(*s, ShippedContext(), FixedDxfMetrics()));
}

bool Near(double a, double b)
{
    // Six significant digits of the file.
    return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

class PositionDxf : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(QLatin1Char('.')); }
    void TearDown() override { SetDecimalSeparator(QChar()); }
};

// One panel in mm, cm and m: the same entities in the same order; what
// comes from the panel (outlines, openings, pin places, the points and
// values of the chains) is scaled to the unit, while the drawing's own sizes
// (pin marks, chain offsets, marker radius, text heights) stay as they are.
TEST_F(PositionDxf, OnePanelInMillimetresCentimetresAndMetres)
{
    const auto designed = DesignedPanel();
    const std::vector<DxfItem> cm = DrawingIn(*designed, LengthUnitCode::Cm);
    // The right edge of the frame, from which the right-hand chains hang.
    const double right = designed->Derived.TotalLength;
    ASSERT_EQ(right, 600);
    struct Case {
        LengthUnitCode Unit;
        double Scale;
        double Rounding;  // half a unit of the last decimal the texts show
    };
    for (const Case c : {Case{LengthUnitCode::Mm, 10, 0.5}, Case{LengthUnitCode::M, 0.01, 0.0005}}) {
        SCOPED_TRACE(int(c.Unit));
        const std::vector<DxfItem> other = DrawingIn(*designed, c.Unit);
        ASSERT_EQ(other.size(), cm.size());
        const double k = c.Scale;
        int lines = 0, pins = 0, markers = 0, texts = 0;
        // The groups in their order: outlines (up to the first pin), pins,
        // the anchor symbols (up to the first chain), chains, legend.
        bool pinsBegun = false, chainsBegun = false;
        for (size_t i = 0; i < cm.size(); ++i) {
            const DxfItem& a = cm[i];
            const DxfItem& b = other[i];
            SCOPED_TRACE(i);
            ASSERT_EQ(b.Name, a.Name);
            ASSERT_EQ(b.Value(62), a.Value(62));
            const int colour = a.Value(62).toInt();
            pinsBegun = pinsBegun || colour == dxf_colour::White;
            // A chain begins with a tick across its line and a marker on it.
            chainsBegun = chainsBegun || (a.Name == "CIRCLE" && colour == dxf_colour::Red && a.Value(40) == "2");
            if (!pinsBegun) {
                // Outlines and openings.
                ASSERT_EQ(a.Name, "LINE");
                for (int code : {10, 20, 11, 21})
                    EXPECT_TRUE(Near(b.Number(code), k * a.Number(code))) << code << " " << b.Number(code);
                ++lines;
            } else if (a.Name == "LINE" && colour == dxf_colour::White) {
                // A pin mark: two halves 2.5 long each way in every unit,
                // the first ending at the pin's place, the second starting there.
                const bool firstHalf = pins % 2 == 0;
                const int px = firstHalf ? 11 : 10, py = firstHalf ? 21 : 20;
                EXPECT_TRUE(Near(b.Number(px), k * a.Number(px)));
                EXPECT_TRUE(Near(b.Number(py), k * a.Number(py)));
                EXPECT_TRUE(Near(b.Number(11) - b.Number(10), 2.5));
                EXPECT_TRUE(Near(b.Number(21) - b.Number(20), 2.5));
                ++pins;
            } else if (chainsBegun && a.Name == "CIRCLE") {
                // A point of a chain: along the chain scaled; across it the
                // fixed offset from the frame (the frame's left and bottom at 0).
                const double ax = a.Number(10), ay = a.Number(20), bx = b.Number(10), by = b.Number(20);
                const bool horizontal = Near(by, ay) && Near(bx, k * ax);
                const bool vertical = Near(by, k * ay) && (Near(bx, ax) || Near(bx - k * right, ax - right));
                EXPECT_TRUE(horizontal || vertical) << ax << "," << ay << " -> " << bx << "," << by;
                EXPECT_EQ(b.Value(40), "2");
                ++markers;
            } else if (chainsBegun && a.Name == "TEXT" && a.Value(7) == "ROMAND" && a.Has(1) &&
                       QString::fromLatin1(a.Value(1)).toDouble() != 0) {
                // A dimension value in the unit, rounded to its decimals; the same height.
                EXPECT_NEAR(b.Number(1), k * a.Number(1), c.Rounding + k * 0.05) << a.Value(1).toStdString();
                EXPECT_EQ(b.Value(40), a.Value(40));
                ++texts;
            }
        }
        EXPECT_GE(lines, 10);
        EXPECT_GE(pins, 4);
        EXPECT_GE(markers, 10);
        EXPECT_GE(texts, 8);
    }
}

// The anchor symbols stand at their anchors' places in the unit: a number's
// place is the anchor's place (scaled) plus an offset that is the same in
// every unit, so from mm to cm it moves 9 times what it moves from cm to m
// over 0.99.
TEST_F(PositionDxf, AnchorSymbolsStandAtTheirPlacesInTheUnit)
{
    const auto designed = DesignedPanel();
    const std::vector<DxfItem> mm = DrawingIn(*designed, LengthUnitCode::Mm);
    const std::vector<DxfItem> cm = DrawingIn(*designed, LengthUnitCode::Cm);
    const std::vector<DxfItem> m = DrawingIn(*designed, LengthUnitCode::M);
    ASSERT_EQ(mm.size(), cm.size());
    ASSERT_EQ(m.size(), cm.size());
    int numbers = 0;
    bool pins = false;
    for (size_t i = 0; i < cm.size(); ++i) {
        const int colour = cm[i].Value(62).toInt();
        pins = pins || colour == dxf_colour::White;
        if (pins && cm[i].Name == "CIRCLE" && colour == dxf_colour::Red)
            break;  // the chains begin
        if (!pins || cm[i].Name != "TEXT")
            continue;
        SCOPED_TRACE(cm[i].Value(1).toStdString());
        for (int code : {10, 20}) {
            const double toCm = cm[i].Number(code) - mm[i].Number(code);
            const double toM = m[i].Number(code) - cm[i].Number(code);
            EXPECT_NE(toCm, 0) << code;
            EXPECT_NEAR(toCm * 0.99, 9 * toM, 1e-3 * std::max(1.0, std::fabs(toCm))) << code;
        }
        ++numbers;
    }
    EXPECT_GE(numbers, 2);
}

TEST_F(PositionDxf, WrittenBesideTheReportOnlyForTheProgramsOwnPanelWithTheSwitchOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto designed = DesignedPanel();
    auto s = std::make_unique<DesignState>(*designed);
    s->View.PdfDirectory = dir.path();
    s->Input.PositionName[0] = QStringLiteral("../W 1");
    const QString expected = QDir(dir.path()).filePath(QStringLiteral(".._W 1.dxf"));
    struct Case {
        const char* Name;
        int Switch, Imported, Parts;
        bool Written;
    };
    for (const Case& c : {Case{"switch off", 0, 0, 1, false}, Case{"switch on", 1, 0, 1, true},
                          Case{"imported panel", 1, 1, 1, false}, Case{"drawing of two elements", 1, 0, 2, false}}) {
        SCOPED_TRACE(c.Name);
        QFile::remove(expected);
        s->View.AutoExportFlags[1] = c.Switch;
        s->View.CadImportState[0] = c.Imported;
        s->Derived.Import.Parts.resize(size_t(c.Parts));
        const Expected<QString> written = WriteDxfBesideReport(*s, ShippedContext());
        ASSERT_TRUE(written.has_value()) << written.error().ToString().toStdString();
        EXPECT_EQ(*written, c.Written ? expected : QString());
        EXPECT_EQ(QFile::exists(expected), c.Written);
        // Nothing but the one file goes into the folder, and never above it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.Written ? 1 : 0);
    }
    s->Derived.Import.Parts.resize(1);
    // A PDF folder that cannot be written: the error comes back, no file.
    s->View.PdfDirectory = dir.filePath(QStringLiteral("missing/folder"));
    const Expected<QString> failed = WriteDxfBesideReport(*s, ShippedContext());
    EXPECT_FALSE(failed.has_value());
}

}  // namespace
