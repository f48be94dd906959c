/*
 * Checks the steps behind the position dialogs: taking a name and piece count, copying a position,
 * starting a new one, and listing, choosing and opening stored ones. A position lives in two
 * places, as rows in the project table and as a file in the project folder, and the tests set up
 * either one or both to see how a mismatch is handled. Opening runs in two steps: ChoosePosition
 * looks up the rows and the path, then OpenChosenPosition reads the file into the design state.
 * Recording prompts and controls stand in for the windows, so messages and control changes can be
 * checked.
 */
#include "storage/forms/position_dialogs.h"

#include "base/recording_prompts.h"
#include "model/design_state.h"
#include "storage/position_file.h"
#include "storage/project_file.h"
#include "support/shipped_data.h"
#include "texts/input_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ProjectRow Row(const QString& position, int quantity, const QString& article)
{
    ProjectRow r;
    r.Position = position;
    r.Quantity = quantity;
    r.Article = article;
    r.Count = 1;
    // A path stored in a row is never followed.
    r.PositionFile = QStringLiteral("/elsewhere/") + position + QStringLiteral(".pos");
    return r;
}

// A project folder with its table; the current position is W1 of the
// building project "Halle 3", designed with pin anchors (one DLX row).
struct Project {
    QTemporaryDir dir;
    std::unique_ptr<DesignState> state = StartedState();
    RecordingPrompts prompts;

    Project()
    {
        DesignState& s = *state;
        s.View.ProjectDirectory = dir.path();
        s.View.ProjectFilePath = dir.filePath(QStringLiteral("Halle.prj"));
        s.View.RevisionSuffix = QStringLiteral("pos");
        s.View.LanguageFlag = 1;
        s.Input.ProjectHeader[1] = QStringLiteral("Halle 3");
        s.Input.PositionName[0] = QStringLiteral("W1");
        s.Input.PositionQuantity = 2;
        // The copy test relies on this design giving exactly one table row.
        s.Input.AnchorSystem = AnchorSystemCode::Dlx;
        s.Results.DlxTexts[0] = QStringLiteral("DLX");
        EXPECT_TRUE(ProjectTable::Create(s.View.ProjectFilePath).has_value());
    }
    ProjectTable Table() const { return *ProjectTable::Open(state->View.ProjectFilePath); }
    // Writes the articles A0, A1 and so on straight into the table, past the design state, so a
    // position can have rows without having a file.
    void AddRows(const QString& name, int quantity, int rows)
    {
        std::vector<ProjectRow> list;
        for (int i = 0; i < rows; ++i)
            list.push_back(Row(name, quantity, QStringLiteral("A%1").arg(i)));
        ASSERT_TRUE(Table().ReplacePosition(name, list).has_value());
    }
    QString FileOf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pos")); }
    // The position file of `name` with a left height of its own.
    void SaveFile(const QString& name, float heightLeft, int quantity)
    {
        // Works on a copy, so the current position, its quantity and the save flag in the shared
        // state stay as they were.
        DesignState s = *state;
        s.Input.PositionName[0] = name;
        s.Input.PositionQuantity = quantity;
        s.Input.HeightLeft = heightLeft;
        s.View.PositionFilePath = FileOf(name);
        s.View.SaveToPositionFile = 1;
        const Expected<void> saved = SavePositionFile(s, ShippedContext());
        ASSERT_TRUE(saved.has_value()) << saved.error().ToString().toStdString();
    }
};

}  // namespace

TEST(PositionDialogs, PiecesAreTakenFromDigitsAndClampedTo1To999)
{
    RecordingPrompts prompts;
    const InputTexts texts = InputTextsFor(1);
    struct Case {
        const char* text;
        int before, after;
    };
    // The whole number at the start counts and the rest is dropped: 12.7 gives 12. Text without a
    // number keeps the former value, which is clamped as well, so an empty text with 0 before
    // gives 1.
    const Case cases[] = {
        {"12", 5, 12}, {"12.7", 5, 12}, {"0", 5, 1}, {"-4", 5, 1}, {"1500", 5, 999}, {"abc", 7, 7}, {"", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TakePositionPieces(QString::fromLatin1(c.text), c.before, prompts, texts), c.after);
    }
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(PositionDialogs, OnlyNamesThatStayInTheProjectFolderAreAccepted)
{
    MessageCatalogue messages;
    SwitchCatalogueLanguage(messages, 1);
    const InputTexts texts = InputTextsFor(1);
    struct Case {
        QString name;
        bool accepted;
        QString message;
    };
    // 25 characters pass and 26 do not. The two refusals differ: ../W1 and W<1 hold a forbidden
    // character, while .. holds none but still cannot name a file and gets the general message.
    // Blanks at the ends are accepted, but a name of blanks alone is refused.
    const Case cases[] = {
        {QStringLiteral(" W 1 "), true, {}},
        {QString(25, QLatin1Char('x')), true, {}},
        {QString(26, QLatin1Char('x')), false, messages.PositionNameInvalidMessage},
        {QStringLiteral("W<1"), false, texts.ForbiddenCharactersMessage},
        {QStringLiteral("../W1"), false, texts.ForbiddenCharactersMessage},
        {QStringLiteral(".."), false, messages.PositionNameInvalidMessage},
        {QStringLiteral("   "), false, messages.PositionNameInvalidMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // New for each case, so the count starts at zero and an accepted name leaves the last text
        // empty.
        RecordingPrompts prompts;
        EXPECT_EQ(AcceptPositionName(c.name, prompts, texts, messages), c.accepted);
        EXPECT_EQ(prompts.MessageCount(), c.accepted ? 0 : 1);
        EXPECT_EQ(prompts.LastText(), c.message);
    }
}

TEST(PositionDialogs, ExistingNamesAreCountedTrimmedAndAsValues)
{
    Project p;
    p.AddRows(QStringLiteral("W1"), 2, 3);
    p.AddRows(QStringLiteral("W10"), 1, 1);
    const QString file = p.state->View.ProjectFilePath;
    struct Case {
        const char* name;
        int rows;
    };
    // The table holds three rows of W1 and one of W10. W finds neither, so a prefix is no match,
    // and w1 shows that case counts. The quotes and the percent sign belong to the name and do not
    // act in the query.
    const Case cases[] = {{"W1", 3}, {" W1 ", 3}, {"w1", 0}, {"W", 0}, {"W1' OR '1'='1", 0}, {"W%", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Expected<int> rows = ExistingPositionRows(file, QString::fromLatin1(c.name));
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(*rows, c.rows);
    }
    // No project yet: no name exists.
    EXPECT_EQ(*ExistingPositionRows(p.dir.filePath(QStringLiteral("none.prj")), QStringLiteral("W1")), 0);
}

TEST(PositionDialogs, CopyInTheResultViewKeepsTheOldRowsAndSavesASecondFile)
{
    Project p;
    DesignState& s = *p.state;
    // Puts W1 into the table first, so that there are old rows for the copy to keep.
    ASSERT_EQ(ReplacePositionRows(s, ShippedContext().Messages, p.prompts), PositionRowsResult::RowsReplaced);
    p.SaveFile(QStringLiteral("W1"), 250, 2);
    // The QFile in the lambda closes on return, so the first file is not held open while the copy
    // is saved.
    const QByteArray firstFile = [&] {
        QFile f(p.FileOf(QStringLiteral("W1")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // Stores the name with its leading blank; the table row and file name below are expected
    // without it, so the save has to trim.
    TakePositionEntry(s, QStringLiteral(" W2"), 5);
    EXPECT_EQ(s.Input.PositionName[0], QStringLiteral(" W2"));
    EXPECT_EQ(s.Input.PositionQuantity, 5);
    ASSERT_TRUE(SavePositionCopy(s, ShippedContext(), p.prompts));

    EXPECT_EQ(*p.Table().PositionNames(), (QStringList{"W1", "W2"}));
    const std::vector<ProjectRow> copy = *p.Table().PositionRows(QStringLiteral("W2"));
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].Quantity, 5);
    // SaveFile set this flag and the path only on its own copy of the state, so the values here do
    // not come from it.
    EXPECT_EQ(s.View.SaveToPositionFile, 1);
    EXPECT_EQ(s.View.PositionFilePath, p.FileOf(QStringLiteral("W2")));
    EXPECT_TRUE(QFileInfo::exists(p.FileOf(QStringLiteral("W2"))));
    QFile first(p.FileOf(QStringLiteral("W1")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // Compared byte for byte: saving the copy must not rewrite the first position's file.
    EXPECT_EQ(first.readAll(), firstFile);
    EXPECT_EQ(p.prompts.MessageCount(), 0);
}

TEST(PositionDialogs, ANewPositionStartsFromTheDefaultsAndKeepsItsName)
{
    Project p;
    DesignState& s = *p.state;
    const DesignState defaults = s;
    // These values, and the changed height below, differ from what is expected after the reset, so
    // a field that the reset skips shows up.
    s.View.BearingChoiceState = 3;
    s.Results.DesignPass = 2;
    s.Input.FourthAnchorActive = 1;
    s.Input.TurnPanel = 1;
    s.Input.HeightLeft = defaults.Input.HeightLeft + 40;
    s.Input.ProjectHeader = {"P-17", "Halle 3", "Ostseite", "Büro West", "Kurz"};
    // The entry is taken before StartNewPosition, so the reset has to carry the name and quantity
    // across.
    TakePositionEntry(s, QStringLiteral("W7"), 4);
    StartNewPosition(s);
    // The project's header stays, so the new position's rows carry it.
    EXPECT_EQ(s.Input.ProjectHeader, (std::array<QString, 5>{"P-17", "Halle 3", "Ostseite", "Büro West", "Kurz"}));
    EXPECT_EQ(s.View.BearingChoiceState, 1);
    EXPECT_EQ(s.Results.DesignPass, 1);
    EXPECT_EQ(s.Input.FourthAnchorActive, 0);
    EXPECT_EQ(s.Input.TurnPanel, 0);
    EXPECT_EQ(s.Input.HeightLeft, defaults.Input.HeightLeft);
    EXPECT_EQ(s.Input.PositionName[0], QStringLiteral("W7"));
    EXPECT_EQ(s.Input.PositionQuantity, 4);
}

TEST(PositionDialogs, PickerListsEachNameOnceInIndexOrder)
{
    Project p;
    p.AddRows(QStringLiteral("W2"), 1, 2);
    p.AddRows(QStringLiteral("W10"), 1, 1);
    p.AddRows(QStringLiteral("W1"), 1, 3);
    p.AddRows(QStringLiteral("Wa"), 1, 1);
    struct Case {
        const char* current;
        int index;
    };
    // The names are sorted as text, which puts W10 before W2, whatever order they were added in.
    // The current name is trimmed before it is looked up; a name that is not in the list gives
    // index 0, just as the first name does.
    const Case cases[] = {{"W1", 0}, {"W10", 1}, {" W2 ", 2}, {"Wa", 3}, {"W3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        const Expected<PositionList> list = ListProjectPositions(p.Table(), QString::fromLatin1(c.current));
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->Names, (QStringList{"W1", "W10", "W2", "Wa"}));
        EXPECT_EQ(list->Current, c.index);
    }
}

TEST(PositionDialogs, OpeningReadsTheFileInTheProjectFolderAndLocksIt)
{
    Project p;
    p.AddRows(QStringLiteral("W2"), 4, 2);
    // W2 was saved before the project got its number and note.
    p.SaveFile(QStringLiteral("W2"), 310, 4);
    p.state->Input.ProjectHeader = {"P-17", "Halle 3", "Ostseite", "Büro West", "Kurz"};
    RecordingPositionFileControls controls;

    // The result has two layers: the Expected reports a failure, and the optional tells whether
    // the name has rows. The path comes from the project folder, not from the /elsewhere path in
    // the row.
    const auto chosen = ChoosePosition(*p.state, p.Table(), QStringLiteral(" W2 "));
    ASSERT_TRUE(chosen.has_value() && chosen->has_value());
    const ChosenPosition& c = **chosen;
    EXPECT_EQ(c.Name, QStringLiteral("W2"));
    EXPECT_EQ(c.Quantity, 4);
    EXPECT_EQ(c.FilePath, p.FileOf(QStringLiteral("W2")));
    EXPECT_TRUE(c.FileExists);

    DesignState& s = *p.state;
    // Guards the height check below, which would otherwise pass even if nothing had been read.
    ASSERT_NE(s.Input.HeightLeft, 310.f);
    const Expected<PositionFileLoad> load = OpenChosenPosition(s, ShippedContext(), controls, c);
    ASSERT_TRUE(load.has_value()) << load.error().ToString().toStdString();
    EXPECT_TRUE(load->Read);
    EXPECT_EQ(s.Input.HeightLeft, 310.f);
    EXPECT_EQ(s.Input.PositionName[0], QStringLiteral("W2"));
    EXPECT_EQ(s.Input.PositionQuantity, 4);
    EXPECT_EQ(s.View.PositionFilePath, p.FileOf(QStringLiteral("W2")));
    EXPECT_EQ(s.View.InputLocked, 1);
    EXPECT_EQ(s.View.SaveToPositionFile, 1);
    EXPECT_EQ(s.View.ShowDimensionEdits, 1);
    // The file still holds the older header, so this shows that opening keeps the project's
    // current one.
    EXPECT_EQ(s.Input.ProjectHeader, (std::array<QString, 5>{"P-17", "Halle 3", "Ostseite", "Büro West", "Kurz"}));
}

TEST(PositionDialogs, MissingDamagedOrUnknownPositionsChangeNothingLoaded)
{
    Project p;
    p.AddRows(QStringLiteral("W3"), 1, 1);
    p.AddRows(QStringLiteral("W4"), 1, 1);
    p.AddRows(QStringLiteral("../W1"), 1, 1);
    // W4's file holds an anchor system that does not exist.
    QFile damaged(p.FileOf(QStringLiteral("W4")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[PS_Tragschichtwerte]\r\nHoli=2750000\r\n[PS_Anker]\r\nASYS=7\r\n");
    // Closing writes the buffered text out before the file is read.
    damaged.close();

    const auto missing = ChoosePosition(*p.state, p.Table(), QStringLiteral("W3"));
    ASSERT_TRUE(missing.has_value() && missing->has_value());
    // The path is filled in although the file is missing, so callers have to look at FileExists
    // and not at an empty path.
    EXPECT_FALSE((*missing)->FileExists);
    EXPECT_EQ((*missing)->FilePath, p.FileOf(QStringLiteral("W3")));

    // A name that would leave the project folder gets no path at all.
    const auto outside = ChoosePosition(*p.state, p.Table(), QStringLiteral("../W1"));
    ASSERT_TRUE(outside.has_value() && outside->has_value());
    EXPECT_TRUE((*outside)->FilePath.isEmpty());
    EXPECT_FALSE((*outside)->FileExists);

    const auto unknown = ChoosePosition(*p.state, p.Table(), QStringLiteral("W9"));
    // A name without rows is a success with an empty optional, not an error.
    ASSERT_TRUE(unknown.has_value());
    EXPECT_FALSE(unknown->has_value());

    const auto bad = ChoosePosition(*p.state, p.Table(), QStringLiteral("W4"));
    ASSERT_TRUE(bad.has_value() && bad->has_value());
    ASSERT_TRUE((*bad)->FileExists);
    const float height = p.state->Input.HeightLeft;
    RecordingPositionFileControls controls;
    // The load fails as a whole: height, name and lock keep their values and no edge check box is
    // recorded. A loader that stored values while still reading could leave W1 half overwritten.
    EXPECT_FALSE(OpenChosenPosition(*p.state, ShippedContext(), controls, **bad).has_value());
    EXPECT_EQ(p.state->Input.HeightLeft, height);
    EXPECT_EQ(p.state->Input.PositionName[0], QStringLiteral("W1"));
    EXPECT_EQ(p.state->View.InputLocked, 0);
    EXPECT_TRUE(controls.EdgeCheckBoxes.empty());
}

TEST(PositionDialogs, MissingFileTextsInBothLanguages)
{
    MessageCatalogue german;
    SwitchCatalogueLanguage(german, 1);
    MessageCatalogue english;
    SwitchCatalogueLanguage(english, 2);
    ProjectInput project;
    project.ProjectHeader[1] = QStringLiteral("Halle 3");
    EXPECT_EQ(PositionFileMissingText(QStringLiteral("W3"), 1),
              QStringLiteral("Die Position W3 wurde nicht gefunden! Datei fehlt."));
    EXPECT_EQ(PositionFileMissingText(QStringLiteral("W3"), 2),
              QStringLiteral("Position W3 was not found! File missing."));
    // The caption takes header entry 1 as the building project. Catalogue and language number are
    // passed separately and have to name the same language.
    EXPECT_EQ(PositionFileMissingCaption(project, german, QStringLiteral("W3"), 1),
              QStringLiteral("NORVICK VRK-System: Bauvorhaben - Halle 3,  Position - W3 nicht gefunden! Datei fehlt."));
    EXPECT_EQ(PositionFileMissingCaption(project, english, QStringLiteral("W3"), 2),
              QStringLiteral("NORVICK Sandwich Panel Anchor System: Building project - Halle 3,  Position - W3 Not "
                             "found! File missing."));
}
