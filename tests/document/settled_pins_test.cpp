// The pins' distance classes, the extra pins of lightweight concrete and
// the active-pin count are the design's: a calculation leaves them as the
// result view shows them, so that a report, a parts list or a file made
// without the window carries the pin figures of the screen.

#include "base/recording_prompts.h"
#include "design/active_pins.h"
#include "design/design_run.h"
#include "document/all_positions_output.h"
#include "model/field_values.h"
#include "report/engine/page_model.h"
#include "report/engine/report_pdf.h"
#include "report/engine/text_measure.h"
#include "report/output/position_report_output.h"
#include "settings/krt_tables.h"
#include "storage/position_file.h"
#include "storage/project_file.h"
#include "support/redrawn_panel_view.h"
#include "support/shipped_data.h"
#include "support/state_fields.h"
#include "texts/maker_contact.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace {

// A position read from Field=value lines as vrk-probe reads them.
std::unique_ptr<DesignState> ReadPosition(const QString& lines, const QString& source)
{
    auto s = StartedState();
    const float insulation = s->Input.InsulationThickness;
    const auto read = ReadFieldLines(*s, lines, source);
    EXPECT_TRUE(read.has_value()) << source.toStdString();
    const PositionInput& in = s->Input;
    if (in.InsulationThickness != insulation)
        s->Results.KrtHeights = ComputeKrtStartHeights(in.InsulationThickness, in.KrtEmbedmentVs, in.KrtEmbedmentTs);
    return s;
}

// Whether the calculated position stays as it is when the result view
// draws it, and when its pins are settled once more. Returns the fields
// that changed, each as "name: before | after".
std::vector<std::string> ChangedByTheResultView(const DesignState& calculated)
{
    const auto fields = Fields(calculated);
    auto redrawn = std::make_unique<DesignState>(calculated);
    RedrawPanelView(*redrawn);
    std::vector<std::string> changed = Differences(fields, Fields(*redrawn));
    auto settled = std::make_unique<DesignState>(calculated);
    SettlePins(*settled);
    for (const std::string& d : Differences(fields, Fields(*settled)))
        changed.push_back("settled again: " + d);
    return changed;
}

// A random panel as tests/tools/probe_outputs.py makes them for the
// probe: lengths 40 to 1500 cm, sloped tops, ridges, offset facing layers,
// openings (some over the edges), every anchor system and arrangement,
// automatic and entered pin grids, free and fixed raster spacing, some in
// lightweight concrete.
class RandomPanels {
public:
    explicit RandomPanels(unsigned seed) : rng_(seed) {}

    QString Next()
    {
        lines_.clear();
        const bool small = Chance(0.12);
        const double length = small ? Uniform(40, 160) : Uniform(100, 1500);
        const double left = small ? Uniform(40, 140) : Uniform(80, 400);
        const double right = Chance(0.6) ? left : Uniform(std::max(40.0, left - 150), left + 150);
        Add("AnchorSystem", Pick({1, 2, 3}));
        Add("AnchorArrangement", Pick({1, 2, 3}));
        if (Chance(0.3))
            Add("AutoBearingSystem", 0);
        if (Chance(0.2))
            Add("LightweightConcrete", 1);
        Add("PanelLength", length);
        Add("HeightLeft", left);
        Add("HeightRight", right);
        Add("InsulationThickness", Pick({6, 8, 10, 12, 14, 16, 18, 20, 24}));
        Add("VsThickness", Pick({6, 7, 8, 9, 10, 12, 14}));
        Add("TsThickness", Pick({12, 14, 16, 18, 20}));
        if (Chance(0.15)) {
            Add("RidgeInVs", 1);
            Add("RidgeInTs", 1);
            Add("RidgeX", Uniform(length * 0.2, length * 0.8));
            Add("RidgeHeight", Uniform(10, 120));
            Add("VsRidgeX", Uniform(length * 0.2, length * 0.8));
            Add("VsRidgeHeight", Uniform(10, 120));
        }
        if (Chance(0.25)) {
            for (const char* side : {"Left", "Right", "BottomLeft", "BottomRight", "TopLeft", "TopRight"})
                if (Chance(0.5))
                    Add(QStringLiteral("VsOffset") + QLatin1String(side), Uniform(-20, 30));
        }
        if (Chance(0.35)) {
            Add("PinGridMode", 2);
            Add("PinGridSize[0]", Whole(1, 34));
            Add("PinGridSize[1]", Whole(1, 34));
        }
        if (Chance(0.3))
            Add("PinGridAspectCheck", 0);
        if (Chance(0.25)) {
            Add("PinGridSpacingMode", 2);
            Add("PinGridSpacing", Pick({5, 7.5, 10, 12.5, 15, 20, 25}));
            Add("PinGridOffset[0]", Uniform(0, 10));
            Add("PinGridOffset[1]", Uniform(0, 10));
        }
        if (Chance(0.3)) {
            Add("PinEdgeDistance[0]", Uniform(10, 30));
            Add("PinEdgeDistance[1]", Uniform(10, 30));
        }
        if (Chance(0.2))
            Add("PinType", Pick({1, 2, 3}));
        const double height = std::min(left, right);
        const int rects = Chance(0.6) ? Whole(0, 10) : 0;
        const int rounds = Chance(0.5) ? Whole(0, 10) : 0;
        Add("RectOpeningCount", rects);
        Add("RoundOpeningCount", rounds);
        for (int i = 1; i <= rects; ++i) {
            const double w = Uniform(10, std::max(12.0, length / 4));
            const double h = Uniform(10, std::max(12.0, height / 2));
            Add(QStringLiteral("RectOpenings[%1].X").arg(i), Uniform(-w / 3, length - w * 0.6));
            Add(QStringLiteral("RectOpenings[%1].Y").arg(i), Uniform(-h / 3, height - h * 0.6));
            Add(QStringLiteral("RectOpenings[%1].Length").arg(i), w);
            Add(QStringLiteral("RectOpenings[%1].Height").arg(i), h);
        }
        for (int i = 1; i <= rounds; ++i) {
            Add(QStringLiteral("RoundOpenings[%1].X").arg(i), Uniform(0, length));
            Add(QStringLiteral("RoundOpenings[%1].Y").arg(i), Uniform(0, height));
            Add(QStringLiteral("RoundOpenings[%1].Diameter").arg(i), Uniform(8, std::max(10.0, height / 3)));
            Add(QStringLiteral("RoundOpenings[%1].EndAngle").arg(i), 360);
        }
        return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    // To a tenth of a centimetre, as the user types it.
    double Uniform(double lo, double hi)
    {
        return std::round(std::uniform_real_distribution<double>(lo, hi)(rng_) * 10) / 10;
    }
    int Whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double Pick(std::initializer_list<double> values) { return *(values.begin() + Whole(0, int(values.size()) - 1)); }
    void Add(const QString& name, double value) { lines_ << name + QLatin1Char('=') + QString::number(value); }
    void Add(const char* name, double value) { Add(QString::fromLatin1(name), value); }

    std::mt19937 rng_;
    QStringList lines_;
};

// Page by page, the text an independent reader (poppler) finds in a PDF;
// nothing where the reader is not installed.
std::optional<QStringList> PdfPages(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return std::nullopt;
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    reader.waitForFinished(120000);
    // Blanks are the reader's own layout of the columns: one blank for any.
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    text.replace(QRegularExpression(QStringLiteral("[ \t]+")), QStringLiteral(" "));
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.pop_back();
    return pages;
}

// The output of all positions, written as PDF files into the folder.
class PdfSteps : public BatchSteps {
public:
    explicit PdfSteps(QString folder) : folder_(std::move(folder)) {}
    bool Progress(int, int, const QString&) override { return true; }
    Expected<void> Output(const ReportDocument& report, const BatchPosition& position) override
    {
        return WriteReportPdf(report, QDir(folder_).filePath(position.Name + QStringLiteral(".pdf")), measure_,
                              PdfDocumentInfo{});
    }

private:
    QString folder_;
    FontMetricsMeasure measure_;
};

}  // namespace

TEST(SettledPins, EveryProbeFixtureIsCalculatedAsTheResultViewShowsIt)
{
    const QDir folder(QStringLiteral(VRK_TEST_FIXTURES "/probe"));
    int positions = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        if (name == QStringLiteral("unknown_field.txt"))
            continue;  // no position: its reader refuses it
        SCOPED_TRACE(name.toStdString());
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto s = ReadPosition(QString::fromUtf8(f.readAll()), name);
        RecordingPrompts quiet;
        CalculatePosition(*s, ShippedContext(), quiet);
        EXPECT_EQ(ChangedByTheResultView(*s), std::vector<std::string>{});
        ++positions;
    }
    EXPECT_GE(positions, 9);
}

// Every path of a design, the failed ones included: a few panels the
// design refuses still leave their pins settled.
TEST(SettledPins, RandomPanelsAreCalculatedAsTheResultViewShowsThem)
{
    RandomPanels panels(79);
    int designed = 0;
    int lightweight = 0;
    for (int i = 0; i < 300; ++i) {
        const QString lines = panels.Next();
        SCOPED_TRACE(lines.toStdString());
        const auto s = ReadPosition(lines, QStringLiteral("random panel %1").arg(i));
        RecordingPrompts quiet;
        const CalculationOutcome outcome = CalculatePosition(*s, ShippedContext(), quiet);
        const std::vector<std::string> changed = ChangedByTheResultView(*s);
        EXPECT_EQ(changed, std::vector<std::string>{});
        if (!changed.empty())
            break;  // one panel's fields say enough
        if (outcome.Ran && outcome.Run.Complete) {
            ++designed;
            lightweight += s->Results.ExtraPinCount > 0 ? 1 : 0;
        }
    }
    // Most panels are designed, and some carry extra pins.
    EXPECT_GE(designed, 150);
    EXPECT_GE(lightweight, 5);
}

// A position shown as stored (locked for viewing, or an output of all
// positions) is settled as it is shown: pin figures a file brings along,
// written by another program state, give way to those of its pins and
// anchors.
TEST(SettledPins, AStoredPositionShownAsStoredIsSettled)
{
    QFile f(QStringLiteral(VRK_TEST_FIXTURES "/probe/bqwy_default_panel.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto s = ReadPosition(QString::fromUtf8(f.readAll()), QStringLiteral("bqwy_default_panel"));
    RecordingPrompts quiet;
    ASSERT_TRUE(CalculatePosition(*s, ShippedContext(), quiet).Run.Complete);
    const int active = s->Results.ActivePinCount;
    ASSERT_GT(active, 0);
    const auto classes = s->Results.Pins.StiffnessSteps;

    s->Results.ActivePinCount = 3;
    s->Results.Pins.StiffnessSteps = {};
    s->View.InputLocked = 1;
    const CalculationOutcome shown = CalculatePosition(*s, ShippedContext(), quiet);
    EXPECT_FALSE(shown.Ran);
    EXPECT_EQ(s->Results.ActivePinCount, active);
    EXPECT_EQ(s->Results.Pins.StiffnessSteps, classes);
    EXPECT_EQ(ChangedByTheResultView(*s), std::vector<std::string>{});
}

// The output of all positions prints each position as its preview showed
// it after the design: the position designed, drawn in the result view and
// saved; its preview built from the window's state; the output built from
// its file, shown as stored. The short form: the report page with the
// pins, their count and the parts.
TEST(SettledPins, TheOutputOfAllPositionsPrintsEachFixtureAsItsPreview)
{
    const QDir folder(QStringLiteral(VRK_TEST_FIXTURES "/probe"));
    const MakerContact maker = *MakerContact::Parse("Company\tNORVICK GmbH\n", QStringLiteral("maker"));
    const QDate today(2024, 5, 2);
    FontMetricsMeasure measure;
    int compared = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        if (name == QStringLiteral("unknown_field.txt"))
            continue;
        SCOPED_TRACE(name.toStdString());
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto s = ReadPosition(QString::fromUtf8(f.readAll()), name);
        QTemporaryDir dir;
        s->View.ProjectDirectory = dir.path();
        s->View.RevisionSuffix = QStringLiteral("120");
        s->Input.PositionName[0] = QStringLiteral("P1");
        s->View.ReportForm = 1;
        RecordingPrompts quiet;
        CalculatePosition(*s, ShippedContext(), quiet);
        if (!DesignFinished(*s))
            continue;  // neither saved nor output
        RedrawPanelView(*s);
        s->View.PositionFilePath = PositionFileFor(*s, QStringLiteral("P1"));
        s->View.SaveToPositionFile = 1;
        ASSERT_TRUE(SavePositionFile(*s, ShippedContext()).has_value());

        ReportDocument preview(DesignReportPages());
        BuildReportForOutput(preview, *s, ShippedContext(), maker, today);
        const QString previewPdf = dir.filePath(QStringLiteral("preview.pdf"));
        ASSERT_TRUE(WriteReportPdf(preview, previewPdf, measure, PdfDocumentInfo{}).has_value());

        ReportDocument report(DesignReportPages());
        PdfSteps steps(dir.path());
        const BatchOutcome outcome = OutputAllPositions({BatchPosition{QStringLiteral("P1"), 1, true}}, *s,
                                                        ShippedContext(), maker, today, quiet, report, steps);
        ASSERT_EQ(outcome.Output, 1);
        const auto shown = PdfPages(previewPdf);
        if (!shown)
            GTEST_SKIP() << "poppler-utils (scripts/install-deps) are not installed";
        const auto output = PdfPages(dir.filePath(QStringLiteral("P1.pdf")));
        ASSERT_TRUE(output.has_value());
        ASSERT_FALSE(shown->isEmpty());
        ASSERT_EQ(output->size(), shown->size());
        for (int page = 0; page < int(shown->size()); ++page) {
            const QStringList a = (*shown)[page].split(QLatin1Char('\n'));
            const QStringList b = (*output)[page].split(QLatin1Char('\n'));
            for (int line = 0; line < int(std::max(a.size(), b.size())); ++line) {
                const QString first = line < a.size() ? a[line] : QString();
                const QString second = line < b.size() ? b[line] : QString();
                EXPECT_EQ(second.toStdString(), first.toStdString()) << "page " << page + 1 << ", line " << line + 1;
            }
        }
        ++compared;
    }
    EXPECT_GE(compared, 8);
}
