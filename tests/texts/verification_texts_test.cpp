#include "texts/verification_texts.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (auto m = placeholder.globalMatch(text); m.hasNext();)
        found << m.next().captured();
    found.sort();
    return found;
}

// Every row in the order of the enum, named once, filled in both languages
// with the same placeholders; only the pin point's English line has always
// gone without its number, and the English contact note names the maker in
// its own words where the German one takes the maker data's name.
TEST(VerificationTexts, EveryRowInBothLanguages)
{
    QSet<QString> names;
    int index = 0;
    for (const VerificationTextRow& row : VerificationTextRows()) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(int(row.Key), index++);
        names.insert(QString::fromLatin1(row.Name));
        const QString german = VerificationTextIn(row.Key, true);
        const QString english = VerificationTextIn(row.Key, false);
        EXPECT_FALSE(german.trimmed().isEmpty());
        EXPECT_FALSE(english.trimmed().isEmpty());
        if (row.Key != VerificationText::PinPointNumbered &&
            row.Key != VerificationText::ClosingNoteLongFacingContact) {
            EXPECT_EQ(Placeholders(german), Placeholders(english));
        }
    }
    EXPECT_EQ(names.size(), qsizetype(VerificationTextRows().size()));
    EXPECT_EQ(VerificationTextIn(VerificationText::AdmissibleValues, true), QStringLiteral("zulässige Werte:"));
    EXPECT_EQ(VerificationTextIn(VerificationText::AdmissibleValues, false), QStringLiteral("Admissible values:"));
}

}  // namespace
