#include "document/undo_steps.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr int kStepCount = static_cast<int>(UndoStep::AdditionalReinforcement) + 1;

struct ScannedCalls {
    int calls = 0;      // calls that name a step
    QStringList names;  // the names written as text literals in them
};

// The calls that name a transaction, and the names they write out as
// literals in place of a step of the table.
void ScanStepNames(const QString& text, ScannedCalls& out)
{
    static const QRegularExpression call(QStringLiteral(R"((?:\bBegin|ApplyInput|Toggle)\(|kStepName = )"));
    static const QRegularExpression literal(QStringLiteral(R"re("([^"\\]+)")re"));
    for (auto m = call.globalMatch(text); m.hasNext();) {
        const qsizetype from = m.next().capturedEnd();
        ++out.calls;
        // The call's arguments up to its first lambda, block or end.
        qsizetype to = from;
        while (to < text.size() && text[to] != u'[' && text[to] != u'{' && text[to] != u';')
            ++to;
        for (auto l = literal.globalMatch(text.mid(from, to - from)); l.hasNext();)
            out.names << l.next().captured(1);
    }
}

}  // namespace

TEST(UndoStepNames, ScanFindsTheNamesWrittenAsText)
{
    ScannedCalls scanned;
    ScanStepNames(QStringLiteral(R"(auto tx = document.Begin(QStringLiteral("Round opening"));
        document_.ApplyInput(tr("Anchor position"), [&](DesignState& s) { s.Name = "not a step"; });
        const QString kStepName = QStringLiteral("Openings");
        Toggle(document, &TransportAnchorSettings::DimsOn, UndoStep::TransportAnchorDimensions);
        document.Begin(StepName(UndoStep::LeaveImport));)"),
                  scanned);
    EXPECT_EQ(scanned.calls, 5);
    EXPECT_EQ(scanned.names, (QStringList{"Round opening", "Anchor position", "Openings"}));
}

// Every step name a dialog or command of the program gives its transaction
// as text, read from the sources: the undo and redo hints of a German
// session show it in German, those of an English one as it is.
TEST(UndoStepNames, EveryNameWrittenAsTextHasItsGermanName)
{
    const QString src = QStringLiteral(VRK_TEST_FIXTURES "/../../src");
    ScannedCalls scanned;
    for (const QString folder : {QStringLiteral("/gui"), QStringLiteral("/document")}) {
        QDirIterator it(src + folder, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            ScanStepNames(QString::fromUtf8(file.readAll()), scanned);
        }
    }
    // A lost scan shows: the commands and dialogs open many transactions.
    EXPECT_GT(scanned.calls, 40);
    for (const QString& name : scanned.names) {
        EXPECT_NE(StepNameForUser(name, 1).toStdString(), name.toStdString());
        EXPECT_EQ(StepNameForUser(name, 2).toStdString(), name.toStdString());
    }
}

TEST(UndoStepNames, EveryStepHasOneNameInEachLanguage)
{
    QStringList english;
    int sameInGerman = 0;
    for (int i = 0; i < kStepCount; ++i) {
        const QString name = StepName(static_cast<UndoStep>(i));
        ASSERT_FALSE(name.isEmpty()) << i;
        english << name;
        EXPECT_EQ(StepNameForUser(name, 2), name);
        if (StepNameForUser(name, 1) == name)
            ++sameInGerman;
    }
    // "Position" is the one word both languages share.
    EXPECT_EQ(sameInGerman, 1);
    english.removeDuplicates();
    EXPECT_EQ(english.size(), kStepCount);

    const struct {
        UndoStep step;
        const char* german;
    } cases[] = {
        {UndoStep::FieldEntry, "Eingabe"},
        {UndoStep::Position, "Position"},
        {UndoStep::NewPosition, "Neue Position"},
        {UndoStep::TransportAnchorLinking, "Transportankerverknüpfung"},
        {UndoStep::AdditionalReinforcement, "Zulagebewehrung"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepNameForUser(StepName(c.step), 1), QString::fromUtf8(c.german));
    // A name of no step is shown as it is.
    EXPECT_EQ(StepNameForUser(QStringLiteral("Something else"), 1), QStringLiteral("Something else"));
}
