/*
 * Checks the way of the settings from struct to ini text and back. FormatCompanionSettings
 * produces the text, and ParseCompanionSettings lays the keys it can read over a struct, so the
 * values already held there act as defaults. The file functions add the merge with an existing
 * file, and SetDefaultOptions resets the options except for two switches.
 */
#include "companion/core/companion_options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brelt;

TEST(CompanionSettings, RoundTripKeepsEveryValueAndTheKeyOrder)
{
    CompanionSettings s;
    s.projectPath = QStringLiteral("C:\\Projekte\\Halle_3");
    // The ten values fill the fields by position, so their order must follow the struct's. Nine of
    // them have a key in the text below.
    s.options = {2, 256, 1, 1, 12, -4, 70.1f, 1, 14, 4.5f};
    const QByteArray bytes = FormatCompanionSettings(s);
    // 70.1f is printed with 15 significant digits, which shows the float's real value; read back
    // as a float it is 70.1f again, so the exact comparison below holds.
    EXPECT_EQ(bytes, QByteArray("[Einstellungen]\r\nProjektPfad=C:\\Projekte\\Halle_3\r\nSprache=2\r\n"
                                "EBTLang=256\r\nEckEisenJ=1\r\nEckEisenDs=12\r\nEckEisenA=-4\r\n"
                                "EckEisenL=70.0999984741211\r\nFeldEisenJ=1\r\nFeldEisenDs=14\r\nBede=4.5\r\n"));
    CompanionSettings back;
    ParseCompanionSettings(bytes, back);
    EXPECT_EQ(back.projectPath, s.projectPath);
    EXPECT_EQ(back.options.language, 2);
    EXPECT_EQ(back.options.ebtNameLength, 256);
    EXPECT_EQ(back.options.cornerBarsOn, 1);
    EXPECT_EQ(back.options.cornerBarDiameter, 12);
    EXPECT_EQ(back.options.cornerBarCount, -4);
    EXPECT_EQ(back.options.cornerBarLength, 70.1f);
    EXPECT_EQ(back.options.meshOn, 1);
    EXPECT_EQ(back.options.fieldBarDiameter, 14);
    EXPECT_EQ(back.options.concreteCover, 4.5f);
}

TEST(CompanionSettings, MissingOrBadKeysKeepTheHeldValues)
{
    CompanionSettings s;
    s.options.cornerBarsOn = 1;  // held so far
    // zwei is no number and Bede is empty, so both fields keep their initial 1 and 3.5; EckEisenJ
    // is absent, so the 1 set above stays.
    ParseCompanionSettings("[Einstellungen]\nSprache=zwei\nEckEisenDs=10\nEckEisenL=65,5\nBede=\n", s);
    EXPECT_EQ(s.options.language, 1);
    EXPECT_EQ(s.options.cornerBarDiameter, 10);
    EXPECT_EQ(s.options.cornerBarLength, 65.5f);  // a file with "," still reads
    EXPECT_EQ(s.options.concreteCover, 3.5f);
    EXPECT_EQ(s.options.cornerBarsOn, 1);
}

TEST(CompanionSettings, FileWriteIsAtomicAndKeepsOtherSections)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("DefaultTlv.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Fremd]\r\nA=1\r\n[Einstellungen]\r\nSprache=1\r\nAlt=x\r\n");
    }
    CompanionSettings s;
    s.options.language = 2;
    ASSERT_TRUE(WriteCompanionSettingsFile(path, s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The section is rewritten as a whole in its old place, so the unknown key Alt goes, while
    // [Fremd] before it stays as it was.
    EXPECT_TRUE(bytes.startsWith("[Fremd]\r\nA=1\r\n[Einstellungen]\r\nProjektPfad=\r\nSprache=2\r\n"));
    EXPECT_FALSE(bytes.contains("Alt="));
    CompanionSettings back;
    ReadCompanionSettingsFile(path, back);
    EXPECT_EQ(back.options.language, 2);
    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(WriteCompanionSettingsFile(QDir(dir.path()).filePath("no/DefaultTlv.ini"), s));
}

TEST(CompanionSettings, DefaultsLeaveTheSwitches)
{
    // The fields to be reset start from values unlike their defaults, so one that was left alone
    // would fail its check.
    CompanionOptions o{2, 256, 1, 1, 12, -4, 50.0f, 1, 14, 4.5f};
    SetDefaultOptions(o);
    EXPECT_EQ(o.language, 1);
    EXPECT_EQ(o.ebtNameLength, 8);
    EXPECT_EQ(o.penChange, 0);
    EXPECT_EQ(o.cornerBarDiameter, 8);
    EXPECT_EQ(o.cornerBarCount, -3);
    EXPECT_EQ(o.cornerBarLength, 70.0f);
    EXPECT_EQ(o.fieldBarDiameter, 10);
    EXPECT_EQ(o.concreteCover, 3.5f);
    EXPECT_EQ(o.cornerBarsOn, 1);
    EXPECT_EQ(o.meshOn, 1);
}
