#include "gui/main_window/undo_steps.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Every step name that a dialog or command of the program gives its
// transaction, read from the sources: the undo and redo hints of a German
// session show it in German, those of an English one as it is.
TEST(UndoStepNames, EveryNamedStepHasItsGermanName)
{
    const QString src = QStringLiteral(VRK_TEST_FIXTURES "/../../src");
    const QRegularExpression call(QStringLiteral(R"((?:\bBegin|ApplyInput|StepTitle|Toggle)\(|kStepName = )"));
    const QRegularExpression literal(QStringLiteral(R"re("([^"\\]+)")re"));
    QStringList names;
    for (const QString folder : {QStringLiteral("/gui"), QStringLiteral("/document")}) {
        QDirIterator it(src + folder, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = call.globalMatch(text); m.hasNext();) {
                const qsizetype from = m.next().capturedEnd();
                // The call's arguments up to its first lambda, block or end.
                qsizetype to = from;
                while (to < text.size() && text[to] != u'[' && text[to] != u'{' && text[to] != u';')
                    ++to;
                for (auto l = literal.globalMatch(text.mid(from, to - from)); l.hasNext();)
                    names << l.next().captured(1);
            }
        }
    }
    names.removeDuplicates();
    // The names the review found (a table of cases, so a lost scan shows).
    for (const char* known : {"New position", "Copy position", "Transport-anchor linking", "Polygonal opening",
                              "Leave import", "Change pieces", "Anchor check warning off"})
        EXPECT_TRUE(names.contains(QLatin1String(known))) << known;
    for (const QString& name : names) {
        EXPECT_NE(StepNameForUser(name, 1).toStdString(), name.toStdString());
        EXPECT_EQ(StepNameForUser(name, 2).toStdString(), name.toStdString());
    }
    EXPECT_EQ(StepNameForUser(QStringLiteral("Transport-anchor linking"), 1), QStringLiteral("Transportankerverknüpfung"));
}
