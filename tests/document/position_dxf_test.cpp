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

// A text measure that gives every text the same size, so that a centred
// text stands at the same place relative to its points whatever its digits.
class SameSizeMetrics : public DxfTextMetrics {
public:
    QSizeF PixelSize(const QString&) const override { return {40, 20}; }
};

std::vector<DxfItem> DrawingIn(const DesignState& designed, LengthUnitCode unit,
                               const DxfTextMetrics& metrics = FixedDxfMetrics())
{
    auto s = std::make_unique<DesignState>(designed);
    ChangeLengthUnit(s->Input, int(unit));
    return DxfEntities(PositionDxfDrawing(*s, ShippedContext(), metrics));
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

// One panel in mm, m and inch is the cm drawing scaled: the same entities
// in the same order with the same handles and colours, every coordinate,
// radius and text height the cm one times the unit's factor (the drawing's
// own sizes too: pin marks, chain offsets, ticks, markers, text heights,
// legend steps, the anchor symbols and the symbol key), the dimension values
// in the unit with its decimals, and every other text as it is.
TEST_F(PositionDxf, OnePanelIsTheSameDrawingScaledInEveryUnit)
{
    const auto designed = DesignedPanel();
    const SameSizeMetrics metrics;
    const std::vector<DxfItem> cm = DrawingIn(*designed, LengthUnitCode::Cm, metrics);
    struct Case {
        LengthUnitCode Unit;
        double Scale;
        double Rounding;  // half a unit of the last decimal the dimension texts show
    };
    for (const Case c : {Case{LengthUnitCode::Mm, 10, 0.5}, Case{LengthUnitCode::M, 0.01, 0.0005},
                         Case{LengthUnitCode::Inch, 1 / 2.54, 0.05}}) {
        SCOPED_TRACE(int(c.Unit));
        const std::vector<DxfItem> other = DrawingIn(*designed, c.Unit, metrics);
        ASSERT_EQ(other.size(), cm.size());
        const double k = c.Scale;
        int scaled = 0, values = 0, symbols = 0, legend = 0;
        bool chainsBegun = false;
        for (size_t i = 0; i < cm.size(); ++i) {
            const DxfItem& a = cm[i];
            const DxfItem& b = other[i];
            SCOPED_TRACE(i);
            ASSERT_EQ(b.Name, a.Name);
            EXPECT_EQ(b.Value(5), a.Value(5));
            EXPECT_EQ(b.Value(62), a.Value(62));
            EXPECT_EQ(b.Value(7), a.Value(7));
            const int colour = a.Value(62).toInt();
            symbols += colour == dxf_colour::Cyan || colour == dxf_colour::Green;
            // The chains begin with the first red marker.
            chainsBegun = chainsBegun || (a.Name == "CIRCLE" && colour == dxf_colour::Red);
            for (int code : {10, 20, 11, 21, 40}) {
                if (!a.Has(code))
                    continue;
                EXPECT_TRUE(Near(b.Number(code), k * a.Number(code)))
                    << a.Name.constData() << " " << code << ": " << a.Number(code) << " -> " << b.Number(code);
                ++scaled;
            }
            for (int code : {50, 51})
                EXPECT_EQ(b.Value(code), a.Value(code));
            if (a.Name != "TEXT")
                continue;
            bool number = false;
            a.Value(1).toDouble(&number);
            if (chainsBegun && number) {
                EXPECT_NEAR(b.Number(1), k * a.Number(1), c.Rounding + k * 0.05) << a.Value(1).toStdString();
                ++values;
            } else {
                EXPECT_EQ(b.Value(1), a.Value(1));  // anchor numbers, legend, notes
                legend += !number;
            }
        }
        EXPECT_GE(scaled, 400);
        EXPECT_GE(values, 8);
        EXPECT_GE(symbols, 8);
        EXPECT_GE(legend, 8);
    }
    // The m values are not whole metres (a chain of 0.15 and 1.14 reads
    // "0", "1" in whole units): they keep the unit's decimals.
    const std::vector<DxfItem> m = DrawingIn(*designed, LengthUnitCode::M, metrics);
    int fractions = 0;
    for (const DxfItem& e : m) {
        bool number = false;
        const double v = e.Value(1).toDouble(&number);
        fractions += e.Name == "TEXT" && number && v != std::floor(v);
    }
    EXPECT_GE(fractions, 8);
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
