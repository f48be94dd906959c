/*
 * Writes pins and anchors into a transfer file and reads the XML back to compare the attributes as
 * text. The fixture copies a sample file into a temporary directory and fills one DesignState with
 * a small hand-entered panel; each test changes that state, calls ExportResultsXml, and then calls
 * Results to parse what is on disk. The formatting of coordinates and angles is checked
 * separately, because the other tests compare exact strings that depend on it.
 */
#include "cad/results_xml_export.h"

#include "model/design_state.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

TEST(ResultsXml, CoordinateAndAngleForms)
{
    // The texts follow from rounding to five significant digits and then writing three decimals:
    // 1234.5678 becomes 1234.6 and is written 1234.600, and 12345.67 becomes 12346.000. A small
    // negative value that rounds to zero loses its sign.
    const struct {
        double value;
        const char* text;
    } coordinates[] = {
        {12.3456, "12.346"}, {1234.5678, "1234.600"}, {-2, "-2.000"},     {0, "0.000"},      {0.00049, "0.000"},
        {37.5, "37.500"},    {99999.4, "99999.000"},  {-0.0001, "0.000"}, {8.4853, "8.485"}, {12345.67, "12346.000"},
    };
    for (const auto& c : coordinates)
        EXPECT_EQ(XmlCoordinate(c.value), QString::fromLatin1(c.text)) << c.value;
    // Angles are written as whole degrees without decimals, so 89.6 becomes 90.
    const struct {
        double value;
        const char* text;
    } angles[] = {{45, "45"}, {90, "90"}, {180, "180"}, {-90, "-90"}, {-135, "-135"}, {0, "0"}, {89.6, "90"}};
    for (const auto& a : angles)
        EXPECT_EQ(XmlAngle(a.value), QString::fromLatin1(a.text)) << a.value;
}

// Values stay text because the written form is what is being checked. A missing attribute reads as
// an empty string, so HasTilt records whether the attribute is there at all.
struct Written {
    QString Name, X, Y, Z, Angle, Tilt;
    bool HasTilt = false;
};

// Reads the direct Part children in document order. A null list element also gives an empty
// result, so a test that cares whether the list exists has to check isNull itself.
std::vector<Written> PartsUnder(const QDomElement& list)
{
    std::vector<Written> out;
    for (QDomElement p = list.firstChildElement("Part"); !p.isNull(); p = p.nextSiblingElement("Part")) {
        const QDomElement pt = p.firstChildElement("PlacementPoint");
        const QDomElement o = p.firstChildElement("Orientation");
        out.push_back({p.attribute("Name"), pt.attribute("X"), pt.attribute("Y"), pt.attribute("Z"),
                       o.attribute("Angle"), o.attribute("TiltAngle"), o.hasAttribute("TiltAngle")});
    }
    return out;
}

class ResultsXmlExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("transfer.xml");
        ASSERT_TRUE(QFile::copy(VRK_TEST_FIXTURES "/cad/transfer_data.xml", path_));
        // The copy can take over read-only permissions from the fixture, and the export has to
        // write to it.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        // A hand-entered panel, facing layer 7 cm, connector pins of 60 mm
        // embedment: the pins sit at depth 1.0.
        s_.Input.VsThickness = 7;
        // Embedment is in mm and the layer in cm: 7 - 60 / 10 = 1.0.
        s_.Results.PinEmbedment[0] = 60;
        s_.Input.PinType = PinTypeCode::ConnectorPin;
        // Only the negative offset moves the origin: -3 raises y by 3, while 5 leaves x at 0. The
        // pin at (20, 10) is therefore written at (20, 13).
        s_.Input.VsOffsetLeft = 5;
        s_.Input.VsOffsetBottomLeft = -3;
        // The surrounding spaces must not reach the file; the expected name is the trimmed one.
        s_.Results.ArticleNumbers[0] = "  NV45ZR240  ";
        // Grid cells are indexed from 1, so the two cells filled below are [1][1] and [1][2].
        s_.Input.PinGridSize = {1, 2};
        s_.Results.Pins.State[1][1] = kOnePin;
        s_.Results.Pins.X[1][1] = 20;
        s_.Results.Pins.Y[1][1] = 10;
        s_.Results.Pins.State[1][2] = kTwoPins;
        s_.Results.Pins.X[1][2] = 40;
        s_.Results.Pins.Y[1][2] = 10;
        s_.View.PinDrawSize = 10;
        s_.Input.AnchorSystem = AnchorSystemCode::Krt;  // slots without articles: no anchor
        s_.View.TransportAnchorMode = 1;
        s_.Derived.TransportAnchor.ArticleNo = " TA-25 ";
        s_.Derived.TransportAnchor.Centroid = {150, 100, 12.5f};
        s_.Input.TransportAnchor.LeftX = 50;
        s_.Input.TransportAnchor.LeftY = 200;
        s_.Input.TransportAnchor.RightX = 250;
        s_.Input.TransportAnchor.RightY = 200;
        // Built last because it is derived from the state filled in above. Tests that change the
        // state afterwards edit this model directly when they need a different one.
        s_.Derived.Import = HandEnteredXmlModel(s_);
    }

    // Parses the file anew on each call, so it can follow every export. The document stays in
    // doc_, where tests reach the content outside the results. The checks are EXPECT and not
    // ASSERT because the function returns a value.
    QDomElement Results()
    {
        QFile f(path_);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(doc_.setContent(f.readAll()));
        return doc_.documentElement().firstChildElement("CalculationResults");
    }

    QTemporaryDir dir_;
    QString path_;
    DesignState s_;
    std::unique_ptr<DesignTables> tables_ = std::make_unique<DesignTables>();
    QDomDocument doc_;
};

TEST_F(ResultsXmlExport, PinsAndTransportAnchorsOfAHandEnteredPanelAtItsOrigin)
{
    ASSERT_TRUE(ExportResultsXml(path_, s_, *tables_));
    const QDomElement results = Results();
    // The file's own content stays.
    EXPECT_EQ(doc_.documentElement().firstChildElement("Element").attribute("Name"), "W1");
    const std::vector<Written> pins = PartsUnder(results.firstChildElement("Needles"));
    // Origin (0, 3); a double pin at x 40 splits by PinDrawSize / 4 = 2.5.
    ASSERT_EQ(pins.size(), 3u);
    const char* xs[] = {"20.000", "37.500", "42.500"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pins[i].Name, "NV45ZR240");
        EXPECT_EQ(pins[i].X, xs[i]);
        EXPECT_EQ(pins[i].Y, "13.000");
        EXPECT_EQ(pins[i].Z, "1.000");
        EXPECT_EQ(pins[i].Angle, "45");
        EXPECT_FALSE(pins[i].HasTilt);
    }
    const std::vector<Written> anchors = PartsUnder(results.firstChildElement("Anchors"));
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0].Name, "TA-25");
    EXPECT_EQ(anchors[0].X, "50.000");
    // 200 plus the origin's 3. The position comes from the left and right anchor inputs, and the
    // centroid supplies only the depth of 12.5.
    EXPECT_EQ(anchors[0].Y, "203.000");
    EXPECT_EQ(anchors[0].Z, "12.500");
    EXPECT_EQ(anchors[0].Angle, "0");
    EXPECT_EQ(anchors[0].Tilt, "-90");
    EXPECT_EQ(anchors[1].X, "250.000");
}

TEST_F(ResultsXmlExport, ClipOnPinsKeepTheCoverAndAnEmptyPinNameWritesNoPin)
{
    s_.Input.PinType = PinTypeCode::ClipOnPin;
    s_.Input.ConcreteCover = 3.5f;
    ASSERT_TRUE(ExportResultsXml(path_, s_, *tables_));
    // For this pin type the depth is the concrete cover itself, not the layer thickness less the
    // embedment.
    EXPECT_EQ(PartsUnder(Results().firstChildElement("Needles"))[0].Z, "3.500");

    // Nothing but spaces counts as no name. The pin list is still written, only without parts, and
    // the transport anchors are not affected.
    s_.Results.ArticleNumbers[0] = "   ";
    ASSERT_TRUE(ExportResultsXml(path_, s_, *tables_));
    const QDomElement results = Results();
    EXPECT_FALSE(results.firstChildElement("Needles").isNull());
    EXPECT_TRUE(PartsUnder(results.firstChildElement("Needles")).empty());
    EXPECT_EQ(PartsUnder(results.firstChildElement("Anchors")).size(), 2u);
}

TEST_F(ResultsXmlExport, ASecondExportReplacesTheFirstOne)
{
    ASSERT_TRUE(ExportResultsXml(path_, s_, *tables_));
    // The changed position shows that the second result was written, while the counts below show
    // that the first one is gone.
    s_.Input.TransportAnchor.LeftX = 60;
    ASSERT_TRUE(ExportResultsXml(path_, s_, *tables_));
    const QDomElement results = Results();
    EXPECT_EQ(doc_.documentElement().elementsByTagName("CalculationResults").size(), 1);
    EXPECT_EQ(results.elementsByTagName("Needles").size(), 1);
    EXPECT_EQ(results.elementsByTagName("Anchors").size(), 1);
    EXPECT_EQ(PartsUnder(results.firstChildElement("Needles")).size(), 3u);
    const std::vector<Written> anchors = PartsUnder(results.firstChildElement("Anchors"));
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0].X, "60.000");
}

// An element of two 300 x 300 parts side by side (x 0..300 and 305..605):
// exporting part 1, part 2 and part 1 again leaves each part's pins and
// transport anchors in the file once, part 2's at its own origin (x 305).
TEST_F(ResultsXmlExport, EachPartReplacesOnlyItsOwnEntries)
{
    // Replaces the hand-entered model of the fixture; the pins and anchors stay as set there and
    // are written relative to the selected part.
    ImportModel& m = s_.Derived.Import;
    SetImportPartCount(m, 2);
    for (int c = 0; c < 2; ++c) {
        ImportPart& part = m.Parts[size_t(c)];
        const float x0 = c == 0 ? 0 : 305;
        part.Contour = {{x0, 0}, {x0 + 300, 0}, {x0 + 300, 300}, {x0, 300}};
        part.MinX = x0;
        part.MinY = 0;
        part.MaxX = x0 + 300;
        part.MaxY = 300;
    }
    // Element [0] marks the panel as imported; the lambda then selects the part to export through
    // element [1].
    s_.View.CadImportState[0] = 1;
    // A failed ASSERT leaves only the lambda, not the test, which is why the part number is
    // printed with it.
    const auto exportPart = [&](int c) {
        s_.View.CadImportState[1] = c;
        ASSERT_TRUE(ExportResultsXml(path_, s_, *tables_)) << c;
    };
    exportPart(0);
    exportPart(1);
    exportPart(0);
    const QDomElement results = Results();
    // Part 2's pins are moved by its origin: 305 + 20 = 325, and the double pin at 305 + 40 splits
    // into 342.5 and 347.5.
    std::vector<QString> pinXs;
    for (const Written& w : PartsUnder(results.firstChildElement("Needles")))
        pinXs.push_back(w.X);
    // Part 2's pins first now: part 1's were replaced by its second export.
    const std::vector<QString> wantPins = {"325.000", "342.500", "347.500", "20.000", "37.500", "42.500"};
    EXPECT_EQ(pinXs, wantPins);
    std::vector<QString> anchorXs;
    for (const Written& w : PartsUnder(results.firstChildElement("Anchors")))
        anchorXs.push_back(w.X);
    // Part 2 first again, at 305 + 50 and 305 + 250, then part 1 at its unshifted positions.
    const std::vector<QString> wantAnchors = {"355.000", "555.000", "50.000", "250.000"};
    EXPECT_EQ(anchorXs, wantAnchors);
}

TEST_F(ResultsXmlExport, DlxPinAnchorsCrossByHalfTheirLength)
{
    // Facing layer below the load-bearing layer; L = 24.0 gives d = 8.485.
    s_.Derived.Import.Bearing.Bottom = 10;
    s_.Input.AnchorSystem = AnchorSystemCode::Dlx;
    s_.Results.DlxTexts[0] = "NVZR00240";
    // With the origin's 3 the crossing point is (100, 53). The two pins stand 0.5 to either side
    // of it in x, and half the length at 45 degrees, 12 x 0.7071 = 8.485, below and above it in y.
    s_.Results.FlatAnchor1XY = {100, 50};
    // Transport anchors go into the same Anchors list, so they are switched off to leave the pin
    // anchors.
    s_.View.TransportAnchorMode = 0;
    ASSERT_TRUE(ExportResultsXml(path_, s_, *tables_));
    const std::vector<Written> anchors = PartsUnder(Results().firstChildElement("Anchors"));
    // At least two, because only the first crossing pair is checked here.
    ASSERT_GE(anchors.size(), 2u);
    EXPECT_EQ(anchors[0].Name, "NVZR00240");
    EXPECT_EQ(anchors[0].X, "99.500");
    EXPECT_EQ(anchors[0].Y, "44.515");  // 53 - 8.485
    EXPECT_EQ(anchors[0].Tilt, "-45");
    EXPECT_EQ(anchors[1].X, "100.500");
    EXPECT_EQ(anchors[1].Y, "61.485");
    EXPECT_EQ(anchors[1].Tilt, "45");
}

TEST_F(ResultsXmlExport, AFileTheExportCannotUseIsAnErrorAndKeepsItsContent)
{
    const struct {
        const char* name;
        QByteArray content;
        const char* message;  // part of the error, or null
    } cases[] = {
        {"not well formed", "<TransferData><Element>", nullptr},
        {"other root", "<Other/>", nullptr},
        // The XML reader would work through every attribute declaration at
        // each element: refused before the file is read.
        {"a document type of its own", "<!DOCTYPE TransferData [<!ATTLIST Z a CDATA \"x\">]><TransferData/>",
         "a document type definition of its own"},
    };
    for (const auto& c : cases) {
        QFile f(path_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        // Closing writes the buffered content to disk before the export opens the same path.
        f.close();
        const auto exported = ExportResultsXml(path_, s_, *tables_);
        ASSERT_FALSE(exported) << c.name;
        // The error has to name the path that was passed in, so that a message can show which file
        // was refused.
        EXPECT_EQ(exported.error().File, path_);
        if (c.message) {
            EXPECT_TRUE(exported.error().Message.contains(QLatin1String(c.message)))
                << exported.error().Message.toStdString();
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The bytes must match exactly: a refused export may not leave the file truncated or
        // partly rewritten.
        EXPECT_EQ(f.readAll(), c.content) << c.name;
    }
    // A path with no file is an error as well; the export adds to an existing transfer file.
    EXPECT_FALSE(ExportResultsXml(dir_.filePath("missing.xml"), s_, *tables_));
}

}  // namespace
