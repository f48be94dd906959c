#include "cad/exchange_drawing_file.h"

#include "base/ini_file.h"
#include "design/part_result_tables.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "support/file_bytes.h"
#include "support/shipped_data.h"
#include "texts/text_resources.h"
#include "texts/transport_anchor_texts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The "key=value" lines of one section, in file order.
QStringList SectionLines(const QString& path, const QString& section)
{
    QStringList lines;
    bool inside = false;
    for (const QByteArray& raw : FileBytes(path).split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inside = line == QLatin1Char('[') + section + QLatin1Char(']');
        else if (inside && !line.isEmpty())
            lines.append(line);
    }
    return lines;
}

}  // namespace

// The value forms, under both decimal marks: a stored single-precision
// 12.3 cm is 12.30000019073486328125 exactly, times 10000 kept in full;
// 0.7 cm is 0.699999988079071 and truncates to 6999.
TEST(ExchangeDrawingFile, ValueForms)
{
    struct Case {
        QChar sep;
        float stored;
        const char* scaled;
    };
    const Case cases[] = {
        {'.', 12.3f, "123000.001907349"},
        {',', 12.3f, "123000,001907349"},
        {'.', 8.0f, "80000"},
        {',', -0.5f, "-5000"},
        {'.', 0.0f, "0"},
        {',', 0.25f, "2500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExchangeScaled(c.stored, c.sep), QString::fromLatin1(c.scaled)) << c.stored;
    EXPECT_EQ(ExchangeTruncated(0.7f), 6999);
    EXPECT_EQ(ExchangeTruncated(-0.5f), -5000);
    EXPECT_EQ(ExchangeTruncated(1e9f), 2147483647);  // held at the 32-bit end, never wrapped
    EXPECT_EQ(ExchangeFloat(1e15, '.'), QStringLiteral("1E15"));
    EXPECT_EQ(ExchangeFloat(90, ','), QStringLiteral("90"));
}

class ExchangeDrawingFileWrite : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("W_1.tlv"));
    std::unique_ptr<DesignContext> context = std::make_unique<DesignContext>();
    std::unique_ptr<DesignState> state = std::make_unique<DesignState>();
};

// An older file: its foreign section stays ahead of the rewritten ones, its
// transport-anchor section (not exported now) goes, and the file ends with
// the empty end mark.
TEST_F(ExchangeDrawingFileWrite, ReplacesItsSectionsAndKeepsOthers)
{
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[TAnkerinformation]\r\nTATelvoroJ=1\r\n[Eigenes]\r\nk=v\r\n[ENDEProgramm]\r\n");
    }
    ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, ','));
    const QByteArray bytes = FileBytes(path);
    EXPECT_TRUE(bytes.startsWith("[Eigenes]\r\nk=v\r\n"));
    EXPECT_TRUE(bytes.trimmed().endsWith("[ENDEProgramm]"));
    EXPECT_EQ(bytes.count("[ENDEProgramm]"), 1);
    EXPECT_FALSE(bytes.contains("TAnkerinformation"));
}

// A designation with a line break would split the value: nothing is
// written and the older file stays as it was.
TEST_F(ExchangeDrawingFileWrite, ValueWithLineBreakLeavesTheOldFile)
{
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Plattendaten]\r\nf=1\r\n");
    }
    state->Results.ArticleNumbers[14] = QStringLiteral("ZR\r\n[ENDEProgramm]");
    state->Derived.PartResults.Rows[1].Anchors.Entries.resize(1);
    state->Input.PinGridSize = {1, 1};
    state->Results.Pins.State[1][1] = 1;
    EXPECT_FALSE(WriteExchangeDrawingFile(path, *state, *context, '.'));
    EXPECT_EQ(FileBytes(path), QByteArray("[Plattendaten]\r\nf=1\r\n"));
}

// An element imported while the position still holds a hand-entered panel
// (kept for the end of the import mode): the panel sections describe no
// panel and no opening of it; the same state outside the import modes
// writes the hand-entered panel.
TEST_F(ExchangeDrawingFileWrite, ImportedElementCarriesNothingOfTheHandEnteredPanel)
{
    DesignState& s = *state;
    s.Input.RidgeInVs = 1;
    s.Derived.PanelPointX = {0, 0, 300, 600, 600};
    s.Derived.PanelPointY = {0, 300, 350, 300, 0};
    OutlinePolygon& vs = s.Derived.LayerOutlines.Vs;
    vs.Count = 4;
    vs.X = {0, 0, 0, 600, 600};
    vs.Y = {0, 0, 300, 300, 0};
    s.Derived.LayerOutlines.Ts = vs;
    s.Input.RectOpeningCount = 1;
    s.Derived.RectOpeningCuts[1].InVs = 1;
    s.Derived.RectOpeningCuts[1].InTs = 1;
    s.Input.PolyOpeningCount = 1;
    s.Derived.StrengtheningCount = 1;
    const QStringList sections = {"VSAussparungen", "TSAussparungen", "VSPAussparungen", "VSVerstarkungen"};

    ASSERT_TRUE(WriteExchangeDrawingFile(path, s, *context, '.'));
    EXPECT_EQ(SectionLines(path, "Vorsatzschicht").size(), 1 + 3 * 4);
    EXPECT_TRUE(SectionLines(path, "Plattendaten").contains("X4=6000000"));
    for (const QString& section : sections)
        EXPECT_FALSE(SectionLines(path, section).isEmpty()) << section.toStdString();

    for (const bool threeD : {true, false}) {
        s.View.CadImportState[0] = 1;
        s.View.Cad3DImportActive = threeD ? 1 : 0;
        s.View.CadImportState[4] = threeD ? 0 : 1;
        ASSERT_TRUE(WriteExchangeDrawingFile(path, s, *context, '.'));
        EXPECT_EQ(SectionLines(path, "Vorsatzschicht"), QStringList{"AnzPkt=0"});
        EXPECT_EQ(SectionLines(path, "Tragschicht"), QStringList{"AnzPkt=0"});
        const QStringList panel = SectionLines(path, "Plattendaten");
        EXPECT_TRUE(panel.contains("Fi=0"));
        for (int i = 1; i <= 5; ++i) {
            EXPECT_TRUE(panel.contains(QStringLiteral("X%1=0").arg(i))) << i;
            EXPECT_TRUE(panel.contains(QStringLiteral("Y%1=0").arg(i))) << i;
        }
        for (const QString& section : sections)
            EXPECT_TRUE(SectionLines(path, section).isEmpty()) << section.toStdString();
        EXPECT_TRUE(SectionLines(path, "Ankerinformation").contains(threeD ? "TelvoroDirekt=3" : "TelvoroDirekt=2"));
    }
}

// A full grid of double pins with every single pin: 32 x 32 x 2 + 52 entries,
// all listed; pin numbers above 999 take four digits. The last column's
// pair runs leftwards. The pins lie away from the anchors (none covered).
TEST_F(ExchangeDrawingFileWrite, FullPinGridIsListedWhole)
{
    state->Input.PinGridSize = {kMaxPinRows, kMaxPinColumns};
    state->View.PinDrawSize = 2;
    for (size_t i = 1; i <= kMaxPinRows; ++i)
        for (size_t j = 1; j <= kMaxPinColumns; ++j) {
            state->Results.Pins.State[i][j] = kTwoPins;
            state->Results.Pins.X[i][j] = 1000.0f + 10.0f * float(j);
            state->Results.Pins.Y[i][j] = 10.0f * float(i);
        }
    state->Results.Singles.SinglePinCount = kMaxSinglePins;
    for (size_t k = 1; k <= kMaxSinglePins; ++k) {
        state->Results.Singles.State[k] = 1;
        state->Results.Singles.X[k] = 2000.0f;
        state->Results.Singles.Y[k] = 10.0f * float(k);
    }
    const PartPinResults pins = CollectPartPinResults(*state);
    ASSERT_EQ(pins.Pins.size(), size_t(kMaxPinRows * kMaxPinColumns * 2 + kMaxSinglePins));
    EXPECT_EQ(pins.RowChain.size(), size_t(kMaxPinColumns * 2));
    EXPECT_EQ(pins.ColumnChain.size(), size_t(kMaxPinRows));
    // Row 1, column 32: (1320 - 2, 10) and (1320, 10).
    EXPECT_FLOAT_EQ(pins.Pins[62].X, 1318.0f);
    EXPECT_FLOAT_EQ(pins.Pins[63].X, 1320.0f);

    state->Derived.PartResults.Rows[1].Anchors.Entries.resize(1);
    ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, '.'));
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Nadelinformation"), QStringLiteral("01Anzahl"), 0), 2100);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nadelinformation"), QStringLiteral("012100s"), {}), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nadelinformation"), QStringLiteral("01064x"), {}),
              QStringLiteral("13200000"));
}

// The pin spacing limits are the design's admissible spacings (compression
// row, without and with the chosen strip), whether or not a view drew the
// pins before: 95.5 cm and, with a 2 cm strip, 110 cm.
TEST_F(ExchangeDrawingFileWrite, PinSpacingLimitsComeFromTheDesign)
{
    state->Results.PinMaxSpacing[1][0] = 95.5f;
    state->Results.PinMaxSpacing[1][2] = 110;
    state->Results.InsulationStripWidth = 2;
    state->Results.PinLabelValues = {0, 0};
    state->Input.PinGridSize = {1, 1};
    state->Results.Pins.State[1][1] = 1;
    state->Results.Pins.X[1][1] = 1000;
    ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, '.'));
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nadelinformation"), QStringLiteral("01N_Wert"), {}),
              QStringLiteral("955000"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nadelinformation"), QStringLiteral("01N_Wertm"), {}),
              QStringLiteral("1100000"));
}

// The transport anchors: the shipped catalogue and the maker's name of the
// shipped texts; a 4 t straight ball-head anchor (variant 12, row 4) of
// length 340 (length index 3), alpha 20 degrees and c 1.
class ExchangeDrawingTransportAnchors : public ExchangeDrawingFileWrite {
protected:
    void SetUp() override
    {
        context->Tables = ShippedTables();
        const auto texts = LoadTextResources(ShippedDataFolder() + QStringLiteral("/texts"));
        ASSERT_TRUE(texts.has_value());
        context->TransportAnchorTexts = TransportAnchorTextsOf(texts->Maker);

        state->View.TransportAnchorMode = 1;
        TransportAnchorSettings& a = state->Input.TransportAnchor;
        a.CadExport = 1;
        a.VariantCode = 12;
        a.Count = 2;
        a.MaterialIndex = 2;
        a.LengthIndex = 3;
        a.ExportAngle = 20;
        a.ExportScale = 1;
        a.LeftX = 100;
        a.LeftY = 250;
        a.RightX = 500.5f;
        a.RightY = 250;
        a.ObliqueStirrup = 1;
        a.SlingPicture = 0;
        a.RiggingPlant = 2;
        a.RiggingSite = 1;
        a.HookHeightPlant = 250;
        a.HookHeightSite = 300;
        TransportAnchorResults& r = state->Derived.TransportAnchor;
        r.ClassIndex = 4;
        r.LoadClass = 4;
        r.EbtNo = QStringLiteral("TA 4-340");
        r.TypeName = QStringLiteral("  NV-KA   4,0t. L=340mm ");
        r.Centroid = {300, 150.5f, 9};
        r.StrandLength = {180, 181, 200.5f, 201};
        r.StrandAngle = {60, 61.5, 45, 46};
        state->Derived.Import.Extent = {-12.5f, 0, 612.5f, 300.25f};
    }

    QString Key(const QString& key) const
    {
        IniFile ini;
        EXPECT_TRUE(ini.Load(path));
        return ini.ReadString(QStringLiteral("TAnkerinformation"), key, QStringLiteral("(none)"));
    }
};

// Row 4 of variant 12 (mm): head height r0 10, neck r1 3, shaft r4 18,
// head r5 36, foot r6 45, set-in r7 15, recess radius r8 47, foot taper r9
// 5.7, foot plate r10 4; bar s0 14, s1 450, bending s2 56; l = 340.
//   Ind05 36 x 0.05 = 1.8, Ind04 18 x 0.1 = 1.8, Ind06 45 x 0.05 = 2.25,
//   Ind08 4.7, Ind03 34, Ind07 1.5, Ind00 1, Ind01 0.3, Ind10 0.4;
//   Ind09 5.7f = 5.69999980926514 x 0.1 = 0.569999980926514;
//   Ind20 cos 20 x 45 = 0.939692620785908 x 45 = 42.2861679353659, in single
//         precision 42.2861671447754;
//   Ind22 t = 1.4 in single precision = 1.39999997615814;
//         (2t x 0 + t x 1) / cos 20 = 1.4898488560943, single 1.48984885215759;
//   Ind23 sin 20 x 45 = 0.342020143325669 x 45 = 15.3909064496551, single
//         15.3909063339233;
//   Ind21 -1; Ind11 14; Ind12 45; Ind13 (28 + 56) x 0.1 = 8.4, single
//         8.39999961853027.
// Every scaled value is x 10000, 15 digits, here with the decimal comma.
TEST_F(ExchangeDrawingTransportAnchors, SectionKeysInOrder)
{
    ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, ','));
    const QStringList expected{
        "TATelvoroJ=1",
        "X_Tlv_min=-125000",
        "Y_Tlv_min=0",
        "X_Tlv_max=6125000",
        "Y_Tlv_max=3002500",
        "TAnkAnzahl=2",
        "TAnkerStufe=40000",
        "TAnkTyp=12",
        "TAnkEBTN=TA 4-340",
        "TAnkMater=GV",
        "StrAnzahl=4",
        "TAnkBezeichnung1=NORVICK",
        "TAnkBezeichnung2=NV-KA",
        "TAnkBezeichnung3=4,0t.",
        "TAnkBezeichnung4=L=340mm",
        "X_TAli=1000000",
        "Y_TAli=2500000",
        "X_TAre=5005000",
        "Y_TAre=2500000",
        "KKA_AllTAInd05=18000",
        "KKA_AllTAInd04=18000",
        "KKA_AllTAInd06=22500",
        "KKA_AllTAInd08=47000",
        "KKA_RanTAInd20=422861,671447754",
        "KKA_AllTAInd03=340000",
        "KKA_AllTAInd07=15000",
        "KKA_AllTAInd00=10000",
        "KKA_AllTAInd01=3000",
        "KKA_AllTAInd09=5699,99980926514",
        "KKA_AllTAInd10=4000",
        "KKA_RanTAInd22=14898,4885215759",
        "KKA_RanTAInd23=153909,063339233",
        "KKA_RanTAInd00=1",
        "KKA_RanTAInd21=-1",
        "KKA_RanTAInd11=14",
        "KKA_AllTAInd12=450000",
        "KKA_AllTAInd13=83999,9961853027",
        "TABildTelvoroJ=0",
        "SchwxGes=3000000",
        "SchwyGes=1505000",
        "TAGehaeFTWInd=2",
        "TAGehaeBSInd=1",
        "TAStrangLgliFTW=1800000",
        "TAStrangLgreFTW=1810000",
        "TAStrangWliFTW=600000",
        "TAStrangWreFTW=615000",
        "TAStrangLgliBS=2005000",
        "TAStrangLgreBS=2010000",
        "TAStrangWliBS=450000",
        "TAStrangWreBS=460000",
        "TAHakenHFTW=2500000",
        "TAHakenHBS=3000000",
    };
    EXPECT_EQ(SectionLines(path, QStringLiteral("TAnkerinformation")), expected);
    // Between the pin results' place and the end mark.
    const QByteArray bytes = FileBytes(path);
    EXPECT_LT(bytes.indexOf("[Ankerinformation]"), bytes.indexOf("[TAnkerinformation]"));
    EXPECT_LT(bytes.indexOf("[TAnkerinformation]"), bytes.indexOf("[ENDEProgramm]"));
}

// Mode off, export off or another anchor: no section, and an older file's
// section is gone; with all three the section is written.
TEST_F(ExchangeDrawingTransportAnchors, WrittenOnlyForTheExportedBallHeadAnchor)
{
    struct Case {
        int mode, exported, variant;
        bool written;
    };
    for (const Case c : {Case{1, 1, 12, true}, Case{0, 1, 12, false}, Case{1, 0, 12, false}, Case{1, 1, 22, false},
                         Case{1, 1, 11, false}}) {
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[TAnkerinformation]\r\nTATelvoroJ=7\r\n[ENDEProgramm]\r\n");
        }
        state->View.TransportAnchorMode = c.mode;
        state->Input.TransportAnchor.CadExport = c.exported;
        state->Input.TransportAnchor.VariantCode = c.variant;
        ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, '.'));
        EXPECT_EQ(Key(QStringLiteral("TATelvoroJ")), c.written ? QStringLiteral("1") : QStringLiteral("(none)"))
            << c.mode << ' ' << c.exported << ' ' << c.variant;
    }
}

// Designations: at most eight words (ten give "StrAnzahl" 9), an empty or
// blank one gives one empty word. Materials beyond the three write no
// code; a class outside the rows writes zeros, not values of another row.
TEST_F(ExchangeDrawingTransportAnchors, DesignationWordsMaterialAndMissingRow)
{
    struct Case {
        const char* designation;
        int words;
        const char* lastWord;
    };
    for (const Case c :
         {Case{"a b c d e f g h i j", 9, "h"}, Case{"", 2, ""}, Case{"   ", 2, ""}, Case{"NV-KA", 2, "NV-KA"}}) {
        state->Derived.TransportAnchor.TypeName = QString::fromLatin1(c.designation);
        ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, '.'));
        EXPECT_EQ(Key(QStringLiteral("StrAnzahl")), QString::number(c.words)) << c.designation;
        EXPECT_EQ(Key(QStringLiteral("TAnkBezeichnung1")), QStringLiteral("NORVICK"));
        EXPECT_EQ(Key(QStringLiteral("TAnkBezeichnung%1").arg(c.words)), QString::fromLatin1(c.lastWord))
            << c.designation;
        EXPECT_EQ(Key(QStringLiteral("TAnkBezeichnung%1").arg(c.words + 1)), QStringLiteral("(none)"));
    }

    struct Material {
        int index;
        const char* code;
    };
    for (const Material m : {Material{1, ""}, Material{2, "GV"}, Material{3, "A4"}, Material{4, ""}}) {
        state->Input.TransportAnchor.MaterialIndex = m.index;
        ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, '.'));
        EXPECT_EQ(Key(QStringLiteral("TAnkMater")), QString::fromLatin1(m.code)) << m.index;
    }

    // Variant 12 has nine rows.
    for (const int row : {0, 10}) {
        state->Derived.TransportAnchor.ClassIndex = row;
        ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, '.'));
        for (const char* key : {"KKA_AllTAInd05", "KKA_AllTAInd03", "KKA_RanTAInd20", "KKA_RanTAInd22",
                                "KKA_RanTAInd11", "KKA_AllTAInd13"})
            EXPECT_EQ(Key(QString::fromLatin1(key)), QStringLiteral("0")) << row << ' ' << key;
        EXPECT_EQ(Key(QStringLiteral("KKA_RanTAInd21")), QStringLiteral("-1"));
    }
}

// A line break in the embedded-part name would split the value: the file
// is not written.
TEST_F(ExchangeDrawingTransportAnchors, LineBreakInANameIsRefused)
{
    state->Derived.TransportAnchor.EbtNo = QStringLiteral("TA\r\n[ENDEProgramm]");
    EXPECT_FALSE(WriteExchangeDrawingFile(path, *state, *context, '.'));
    EXPECT_FALSE(QFile::exists(path));
}
