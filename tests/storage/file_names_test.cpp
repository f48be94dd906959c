/*
 * Tests how a position name becomes a file name. CheckFileName refuses a name with forbidden
 * characters and tells the user through a prompt, SanitizeFileName drops such characters, limits
 * the length and falls back to a default name, and ReplaceBlanksWithUnderscores trims and joins
 * words. RecordingPrompts stands in for the message window and keeps what would have been shown.
 */
#include "base/recording_prompts.h"
#include "storage/file_names.h"
#include "texts/input_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, CheckFileNameRejectsForbiddenAndControlCharacters)
{
    // The set chosen here must be the German one, as the expected message and caption below are
    // German.
    const InputTexts texts = InputTextsFor(1);
    struct Case {
        QString name;
        bool forbidden;
    };
    // An empty name passes. "../etc" is refused for its slash, since a dot alone is allowed in
    // "Wand-3_a.pos". Control characters include 0x7F and 0x85, while the ü at 0xFC is an ordinary
    // letter.
    const Case cases[] = {
        {QString(), false},
        {QStringLiteral("Wand 3"), false},
        {QStringLiteral("Wand-3_a.pos"), false},
        {QStringLiteral("Wand|3"), true},
        {QStringLiteral("a<b"), true},
        {QStringLiteral("a>b"), true},
        {QStringLiteral("a:b"), true},
        {QStringLiteral("a\"b"), true},
        {QStringLiteral("a\\b"), true},
        {QStringLiteral("../etc"), true},
        {QStringLiteral("a*b"), true},
        {QStringLiteral("a?b"), true},
        {QStringLiteral("a'b"), true},
        {QStringLiteral("a\tb"), true},
        {QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"), true},
        {QString(QStringLiteral("a")) + QChar(0x7F) + QStringLiteral("b"), true},
        {QString(QStringLiteral("a")) + QChar(0x85) + QStringLiteral("b"), true},
        {QString::fromUtf8("Wand Süd"), false},
    };
    for (const Case& c : cases) {
        RecordingPrompts prompts;
        EXPECT_EQ(CheckFileName(c.name, prompts, texts), c.forbidden) << qPrintable(c.name);
        // Fatal, because taking the first entry of an empty list below would be invalid.
        ASSERT_EQ(prompts.MessageCount(), c.forbidden ? 1 : 0) << qPrintable(c.name);
        if (c.forbidden) {
            const RecordingPrompts::Entry& e = prompts.Entries().first();
            EXPECT_EQ(e.text, QStringLiteral("Sonderzeichen <>:\"/|*?' in Positionsname nicht erlaubt."));
            EXPECT_EQ(e.caption, QStringLiteral("Fehler"));
            EXPECT_EQ(e.icon, PromptIcon::Error);
        }
    }
}

TEST(FileNames, SanitizeFileNameCannotLeaveItsFolder)
{
    struct Case {
        QString name;
        const char* expected;
    };
    // Characters are dropped before the name is judged: "/.." becomes ".." and then gets the
    // default name. Three dots are no folder reference and stay. The 30 characters of the alphabet
    // case are cut to 25, ending in Y.
    const Case cases[] = {
        {QString(), "W_2D_Telvoro"},
        {QStringLiteral("Wand<1>"), "Wand1"},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"), "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        {QStringLiteral("Wand 3"), "Wand 3"},
        // Path separators go everywhere, not only at the start.
        {QStringLiteral("\\Plan\\A"), "PlanA"},
        {QStringLiteral("..\\..\\Windows\\x"), "....Windowsx"},
        {QStringLiteral("../../etc/passwd"), "....etcpasswd"},
        {QStringLiteral("a\tb\nc"), "abc"},
        // Nothing usable left: the default name.
        {QStringLiteral("."), "W_2D_Telvoro"},
        {QStringLiteral(".."), "W_2D_Telvoro"},
        {QStringLiteral("/.."), "W_2D_Telvoro"},
        {QStringLiteral("..\\"), "W_2D_Telvoro"},
        {QStringLiteral("<>|"), "W_2D_Telvoro"},
        {QStringLiteral("..."), "..."},
    };
    // The limit counts what is left after dropping. Cutting "a/b/c/d" to 3 first would leave "ab"
    // instead of "abc".
    for (const Case& c : cases)
        EXPECT_EQ(SanitizeFileName(c.name, 25), QString::fromLatin1(c.expected)) << qPrintable(c.name);
    // Forbidden characters do not count towards the limit.
    EXPECT_EQ(SanitizeFileName(QStringLiteral("a/b/c/d"), 3), QStringLiteral("abc"));
}

TEST(FileNames, ReplaceBlanksWithUnderscores)
{
    // Trimming comes first, so outer blanks leave no underscores and a name of blanks becomes
    // empty. Inside, each blank gets its own underscore, so two blanks give two.
    EXPECT_EQ(ReplaceBlanksWithUnderscores(QStringLiteral("  Wand 3 a  ")), QStringLiteral("Wand_3_a"));
    EXPECT_EQ(ReplaceBlanksWithUnderscores(QStringLiteral("\tWand  3\r\n")), QStringLiteral("Wand__3"));
    EXPECT_EQ(ReplaceBlanksWithUnderscores(QStringLiteral("   ")), QString());
}

}  // namespace
