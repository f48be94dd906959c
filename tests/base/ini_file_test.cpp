/*
 * Exercises IniFile on text in memory and on files in temporary folders, and the Windows-1252
 * codec whose encoding those files use. Values go in through the Write methods, and the result is
 * examined as raw bytes, as ToText output or through a second IniFile that parsed it, so writing
 * and reading are checked against fixed text as well as against each other. ReadAll and WriteAll
 * go round IniFile to see or make exact bytes.
 */
#include "base/ini_file.h"
#include "base/text_codec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, so checks that expect some text in it fail.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opened without QIODevice::Text, so line ends reach the disk as given. ASSERT_TRUE needs a void
// function and leaves only this helper; the calling test goes on. The file is flushed and closed
// on return, before the caller reads it.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(IniFile, RoundTripInWindows1252WithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DefaultU.ini");
    IniFile ini;
    ini.WriteString("PS_Tragschichtwerte", "Bezeichnung", QString::fromUtf8("Wärmedämmung Ø 8"));
    ini.WriteFloat("PS_Tragschichtwerte", "Lges", 600.5);
    ini.WriteInteger("PS_Tragschichtwerte", "Prog_Ver_Num", 33106);
    ASSERT_TRUE(ini.Save(path).has_value());

    const QByteArray bytes = ReadAll(path);
    // ä = E4, Ø = D8 in Windows-1252; lines end in CR LF; "." decimals.
    EXPECT_TRUE(bytes.contains("Bezeichnung=W\xE4rmed\xE4mmung \xD8 8\r\n"));
    EXPECT_TRUE(bytes.contains("Lges=600.5\r\n"));
    // Even a blank line is CR LF CR LF, so two adjacent LFs would mean a line end written without
    // its CR.
    EXPECT_FALSE(bytes.contains("\n\n"));

    const auto read = IniFile::Read(path);
    ASSERT_TRUE(read.has_value());
    const IniFile& back = *read;
    // Asked for in another case than written: section and key lookups ignore case.
    EXPECT_EQ(back.ReadString("ps_tragschichtwerte", "BEZEICHNUNG", ""), QString::fromUtf8("Wärmedämmung Ø 8"));
    EXPECT_DOUBLE_EQ(back.ReadFloat("PS_Tragschichtwerte", "Lges", 0), 600.5);
    EXPECT_EQ(back.ReadInteger("PS_Tragschichtwerte", "Prog_Ver_Num", 0), 33106);
}

TEST(IniFile, ForeignSectionsAndKeyOrderAreKept)
{
    IniFile ini;
    ini.LoadFromText("; made by hand\r\n[Fremd]\r\nA=1\r\nB=2\r\n[Werte]\r\nX=1\r\nY=2\r\nZ=3\r\n");
    ini.WriteString("Werte", "y", "20");  // replaced in place, whatever its case
    ini.WriteString("Werte", "W", "4");   // new keys go last
    ini.WriteString("Neu", "K", "v");
    EXPECT_EQ(ini.Keys("Werte"), QStringList({"X", "Y", "Z", "W"}));
    EXPECT_EQ(ini.ReadString("Werte", "Y", ""), QStringLiteral("20"));
    // The key keeps its loaded spelling Y although it was written as y. ToText ends each section
    // with a blank line, which the loaded text did not have.
    EXPECT_EQ(
        ini.ToText(),
        QStringLiteral("; made by hand\r\n[Fremd]\r\nA=1\r\nB=2\r\n\r\n[Werte]\r\nX=1\r\nY=20\r\nZ=3\r\nW=4\r\n\r\n"
                       "[Neu]\r\nK=v\r\n\r\n"));

    ini.EraseSection("werte");
    EXPECT_FALSE(ini.SectionExists("Werte"));
    EXPECT_EQ(ini.Sections(), QStringList({"Fremd", "Neu"}));
}

TEST(IniFile, DefaultsForMissingOrBadValues)
{
    IniFile ini;
    ini.LoadFromText("[S]\nI=1.5\nF=abc\nG=2,75\nH= 7 \nE=\nN=nan\n");
    EXPECT_EQ(ini.ReadInteger("S", "I", 9), 9);  // not a whole number
    EXPECT_EQ(ini.ReadInteger("S", "H", 9), 7);
    EXPECT_EQ(ini.ReadInteger("S", "missing", -3), -3);
    EXPECT_EQ(ini.ReadInteger("Nope", "I", 4), 4);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "F", 1.25), 1.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "G", 0), 2.75);  // comma accepted
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "I", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "E", 8), 8);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "N", 8), 8);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "missing", 3.5), 3.5);
    EXPECT_EQ(ini.ReadString("S", "missing", "dflt"), QStringLiteral("dflt"));
    // The key exists, so its empty value is returned and not the default; ReadFloat on the same
    // key falls back to 8.
    EXPECT_EQ(ini.ReadString("S", "E", "dflt"), QString());
}

TEST(IniFile, ReadsLfOnlyAndCrOnlyFiles)
{
    QTemporaryDir dir;
    const QString lf = dir.filePath("lf.ini");
    // F6 is ö in Windows-1252 but no valid UTF-8 on its own, so decoding the file as UTF-8 would
    // lose the letter.
    WriteAll(lf, "[A]\nk1=v1\nk2=v2\n[B]\nk=\xF6\n");
    const IniFile a = *IniFile::Read(lf);
    EXPECT_EQ(a.ReadString("A", "k2", ""), QStringLiteral("v2"));
    EXPECT_EQ(a.ReadString("B", "k", ""), QString::fromUtf8("ö"));

    const QString cr = dir.filePath("cr.ini");
    // The last line has no line end and must still be read.
    WriteAll(cr, "[A]\rk1=v1\rk2=v2");
    const IniFile b = *IniFile::Read(cr);
    EXPECT_EQ(b.ReadString("A", "k2", ""), QStringLiteral("v2"));
}

TEST(IniFile, MissingFileIsEmptyAndSaveReplacesAtomically)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.ini");
    IniFile ini;
    // Loading a path that does not exist succeeds with no sections, and the object remembers the
    // path: the Save calls without an argument below write there.
    EXPECT_TRUE(ini.Load(path).has_value());
    EXPECT_TRUE(ini.Sections().isEmpty());
    ini.WriteString("S", "K", "1");
    ASSERT_TRUE(ini.Save().has_value());
    // This second save meets an existing file and has to replace it.
    ini.WriteString("S", "K", "2");
    ASSERT_TRUE(ini.Save().has_value());
    EXPECT_EQ(IniFile::Read(path)->ReadString("S", "K", ""), QStringLiteral("2"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"x.ini"}));

    // Save does not create missing folders; it reports an error with a message.
    const auto saved = ini.Save(dir.filePath("no/such/folder/x.ini"));
    ASSERT_FALSE(saved.has_value());
    EXPECT_FALSE(saved.error().Message.isEmpty());
}

TEST(IniFile, AnUnreadableFileIsAnErrorNamingIt)
{
    QTemporaryDir dir;
    // Something that exists but cannot be read must not pass for the empty file that a missing
    // path gives.
    const auto read = IniFile::Read(dir.path());  // a folder, not a file
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().File, dir.path());
}

// What the format cannot hold is refused, so a file never reads back
// otherwise than it was written.
TEST(IniFile, RefusesWhatTheFormatCannotHold)
{
    IniFile ini;
    struct Case {
        QString section;
        QString key;
        QString value;
    };
    const Case refused[] = {
        {"S", "K", "line\r\n[Injected]"},  // a line break would open a new section on reading
        {"S", "K", "a\nb"},
        {"S", "K", "a\rb"},
        {"S", "K=V", "1"},  // would read back as key "K"
        {"S", "", "1"},
        {"S", ";K", "1"},  // would read back as a comment
        {"S", "[K]", "1"},
        {"S", " K", "1"},
        {"S\nT", "K", "1"},
        {" S", "K", "1"},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value)) << c.key.toStdString();
    // A refused write leaves nothing behind, not even the empty section S.
    EXPECT_TRUE(ini.Sections().isEmpty());

    EXPECT_FALSE(ini.WriteFloat("S", "F", std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ini.WriteFloat("S", "F", std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(ini.ValueExists("S", "F"));
    // Inside a value, "=" and ";" do no harm: the line is split at its first "=", and a semicolon
    // marks a comment only at the start.
    EXPECT_TRUE(ini.WriteString("S", "K", "a b = c; d"));
}

// 15 significant digits round the largest doubles up past the largest
// double, to a text that reads as no number; those are written with the
// digits that read back.
TEST(IniFile, LargestFloatsReadBack)
{
    IniFile ini;
    // The largest double is about 1.7976931348623157E308. At 15 digits it becomes
    // 1.79769313486232E308, which is larger and overflows on reading.
    const double max = std::numeric_limits<double>::max();
    for (double v : {max, -max, 600.5, -0.03125}) {
        ASSERT_TRUE(ini.WriteFloat("S", "F", v));
        IniFile back;
        back.LoadFromText(ini.ToText());
        EXPECT_EQ(back.ReadFloat("S", "F", 0), v) << ini.ReadString("S", "F", "").toStdString();
    }
    ini.WriteFloat("S", "F", 600.5);
    EXPECT_EQ(ini.ReadString("S", "F", ""), QStringLiteral("600.5"));  // the usual form is kept
}

TEST(IniFile, EraseSectionRemovesEverySectionOfThatName)
{
    IniFile ini;
    // Two sections differ only in case. If just the first were erased, C would still be found
    // under "Werte".
    ini.LoadFromText("[Werte]\r\nA=1\r\n[Fremd]\r\nB=2\r\n[WERTE]\r\nC=3\r\n");
    ini.EraseSection("werte");
    EXPECT_EQ(ini.Sections(), QStringList({"Fremd"}));
    EXPECT_FALSE(ini.ValueExists("Werte", "C"));
}

TEST(TextCodec, Windows1252)
{
    const QString text = QString::fromUtf8("€ „Öffnung“ – Ø µ ß");
    EXPECT_TRUE(IsCp1252Encodable(text));
    // The literal is split because a hex escape takes in every hex digit that follows, and the f
    // of "ffnung" is one.
    EXPECT_EQ(EncodeCp1252(text), QByteArray("\x80 \x84\xD6"
                                             "ffnung\x93 \x96 \xD8 \xB5 \xDF"));
    EXPECT_EQ(DecodeCp1252(EncodeCp1252(text)), text);
    EXPECT_FALSE(IsCp1252Encodable(QString::fromUtf8("Ω")));
    // Encoding replaces what it cannot hold by "?" without an error, so a caller that must not
    // lose text has to ask IsCp1252Encodable first.
    EXPECT_EQ(EncodeCp1252(QString::fromUtf8("aΩb")), QByteArray("a?b"));
}

}  // namespace
