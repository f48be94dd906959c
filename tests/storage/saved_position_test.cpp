#include "storage/saved_position.h"

#include "base/ini_file.h"
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "document/project_commands.h"
#include "storage/forms/position_dialogs.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "support/shipped_data.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Position W1 of building project "Halle 3", calculated and saved as the
// calculation saves it: its rows in the project table and its file.
struct Project {
    QTemporaryDir dir;
    std::unique_ptr<DesignState> state = StartedState();
    RecordingPrompts prompts;

    Project()
    {
        DesignState& s = *state;
        TakeProjectPath(s, dir.filePath(QStringLiteral("Halle.prj")));
        s.View.LanguageFlag = 1;
        s.Input.ProjectHeader[1] = QStringLiteral("Halle 3");
        s.Input.PositionName[0] = QStringLiteral("W1");
        s.Input.PositionQuantity = 2;
        s.Input.AnchorSystem = AnchorSystemCode::BqWy;
        EXPECT_TRUE(ProjectTable::Create(s.View.ProjectFilePath).has_value());
        EXPECT_TRUE(CalculatePosition(s, ShippedContext(), prompts).Run.Complete);
        EXPECT_EQ(ReplacePositionRows(s, ShippedContext().Messages, prompts), PositionRowsResult::RowsReplaced);
        s.View.SaveToPositionFile = 1;
        EXPECT_TRUE(SavePositionFile(s, ShippedContext()).has_value());
    }
    std::vector<ProjectRow> Rows() const
    {
        return *ProjectTable::Open(state->View.ProjectFilePath)->PositionRows(QStringLiteral("W1"));
    }
};

}  // namespace

TEST(SavedPosition, WhatWasEnteredIsComparedWithTheLastReadOrSave)
{
    auto s = StartedState();
    // A new position was never saved.
    EXPECT_TRUE(DiffersFromSavedPosition(*s));
    NoteSavedPosition(*s);
    EXPECT_FALSE(DiffersFromSavedPosition(*s));

    struct Case {
        const char* what;
        std::function<void(DesignState&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"a length", [](DesignState& st) { st.Input.HeightLeft += 10; }, true},
        {"an opening",
         [](DesignState& st) {
             st.Input.RectOpeningCount = 1;
             st.Input.RectOpenings[1] = {100, 50, 80, 60};
         },
         true},
        {"the pieces", [](DesignState& st) { st.Input.PositionQuantity += 1; }, true},
        {"the name (a copy)", [](DesignState& st) { st.Input.PositionName[0] = QStringLiteral("W2"); }, true},
        // The project's header and how lengths are shown are no change of
        // the position; nor are results or the view.
        {"the header", [](DesignState& st) { st.Input.ProjectHeader[2] = QStringLiteral("Ostseite"); }, false},
        {"the unit", [](DesignState& st) { st.Input.LengthUnit = LengthUnitCode::Mm; }, false},
        {"the design pass", [](DesignState& st) { st.Results.DesignPass = 2; }, false},
        {"the language", [](DesignState& st) { st.View.LanguageFlag = 2; }, false},
    };
    for (const Case& c : cases) {
        DesignState changed = *s;
        c.change(changed);
        EXPECT_EQ(DiffersFromSavedPosition(changed), c.differs) << c.what;
    }
    // A value typed and typed back is what was saved.
    DesignState back = *s;
    back.Input.HeightLeft += 10;
    back.Input.HeightLeft -= 10;
    EXPECT_FALSE(DiffersFromSavedPosition(back));
}

TEST(SavedPosition, ThePositionFileIsNotedWhenSavedOrReadTheSnapshotIsNot)
{
    Project p;
    DesignState& s = *p.state;
    EXPECT_FALSE(DiffersFromSavedPosition(s));

    // An undo snapshot holds no saved position.
    s.Input.HeightLeft = 320;
    s.View.SaveToPositionFile = 0;
    s.View.UndoRingIndex = 1;
    ASSERT_TRUE(SavePositionFile(s, ShippedContext()).has_value());
    EXPECT_TRUE(DiffersFromSavedPosition(s));

    // Reading the position file: the position is what the file holds.
    DesignState read = *StartedState();
    read.View.ProjectDirectory = s.View.ProjectDirectory;
    read.View.PositionFilePath = s.View.PositionFilePath;
    read.View.SaveToPositionFile = 1;
    PositionFileControls controls;
    ASSERT_TRUE(LoadPositionFile(read, ShippedContext(), controls).has_value());
    EXPECT_FLOAT_EQ(read.Input.HeightLeft, 300);
    EXPECT_FALSE(DiffersFromSavedPosition(read));
}

TEST(SavedPosition, KeptAsEnteredItOpensForEditingToBeCalculated)
{
    Project p;
    DesignState& s = *p.state;
    ASSERT_GT(p.Rows().size(), 1u);
    ASSERT_EQ(s.Results.DesignPass, 2);
    s.Input.HeightLeft = 320;  // typed after the calculation
    ASSERT_TRUE(SaveEnteredPosition(s, ShippedContext(), p.prompts));
    EXPECT_EQ(p.prompts.MessageCount(), 0) << p.prompts.LastText().toStdString();
    EXPECT_FALSE(DiffersFromSavedPosition(s));

    // The old design is gone from the project: one row marks the position.
    const std::vector<ProjectRow> rows = p.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(MarksUncalculatedPosition(rows));
    EXPECT_EQ(rows[0].Designation, QStringLiteral("nicht berechnet"));
    EXPECT_EQ(rows[0].Quantity, 2);
    EXPECT_EQ(rows[0].BuildingProject, QStringLiteral("Halle 3"));
    EXPECT_EQ(rows[0].FacingThickness, 8);

    // Its file holds the input as entered, its next calculation a first run.
    const Expected<IniFile> file = IniFile::Read(s.View.PositionFilePath);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->ReadString(QStringLiteral("PS_Anker"), QStringLiteral("Gang"), QString()), QStringLiteral("1"));
    DesignState opened = *StartedState();
    TakeProjectPath(opened, s.View.ProjectFilePath);
    auto chosen = ChoosePosition(opened, *ProjectTable::Open(s.View.ProjectFilePath), QStringLiteral("W1"));
    ASSERT_TRUE(chosen && chosen->has_value());
    EXPECT_FALSE((*chosen)->Calculated);
    ASSERT_TRUE((*chosen)->FileExists);
    PositionFileControls controls;
    ASSERT_TRUE(OpenChosenPosition(opened, ShippedContext(), controls, **chosen).has_value());
    EXPECT_FLOAT_EQ(opened.Input.HeightLeft, 320);
    EXPECT_EQ(opened.Input.AnchorSystem, AnchorSystemCode::BqWy);
    // The next calculation is a first run, as for a new position.
    EXPECT_EQ(opened.Results.DesignPass, 1);
    // Not for viewing a stored design: for editing, to be calculated.
    EXPECT_EQ(opened.View.InputLocked, 0);

    // Opening the project at it does the same.
    DesignState project = *StartedState();
    const ProjectOpening opening = OpenProject(project, ShippedContext(), controls, s.View.ProjectFilePath, p.prompts);
    EXPECT_TRUE(opening.PositionFileFound);
    EXPECT_TRUE(opening.Uncalculated);

    // A calculated position is not marked, nor a row that only lacks its
    // article.
    EXPECT_FALSE(MarksUncalculatedPosition({}));
    ProjectRow part;
    EXPECT_FALSE(MarksUncalculatedPosition({part}));
    part.Designation = QStringLiteral("not calculated");
    EXPECT_TRUE(MarksUncalculatedPosition({part}));
    part.Article = QStringLiteral("XXWY15260160");
    part.Count = 4;
    EXPECT_FALSE(MarksUncalculatedPosition({part}));
}

TEST(SavedPosition, ANameThatCannotNameAFileKeepsNothing)
{
    Project p;
    DesignState& s = *p.state;
    const std::vector<ProjectRow> before = p.Rows();
    s.Input.PositionName[0] = QStringLiteral("..");
    s.Input.HeightLeft = 320;
    EXPECT_FALSE(SaveEnteredPosition(s, ShippedContext(), p.prompts));
    EXPECT_EQ(p.prompts.LastText(), ShippedContext().Messages.PositionNameInvalidMessage);
    EXPECT_EQ(p.Rows(), before);
    EXPECT_FALSE(s.Results.ArticleNumbers[1].isEmpty());
}
