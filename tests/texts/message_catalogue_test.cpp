/*
 * Checks the catalogue's texts in German and English, mostly by walking the slot table, which
 * gives a member pointer, a name and a capacity for each text. Filling a catalogue replaces its
 * texts, records its language and also sets the language of the composed messages, which are kept
 * outside the catalogue. The later tests rely on that link to check the composed messages and the
 * number input's texts. Since that message language is shared by the whole process, the test that
 * depends on it saves it first and puts it back.
 */
#include "base/message_texts.h"
#include "base/text_codec.h"
#include "model/design_context.h"
#include "texts/input_texts.h"
#include "texts/language_switch.h"
#include "texts/message_catalogue.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Reads through the member pointers in table order, so the lists of two catalogues line up text by
// text and can be compared as a whole.
QStringList AllTexts(const MessageCatalogue& m)
{
    QStringList out;
    for (const CatalogueSlot& slot : CatalogueSlots())
        out.append(m.*slot.member);
    return out;
}

}  // namespace

TEST(MessageCatalogue, EmptyUntilTheFirstSwitch)
{
    const auto context = std::make_unique<DesignContext>();
    for (const QString& text : AllTexts(context->Messages))
        EXPECT_TRUE(text.isEmpty());
    // 0 means not filled yet; a successful fill sets 1 or 2.
    EXPECT_EQ(context->Messages.Language, 0);
}

// The size check counts the struct's members: one QString for each slot, plus the Language member
// padded to the struct's alignment. With a QString of 24 bytes and an alignment of 8, ten texts
// would give 10 * 24 + 8 = 248. A text added to the struct without a slot makes the left side one
// QString larger, and the test fails.
TEST(MessageCatalogue, EverySlotFilledFitsItsBufferAndIsWindows1252)
{
    // Every member of the struct is in the slot table exactly once.
    EXPECT_EQ(sizeof(MessageCatalogue), CatalogueSlots().size() * sizeof(QString) + alignof(MessageCatalogue));
    // The size check alone would still pass if one member were listed twice and another left out.
    // The set drops repeated names, so its size then falls short of the table's.
    QSet<QString> names;
    for (const CatalogueSlot& slot : CatalogueSlots())
        names.insert(QString::fromLatin1(slot.name));
    EXPECT_EQ(names.size(), qsizetype(CatalogueSlots().size()));

    for (int language : {1, 2}) {
        MessageCatalogue m;
        // A failed fill ends the test here; otherwise each empty slot would add a failure of its
        // own.
        ASSERT_TRUE(FillMessageCatalogue(m, language));
        for (const CatalogueSlot& slot : CatalogueSlots()) {
            const QString text = m.*slot.member;
            // All slots share the same expectation lines, so only this trace tells which slot and
            // language failed.
            SCOPED_TRACE(std::string(slot.name) + " language " + std::to_string(language));
            EXPECT_FALSE(text.isEmpty());
            EXPECT_TRUE(IsCp1252Encodable(text));
            // Slot texts carry no placeholders; numbered ones such as %1 belong to the composed
            // messages checked further down.
            EXPECT_FALSE(text.contains(QLatin1Char('%')));
            // A capacity of 0 sets no limit. Otherwise the length counts in Windows-1252 bytes,
            // one per character, and must stay below the capacity: a slot of 10 takes at most 9
            // characters.
            if (slot.capacity > 0) {
                EXPECT_LT(EncodeCp1252(text).size(), slot.capacity);
            }
        }
    }
}

TEST(MessageCatalogue, CaptionsAsTheBoxesShowThem)
{
    MessageCatalogue m;
    FillMessageCatalogue(m, 1);
    EXPECT_EQ(m.ErrorCaption, QStringLiteral("Fehler"));
    EXPECT_EQ(m.NoteCaption, QStringLiteral("Hinweis"));
    EXPECT_EQ(m.WarningCaption, QStringLiteral("Warnung"));
    // Refills the same object, so the English captions also show that a fill replaces texts that
    // are already there.
    FillMessageCatalogue(m, 2);
    EXPECT_EQ(m.ErrorCaption, QStringLiteral("Error"));
    EXPECT_EQ(m.NoteCaption, QStringLiteral("Information"));
    EXPECT_EQ(m.WarningCaption, QStringLiteral("Warning"));
}

TEST(MessageCatalogue, BlanksAndSpecialCharactersKeptExactly)
{
    MessageCatalogue de;
    MessageCatalogue en;
    FillMessageCatalogue(de, 1);
    FillMessageCatalogue(en, 2);
    // The window caption is joined without extra blanks, so those after the comma and the dash
    // must be in the piece itself, as in "Wohnanlage Süd,  aktive Position - W12".
    EXPECT_EQ(de.MainCaptionPositionPart, QStringLiteral(",  aktive Position - "));
    EXPECT_EQ(en.MainCaptionPositionPart, QStringLiteral(",  active position - "));
    EXPECT_EQ(de.OpeningSuffix, QString::fromUtf8(".  Öffnung"));
    EXPECT_EQ(en.OpeningSuffix, QStringLiteral(" opening"));
    EXPECT_EQ(de.MinTsHeightLabel, QString::fromUtf8(" Min. Tragschichthöhe "));
    EXPECT_EQ(en.MinTsHeightLabel, QStringLiteral(" Min. load bearing layer height "));
    EXPECT_EQ(de.UtilisationLabel, QStringLiteral("Ausnutzung: "));
    EXPECT_EQ(en.RectOpeningSuffix, QStringLiteral(" rectangular opening"));
    EXPECT_EQ(de.RectOpeningSuffix, QString::fromUtf8(". rechteckige Öffnung"));
    // The German load-bearing layer text has no full stop, unlike its siblings.
    EXPECT_TRUE(de.TsTooThinMessage.endsWith(QStringLiteral("10 cm sein")));
    // The doubled backslashes are C++ escapes; the text itself has single ones.
    EXPECT_EQ(en.CadProgramPathPrompt, QStringLiteral("Please select path of the TELVORO software (Standard: "
                                                      "C:\\CAD.Programme\\Version.20xx\\telvoro\\plan.exe)"));

    // The forbidden-characters message lists the nine characters in order.
    for (const QString& text : {de.ForbiddenCharactersMessage, en.ForbiddenCharactersMessage})
        EXPECT_TRUE(text.contains(QStringLiteral("<>:\"/|*?'"))) << text.toStdString();
    // The character list opens the German sentence but closes the English one, so each is checked
    // at the end where it stands.
    EXPECT_TRUE(de.ForbiddenCharactersMessage.startsWith(QStringLiteral("Sonderzeichen <>:")));
    EXPECT_TRUE(en.ForbiddenCharactersMessage.endsWith(QStringLiteral("' in position name not allowed.")));

    // The lightweight-concrete note: three lines joined by line feeds.
    EXPECT_EQ(de.LightweightConcreteNote.count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(de.LightweightConcreteNote.endsWith(QString::fromUtf8("200 kg/m³")));
    EXPECT_TRUE(en.LightweightConcreteNote.startsWith(
        QStringLiteral("Lightweight concrete specification as per approval:\nreinforced")));
}

TEST(MessageCatalogue, NoDoubledOrTrailingBlanksBeyondTheDocumentedOnes)
{
    // The texts whose blanks the program shows on purpose.
    const QSet<QString> withBlanks = {QStringLiteral("MainCaptionProjectPart"),
                                      QStringLiteral("MainCaptionPositionPart"),
                                      QStringLiteral("ProjectCaptionPrefix"),
                                      QStringLiteral("BuildingProjectCaptionPrefix"),
                                      QStringLiteral("OpeningSuffix"),
                                      QStringLiteral("RectOpeningSuffix"),
                                      QStringLiteral("RoundOpeningSuffix"),
                                      QStringLiteral("PolygonOpeningSuffix"),
                                      QStringLiteral("MinTsHeightLabel"),
                                      QStringLiteral("UtilisationLabel"),
                                      QStringLiteral("PinsLabel"),
                                      QStringLiteral("AnchorWithoutPicturePrefix"),
                                      QStringLiteral("OpeningsRemovedPrefix")};
    // Matches two blanks in a row, or white space at the end or the start. \s also covers line
    // feeds, so a text ending in one is caught as well, while a single line feed between two lines
    // is not.
    static const QRegularExpression doubled(QStringLiteral("  |\\s$|^\\s"));
    for (int language : {1, 2}) {
        MessageCatalogue m;
        FillMessageCatalogue(m, language);
        for (const CatalogueSlot& slot : CatalogueSlots()) {
            const QString name = QString::fromLatin1(slot.name);
            const bool hasBlanks = doubled.match(m.*slot.member).hasMatch();
            // The list holds for both languages, and a listed text need not have such blanks in
            // each: RectOpeningSuffix starts with a blank in English, while the German ".
            // rechteckige Öffnung" matches nothing.
            if (!withBlanks.contains(name)) {
                EXPECT_FALSE(hasBlanks) << slot.name << " language " << language;
            }
        }
    }
}

TEST(MessageCatalogue, GermanEnglishGermanGivesTheGermanTexts)
{
    // The reference sees a single German fill; the other catalogue goes through English and back.
    MessageCatalogue once;
    FillMessageCatalogue(once, 1);
    MessageCatalogue switched;
    FillMessageCatalogue(switched, 1);
    FillMessageCatalogue(switched, 2);
    // Proves that the English fill changed the texts; without it the equality below would also
    // hold if switching did nothing.
    EXPECT_NE(AllTexts(switched), AllTexts(once));
    FillMessageCatalogue(switched, 1);
    EXPECT_EQ(AllTexts(switched), AllTexts(once));
    EXPECT_EQ(switched.Language, 1);
}

TEST(MessageCatalogue, OtherLanguageFlagChangesNothing)
{
    MessageCatalogue m;
    // The return value is the language applied, or 0 when the flag is neither 1 nor 2.
    EXPECT_EQ(SwitchCatalogueLanguage(m, 3), 0);
    EXPECT_TRUE(m.ErrorCaption.isEmpty());

    EXPECT_EQ(SwitchCatalogueLanguage(m, 2), 2);
    // Refusing a flag must not clear what is there: the English texts and Language 2 stay from the
    // switch before.
    EXPECT_EQ(SwitchCatalogueLanguage(m, 0), 0);
    EXPECT_EQ(m.ErrorCaption, QStringLiteral("Error"));
    EXPECT_EQ(m.Language, 2);
}

// The messages composed below the catalogue: every one in both languages,
// with the same placeholders, and the language switch picks their language.
TEST(MessageCatalogue, EveryComposedMessageHasBothLanguagesAndFollowsTheSwitch)
{
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [&](const QString& text) {
        QStringList found;
        // The loop has no step expression because next() moves the iterator on.
        for (auto m = placeholder.globalMatch(text); m.hasNext();)
            found << m.next().captured();
        // Word order differs between the languages, so the placeholders are compared sorted: "%2
        // ... %1" equals "%1 ... %2". Repeats are kept, so a placeholder used twice in one
        // language must be used twice in the other.
        found.sort();
        return found;
    };
    QSet<QString> names;
    int index = 0;
    for (const MessageTextRow& row : MessageTextRows()) {
        SCOPED_TRACE(row.Name);
        // The rows have to stand in key order without gaps: the first has key 0, the next 1 and so
        // on.
        EXPECT_EQ(int(row.Key), index++);
        names.insert(QString::fromLatin1(row.Name));
        // A null text ends the test before Message() is asked for it.
        ASSERT_NE(row.German, nullptr);
        ASSERT_NE(row.English, nullptr);
        const QString german = Message(row.Key, 1);
        const QString english = Message(row.Key, 2);
        EXPECT_FALSE(german.trimmed().isEmpty());
        EXPECT_FALSE(english.trimmed().isEmpty());
        // Catches a text copied to the other language but not translated.
        EXPECT_NE(german, english);
        EXPECT_EQ(placeholders(german), placeholders(english));
    }
    EXPECT_EQ(names.size(), qsizetype(MessageTextRows().size()));

    // The fills below change the language for the whole process, so the current one is kept for
    // the end of the test.
    const int before = MessageLanguage();
    MessageCatalogue m;
    ASSERT_TRUE(FillMessageCatalogue(m, 1));
    // Without a language argument, Message() uses the one set by the last fill. The 26 characters
    // run up to and including the blank after the colon.
    EXPECT_EQ(Message(MessageText::DiskFull).left(26), QStringLiteral("Der Datenträger ist voll: "));
    EXPECT_EQ(ReportNotPrintedText(QStringLiteral("Büro")),
              QStringLiteral("Der Bericht konnte nicht auf dem Drucker Büro gedruckt werden."));
    // An empty printer name selects a sentence of its own instead of leaving a gap where the name
    // would stand.
    EXPECT_EQ(ReportNotPrintedText(QString()), QStringLiteral("Der Bericht konnte nicht gedruckt werden."));
    ASSERT_TRUE(FillMessageCatalogue(m, 2));
    EXPECT_EQ(ReportNotPrintedText(QString()), QStringLiteral("The report could not be printed."));
    EXPECT_EQ(Message(MessageText::DiskFull),
              QStringLiteral("The disk is full: the file could not be written. The file as it was before is kept."));
    SetMessageLanguage(before);
}

// The number input's and name check's texts are the catalogue's own: each one
// is a slot or a composed message, so the walks above cover both languages.
TEST(MessageCatalogue, NumberInputTextsComeFromTheCatalogue)
{
    // Member pointers let the loop below read the same text from the German and the English set.
    const std::array members = {&InputTexts::ErrorCaption,
                                &InputTexts::FormulaBracketsMessage,
                                &InputTexts::ForbiddenCharactersMessage,
                                &InputTexts::NumberNotValidMessage,
                                &InputTexts::FormulaRemainderByZeroMessage,
                                &InputTexts::FormulaNotFiniteMessage,
                                &InputTexts::FormulaSyntaxMessage,
                                &InputTexts::NumberBeyondFieldMessage};
    // InputTexts holds nothing but QStrings, so its size gives their number: the eight listed
    // here. A ninth would fail this line until it is added to the list and so checked below.
    EXPECT_EQ(sizeof(InputTexts), members.size() * sizeof(QString));
    for (int language : {1, 2}) {
        MessageCatalogue m;
        ASSERT_TRUE(FillMessageCatalogue(m, language));
        // Kept in a variable because begin() and end() must come from the same list; two calls of
        // AllTexts would give iterators into two different ones.
        const QStringList slotTexts = AllTexts(m);
        // Slot texts and composed messages go into one set, since an input text may come from
        // either.
        QSet<QString> catalogue(slotTexts.begin(), slotTexts.end());
        for (const MessageTextRow& row : MessageTextRows())
            catalogue.insert(Message(row.Key, language));
        const InputTexts texts = InputTextsFor(language);
        for (const auto member : members) {
            SCOPED_TRACE((texts.*member).toStdString());
            EXPECT_TRUE(catalogue.contains(texts.*member));
            // 3 - language is the other language: 2 for 1 and 1 for 2. Equal texts would mean that
            // one of them was not translated.
            EXPECT_NE(texts.*member, InputTextsFor(3 - language).*member);
        }
    }
}
