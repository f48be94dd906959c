/*
 * Checks what the exchange XML reader makes of sound, altered and costly input. FixtureBytes loads
 * a file describing two parts, Edited and Without derive variants of it in memory, and
 * ParseExchangeXml turns the bytes into either layers, parts and lines or an error with file, line
 * and message. Most variants differ from the fixture in one place, so a failing case points to
 * that place. The message language and the numeric locales are shared by the whole process; the
 * tests that change them set them back at their end, because other tests compare English texts.
 */
#include "cad/exchange_xml_file.h"

#include "base/message_texts.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Reads the file anew at each call, so a caller may alter its copy freely. The check is EXPECT,
// not ASSERT, because ASSERT returns without a value and compiles only in functions returning
// void.
QByteArray FixtureBytes()
{
    QFile f(QStringLiteral(VRK_TEST_FIXTURES "/cad/two_parts.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The fixture with the first occurrence of `from` (from the given start
// text on) cut out or replaced.
QByteArray Edited(const QByteArray& from, const QByteArray& to, qsizetype after = 0)
{
    QByteArray b = FixtureBytes();
    const qsizetype at = b.indexOf(from, after);
    // The edits depend on the exact text of the fixture, spaces and line breaks included. When the
    // fixture is reformatted, this check fails and prints the text that was not found.
    EXPECT_GE(at, 0) << from.constData();
    return b.replace(at, from.size(), to);
}

// The fixture without the block from the n-th (0-based) `open` to its `close`.
QByteArray Without(const QByteArray& open, const QByteArray& close, int n)
{
    QByteArray b = FixtureBytes();
    qsizetype at = -1;
    // Starting at -1 makes the first search begin at byte 0, and at + 1 moves past the block just
    // found. With n = 1 the loop runs twice and stops at the second `open`.
    for (int i = 0; i <= n; ++i)
        at = b.indexOf(open, at + 1);
    // The block ends at the first `close` behind `open`, so it must not contain a nested element
    // of the same name. An `open` without its ">" also matches a tag with attributes, as
    // "<ExteriorLayer" does.
    const qsizetype end = b.indexOf(close, at) + close.size();
    EXPECT_GE(at, 0);
    return b.remove(at, end - at);
}

TEST(ExchangeXmlFile, ReadsTwoPartsWithTheirListsAndLayers)
{
    const auto f = ParseExchangeXml(FixtureBytes(), QStringLiteral("two_parts.xml"));
    // A failed result has no value to look into, so the test ends here and prints the reader's own
    // error text.
    ASSERT_TRUE(f) << f.error().ToString().toStdString();
    EXPECT_FLOAT_EQ(f->MaterialIndex, 7);
    EXPECT_FLOAT_EQ(f->Interior.Thickness, 8);
    EXPECT_FLOAT_EQ(f->Interior.Weight, 3.36f);
    EXPECT_FLOAT_EQ(f->Interior.Centroid[0], 313.39f);
    EXPECT_FLOAT_EQ(f->Exterior.Thickness, 14);
    EXPECT_FLOAT_EQ(f->Exterior.Weight, 5.9325f);
    // The exterior centroid is written Z, Y, X.
    EXPECT_FLOAT_EQ(f->Exterior.Centroid[0], 304.81f);
    // Index 2 is Z. Had the attributes been taken in the order they are written, 27 would stand at
    // index 0, so the two checks together prove that they are read by name.
    EXPECT_FLOAT_EQ(f->Exterior.Centroid[2], 27);
    ASSERT_EQ(f->PartCount, 2);
    const ImportModel& m = f->Model;
    // List sizes are asserted where the lines below index into the list; single values are only
    // expected, so one run reports all the wrong ones.
    ASSERT_EQ(m.Parts.size(), 2u);
    const ImportPart& p1 = m.Parts[0];
    EXPECT_FLOAT_EQ(p1.Weight, 1.56f);
    EXPECT_FLOAT_EQ(p1.CentroidY, 151.54f);
    EXPECT_FLOAT_EQ(p1.CentroidZ, 4);
    EXPECT_EQ(p1.Contour.size(), 4u);
    ASSERT_EQ(p1.Openings.size(), 1u);
    EXPECT_FLOAT_EQ(p1.Openings[0].Points[2].X, 200);
    ASSERT_EQ(p1.Strengthenings.size(), 1u);
    EXPECT_FLOAT_EQ(p1.Strengthenings[0].Thickness, 6);
    EXPECT_TRUE(p1.Strengthenings[0].Openings.empty());  // an "Openings" without an "Opening"
    const ImportPart& p2 = m.Parts[1];
    EXPECT_FLOAT_EQ(p2.CentroidX, 455);
    EXPECT_TRUE(p2.Openings.empty());
    ASSERT_EQ(p2.Strengthenings.size(), 1u);
    EXPECT_FLOAT_EQ(p2.Strengthenings[0].Thickness, 5.5f);
    ASSERT_EQ(p2.Strengthenings[0].Openings.size(), 1u);
    EXPECT_FLOAT_EQ(p2.Strengthenings[0].Openings[0].Bottom, 8);
    EXPECT_FLOAT_EQ(p2.Strengthenings[0].Openings[0].Points[1].x, 470);
    EXPECT_EQ(m.Bearing.ContourCount, 1);
    EXPECT_FLOAT_EQ(m.Bearing.Bottom, 20);
    EXPECT_EQ(m.Bearing.Contour.size(), 4u);
    EXPECT_EQ(m.Bearing.Openings.size(), 1u);
    EXPECT_TRUE(m.Bearing.Strengthenings.empty());
    ASSERT_EQ(m.Intersections.size(), 2u);
    EXPECT_FLOAT_EQ(m.Intersections[0].Points[0].x, 305);
    EXPECT_TRUE(m.Intersections[0].Openings.empty());
    EXPECT_EQ(m.Intersections[1].Openings.size(), 1u);
    ASSERT_EQ(m.OverallView.size(), 5u);
    // The last of the five lines; its style shows that the list is read to its end.
    EXPECT_FLOAT_EQ(m.OverallView[4].LineStyle, 2);
    EXPECT_FLOAT_EQ(m.OverallView[1].X1, 605);
    EXPECT_FLOAT_EQ(m.OverallView[1].Y2, 300);
}

// Which part's list decides: the last part's strengthenings, the first
// part's openings, the last intersection contour's openings.
TEST(ExchangeXmlFile, OptionalListsFollowTheirTestedEntry)
{
    {
        // Part 2 without strengthenings: part 1 loses its own too.
        const auto f = ParseExchangeXml(Without("<Strengthenings>", "</Strengthenings>", 1), QStringLiteral("x"));
        ASSERT_TRUE(f) << f.error().ToString().toStdString();
        EXPECT_TRUE(f->Model.Parts[0].Strengthenings.empty());
        EXPECT_TRUE(f->Model.Parts[1].Strengthenings.empty());
        // Only the strengthenings follow the last part. The openings are decided by another entry
        // and stay.
        EXPECT_EQ(f->Model.Parts[0].Openings.size(), 1u);
    }
    {
        // Part 1 without strengthenings: part 2 keeps its own.
        const auto f = ParseExchangeXml(Without("<Strengthenings>", "</Strengthenings>", 0), QStringLiteral("x"));
        ASSERT_TRUE(f) << f.error().ToString().toStdString();
        EXPECT_TRUE(f->Model.Parts[0].Strengthenings.empty());
        // The reverse of the case above: the last part still has its list, so a missing one in an
        // earlier part means just "none" for that part.
        EXPECT_EQ(f->Model.Parts[1].Strengthenings.size(), 1u);
    }
    {
        // The first "<Openings>" of the file is part 1's facing openings
        // (its strengthening's list is written "<Openings/>").
        const auto f = ParseExchangeXml(Without("<Openings>", "</Openings>", 0), QStringLiteral("x"));
        ASSERT_TRUE(f) << f.error().ToString().toStdString();
        EXPECT_TRUE(f->Model.Parts[0].Openings.empty());
        // The bearing contour's openings do not depend on those of the parts.
        EXPECT_EQ(f->Model.Bearing.Openings.size(), 1u);
    }
    {
        // The filled block is cut out and an empty <Intersection/> is put before <OverallView>.
        // The element may be empty and then gives no contours, whereas an empty <Points> or
        // <Lines> is an error in the damaged files below.
        const auto f = ParseExchangeXml(
            Without("<Intersection>", "</Intersection>", 0).replace("<OverallView>", "<Intersection/><OverallView>"),
            QStringLiteral("x"));
        ASSERT_TRUE(f) << f.error().ToString().toStdString();
        EXPECT_TRUE(f->Model.Intersections.empty());
    }
}

// Success here shows that the reader stops early: the seven contours have no attributes and the
// exterior layer is missing, and either would be an error if the reader went on. The count is
// still reported, while the part list stays empty.
TEST(ExchangeXmlFile, SevenPartsStopAfterTheInteriorLayer)
{
    QByteArray parts;
    for (int i = 0; i < 7; ++i)
        parts += "<Contour/>";
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<TransferData><Geometries>"
                           "<InteriorLayer MaterialIndex=\"6\" Thickness=\"9\" Weight=\"2\">"
                           "<Centroid X=\"1\" Y=\"2\" Z=\"3\"/><Contours>" +
                           parts + "</Contours></InteriorLayer></Geometries></TransferData>";
    const auto f = ParseExchangeXml(xml, QStringLiteral("seven.xml"));
    ASSERT_TRUE(f) << f.error().ToString().toStdString();
    EXPECT_EQ(f->PartCount, 7);
    EXPECT_FLOAT_EQ(f->Interior.Thickness, 9);
    EXPECT_TRUE(f->Model.Parts.empty());
}

TEST(ExchangeXmlFile, DamagedFilesAreErrorsWithTheirLine)
{
    // The rows about empty lists rename tags instead of deleting them: "<Lines>" becomes
    // "<Lines/><Old>" and "</Lines>" becomes "</Old>". The XML stays well-formed, so the error
    // must come from the empty list and not from the syntax.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;  // part of the error text
        int line;             // 0: any
    } cases[] = {
        {"cut off", FixtureBytes().left(600), "", 0},
        {"not XML", "Thickness=8\r\n", "", 0},
        {"no exterior layer", Without("<ExteriorLayer", "</ExteriorLayer>", 0), "has no <ExteriorLayer>", 11},
        {"missing attribute", Edited(" Bottom=\"0\"", ""), "has no attribute Bottom", 15},
        {"no number", Edited("Thickness=\"8\" Weight=\"1.56\"", "Thickness=\"8cm\" Weight=\"1.56\""),
         "Thickness=\"8cm\" of <Contour> is not a number", 15},
        {"no points",
         Edited("<Point X=\"0\" Y=\"0\"/>\n            <Point X=\"605\" Y=\"0\"/>\n            <Point X=\"605\" "
                "Y=\"300\"/>\n            <Point X=\"0\" Y=\"300\"/>",
                ""),
         "<Points> has no entries", 0},
        {"no lines", Edited("<Lines>", "<Lines/><Old>").replace("</Lines>", "</Old>"), "<Lines> has no entries", 0},
        {"empty facing openings",
         Edited("<Openings>\n            <Opening Thickness=\"8\"", "<Openings/><X><Opening Thickness=\"8\"")
             .replace("</Openings>\n        </Contour>\n        <Contour Thickness",
                      "</X>\n        </Contour>\n        <Contour Thickness"),
         "<Openings> has no entries", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = ParseExchangeXml(c.bytes, QStringLiteral("bad.xml"));
        // The error may be read only from a failed result, so an accepted file ends the test here.
        ASSERT_FALSE(f);
        EXPECT_EQ(f.error().File, QStringLiteral("bad.xml"));
        // An empty message is contained in any text. The first two rows therefore ask only for an
        // error with the right file name, since the wording there may be the XML library's.
        EXPECT_TRUE(f.error().Message.contains(QLatin1StringView(c.message))) << f.error().ToString().toStdString();
        if (c.line) {
            EXPECT_EQ(f.error().Line, c.line);
        }
    }

    // A German session reads what is wrong in German.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* german;
    } german[] = {
        {"no exterior layer", Without("<ExteriorLayer", "</ExteriorLayer>", 0), "hat kein <ExteriorLayer>"},
        {"missing attribute", Edited(" Bottom=\"0\"", ""), "hat kein Attribut Bottom"},
        {"no number", Edited("Thickness=\"8\" Weight=\"1.56\"", "Thickness=\"8cm\" Weight=\"1.56\""),
         "Thickness=\"8cm\" von <Contour> ist keine Zahl"},
        {"no lines", Edited("<Lines>", "<Lines/><Old>").replace("</Lines>", "</Old>"), "<Lines> hat keine Einträge"},
    };
    // Switched only after the English cases have run; the parser takes no language argument and
    // words its errors in the language set at the time.
    SetMessageLanguage(1);
    for (const auto& c : german) {
        const auto f = ParseExchangeXml(c.bytes, QStringLiteral("bad.xml"));
        ASSERT_FALSE(f) << c.what;
        // The expected text holds an "ä", which is two bytes in the source. It must be decoded as
        // UTF-8; the Latin-1 view used above would see two characters.
        EXPECT_TRUE(f.error().Message.contains(QString::fromUtf8(c.german)))
            << c.what << ": " << f.error().Message.toStdString();
    }
    SetMessageLanguage(2);
}

// Files made to cost minutes and gigabytes are refused while they are read:
// too many elements or attributes, or entities that could expand without
// end. The same files without the excess read (the other tests).
TEST(ExchangeXmlFile, HostileFilesAreRefusedWhileRead)
{
    QByteArray manyElements;
    // The bound is included, which gives 200001 elements in addition to the fixture's own.
    for (int i = 0; i <= 200000; ++i)
        manyElements += "<E/>";
    QByteArray manyAttributes = "<TransferData";
    // The names are numbered because XML forbids the same attribute twice on one element; a repeat
    // would fail as a syntax error instead. With the element's own 2 this makes 67.
    for (int i = 0; i < 65; ++i)
        manyAttributes += " a" + QByteArray::number(i) + "=\"0\"";
    // The entity is tiny and nothing refers to it: declaring one is enough to be refused.
    const QByteArray entities = "<?xml version=\"1.0\"?>\n<!DOCTYPE TransferData [<!ENTITY e \"<E/><E/>\">]>\n";
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"200001 elements more", Edited("</TransferData>", manyElements + "</TransferData>"), "more elements"},
        {"65 attributes on one element", Edited("<TransferData", manyAttributes), "more elements"},
        {"entities declared", Edited("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", entities), "declares entities"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = ParseExchangeXml(c.bytes, QStringLiteral("hostile.xml"));
        ASSERT_FALSE(f);
        EXPECT_EQ(f.error().File, QStringLiteral("hostile.xml"));
        EXPECT_TRUE(f.error().Message.contains(QLatin1StringView(c.message))) << f.error().ToString().toStdString();
    }
    // 64 attributes (the element has 2 of its own), the bound itself, and a
    // '=' inside a value are no excess; a document type without a subset of
    // its own reads.
    QByteArray bound = "<TransferData b=\"x=y\"";
    // b, a0 to a60 and the element's own two: 1 + 61 + 2 = 64. If the '=' inside the value of b
    // were counted as well, the sum would be 65 and the file refused.
    for (int i = 0; i < 61; ++i)
        bound += " a" + QByteArray::number(i) + "=\"0\"";
    EXPECT_TRUE(ParseExchangeXml(Edited("<TransferData", bound), QStringLiteral("bound.xml")));
    // The bracket stands inside the quoted system name and must not be taken for the start of a
    // declaration subset.
    EXPECT_TRUE(ParseExchangeXml(Edited("<TransferData", "<!DOCTYPE TransferData SYSTEM \"t[1].dtd\">\n<TransferData"),
                                 QStringLiteral("system.xml")));
}

// A document type with declarations of its own: the XML reader works
// through attribute declarations at a cost that grows with their square
// and then through all of them at every element (a file of 1.4 MB took 46 s,
// one of 7.6 MB more than 300 s). The exchange file never has one; it is
// refused before it is read, whatever the file's encoding, and so is a
// file that holds more than 64 KB before its first element.
TEST(ExchangeXmlFile, DocumentTypesOfTheirOwnAreRefusedUnread)
{
    QByteArray declarations = "<!DOCTYPE TransferData [<!ATTLIST Z";
    for (int i = 0; i < 6000; ++i)
        declarations += " a" + QByteArray::number(i) + " CDATA \"x\"";
    // Ends with the start tag's text, because the edit replaces exactly that text; the root
    // element thus follows the document type intact.
    declarations += ">]>\n<TransferData";
    // One cheap declaration, neither an entity nor large: the refusal depends on the subset being
    // there, not on its size.
    const QByteArray oneDefault = "<!DOCTYPE TransferData [<!ATTLIST Point Z CDATA \"0\">]>\n<TransferData";
    QByteArray utf16;
    {
        const QString text = QString::fromUtf8(Edited("<TransferData", oneDefault))
                                 .replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""));
        // The mark FF FE announces low byte first, which matches the string's memory on a
        // little-endian machine. size() counts 16-bit units, hence the factor for bytes. A zero
        // byte follows each ASCII character, so a plain byte search for the document type would
        // miss it.
        utf16 = QByteArray("\xFF\xFE") +
                QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    }
    // In the comment row "--" becomes "- " because XML forbids a double hyphen inside a comment.
    // The length stays 65 x 1024 = 66560 bytes, just above 64 KB = 65536.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"one attribute default", Edited("<TransferData", oneDefault), "a document type definition of its own"},
        // The reader takes a document type even inside the root element.
        {"after the root element began",
         Edited("<Geometries>", QByteArray(declarations).replace(">]>\n<TransferData", ">]>\n<Geometries>")),
         "a document type definition of its own"},
        {"6000 attribute declarations", Edited("<TransferData", declarations), "a document type definition of its own"},
        {"in UTF-16", utf16, "a document type definition of its own"},
        {"65 KB of comment before the root",
         Edited("<TransferData", "<!--" + QByteArray(65 * 1024, '-').replace("--", "- ") + "-->\n<TransferData"),
         "more than 64 KB come before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = ParseExchangeXml(c.bytes, QStringLiteral("vrk.xml"));
        ASSERT_FALSE(f);
        EXPECT_TRUE(f.error().ToString().startsWith(QStringLiteral("vrk.xml"))) << f.error().ToString().toStdString();
        EXPECT_TRUE(f.error().Message.contains(QLatin1StringView(c.message))) << f.error().ToString().toStdString();
    }
    SetMessageLanguage(1);
    const auto german = ParseExchangeXml(Edited("<TransferData", oneDefault), QStringLiteral("vrk.xml"));
    ASSERT_FALSE(german);
    EXPECT_TRUE(german.error().Message.contains(QStringLiteral("eigene Dokumenttyp-Definition")))
        << german.error().Message.toStdString();
    SetMessageLanguage(2);
}

TEST(ExchangeXmlFile, NumbersReadTheSameInEveryLocale)
{
    // Point and comma both count as decimal mark, and blanks around the number are ignored.
    // Trailing text, an empty string, "nan" and "inf" are refused, as is 1e39, which exceeds the
    // largest float of about 3.4e38.
    const struct {
        const char* text;
        bool ok;
        float value;
    } numbers[] = {
        {"12.5", true, 12.5f}, {" 3 ", true, 3},  {"12,5", true, 12.5f}, {"-0.25", true, -0.25f}, {"1e2", true, 100},
        {"", false, 0},        {"8cm", false, 0}, {"nan", false, 0},     {"inf", false, 0},       {"1e39", false, 0},
    };
    // A default-constructed QLocale is a copy of the current default, kept to be put back at the
    // end.
    const QLocale before;
    for (const char* locale : {"de_DE", "en_US"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        // Qt's default locale and the C library's are separate settings, and number conversions
        // may follow either, so both are switched. Where the system lacks the named locale,
        // setlocale changes nothing and only the Qt side varies.
        std::setlocale(LC_NUMERIC, (std::string(locale) + ".UTF-8").c_str());
        for (const auto& n : numbers) {
            SCOPED_TRACE(n.text);
            float v = -1;
            EXPECT_EQ(ParseExchangeNumber(QString::fromLatin1(n.text), v), n.ok);
            // After a refusal the content of v is not checked, so callers should go by the
            // returned flag.
            if (n.ok) {
                EXPECT_FLOAT_EQ(v, n.value);
            }
        }
        // The whole file is read again under each locale, to cover the path from attribute to
        // model and not only the number function.
        const auto f = ParseExchangeXml(FixtureBytes(), QStringLiteral("two_parts.xml"));
        ASSERT_TRUE(f);
        EXPECT_FLOAT_EQ(f->Model.Parts[0].Weight, 1.56f);
        EXPECT_FLOAT_EQ(f->Exterior.Weight, 5.9325f);
    }
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(before);
}

}  // namespace
