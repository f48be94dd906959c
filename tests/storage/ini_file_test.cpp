/*
 * Tests reading and writing of INI files and the Windows-1252 codec beneath them. Values go in
 * through the Write methods or as raw bytes, and come back through the typed Read methods, which
 * take a default for a missing or unusable value. Expected bytes are compared as well as values,
 * since other programs may depend on line ends, encoding and key order.
 */
#include "storage/ini_file.h"
#include "storage/text_codec.h"

#include <QFile>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, so the checks for expected bytes fail.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failure ends this helper, not the calling test.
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
    ASSERT_TRUE(ini.Save(path));

    const QByteArray bytes = ReadAll(path);
    // ä = E4, Ø = D8 in Windows-1252; lines end in CR LF; "." decimals.
    EXPECT_TRUE(bytes.contains("Bezeichnung=W\xE4rmed\xE4mmung \xD8 8\r\n"));
    EXPECT_TRUE(bytes.contains("Lges=600.5\r\n"));
    // Two line feeds in a row would mean a bare LF, as a blank line is CR LF CR LF.
    EXPECT_FALSE(bytes.contains("\n\n"));

    IniFile back(path);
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
    // The comment before the first section survives, and a blank line closes each section.
    EXPECT_EQ(ini.ToText(),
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
    EXPECT_EQ(ini.ReadInteger("S", "I", 9), 9);      // not a whole number
    EXPECT_EQ(ini.ReadInteger("S", "H", 9), 7);
    EXPECT_EQ(ini.ReadInteger("S", "missing", -3), -3);
    EXPECT_EQ(ini.ReadInteger("Nope", "I", 4), 4);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "F", 1.25), 1.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "G", 0), 2.75);  // comma accepted
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "I", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "E", 8), 8);
    // "nan" counts as no number, so the default 8 comes back.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "N", 8), 8);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "missing", 3.5), 3.5);
    EXPECT_EQ(ini.ReadString("S", "missing", "dflt"), QStringLiteral("dflt"));
    // A key that is present but empty gives an empty string, not the default; ReadFloat above
    // takes the default for the same key.
    EXPECT_EQ(ini.ReadString("S", "E", "dflt"), QString());
}

TEST(IniFile, ReadsLfOnlyAndCrOnlyFiles)
{
    QTemporaryDir dir;
    const QString lf = dir.filePath("lf.ini");
    WriteAll(lf, "[A]\nk1=v1\nk2=v2\n[B]\nk=\xF6\n");
    IniFile a(lf);
    EXPECT_EQ(a.ReadString("A", "k2", ""), QStringLiteral("v2"));
    EXPECT_EQ(a.ReadString("B", "k", ""), QString::fromUtf8("ö"));

    const QString cr = dir.filePath("cr.ini");
    // The last line has no line end and must still be read.
    WriteAll(cr, "[A]\rk1=v1\rk2=v2");
    IniFile b(cr);
    EXPECT_EQ(b.ReadString("A", "k2", ""), QStringLiteral("v2"));
}

TEST(IniFile, MissingFileIsEmptyAndSaveReplacesAtomically)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.ini");
    IniFile ini;
    // Loading a missing file succeeds and keeps the path, which the Save() calls without an
    // argument then write to.
    EXPECT_TRUE(ini.Load(path));
    EXPECT_TRUE(ini.Sections().isEmpty());
    ini.WriteString("S", "K", "1");
    ASSERT_TRUE(ini.Save());
    ini.WriteString("S", "K", "2");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(IniFile(path).ReadString("S", "K", ""), QStringLiteral("2"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"x.ini"}));

    QString error;
    // Saving does not create missing folders; it fails and fills in the error text.
    EXPECT_FALSE(ini.Save(dir.filePath("no/such/folder/x.ini"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextCodec, Windows1252)
{
    const QString text = QString::fromUtf8("€ „Öffnung“ – Ø µ ß");
    EXPECT_TRUE(IsCp1252Encodable(text));
    // The literal is split after \xD6 because the "f" that follows is a hex digit and would be
    // taken into the escape.
    EXPECT_EQ(EncodeCp1252(text), QByteArray("\x80 \x84\xD6" "ffnung\x93 \x96 \xD8 \xB5 \xDF"));
    EXPECT_EQ(DecodeCp1252(EncodeCp1252(text)), text);
    EXPECT_FALSE(IsCp1252Encodable(QString::fromUtf8("Ω")));
    // A character without a Windows-1252 code becomes "?", which cannot be undone.
    EXPECT_EQ(EncodeCp1252(QString::fromUtf8("aΩb")), QByteArray("a?b"));
}

}  // namespace
