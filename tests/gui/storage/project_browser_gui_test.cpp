/*
 * Drives the position browser, the pieces dialog and the about dialog through their real widgets,
 * on a small project in a temporary folder. Session builds the document, the project table and the
 * position files, and its callbacks log what the browser asks of its surroundings. The dialogs
 * block in Run() or exec(), so each test first queues its clicks with a zero-delay timer; they run
 * once the dialog's event loop is up and must end by closing it. Checks inside the queued lambda
 * see the open dialog, those after it the return value, the document and the table.
 */
#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "gui/common/window_text_applier.h"
#include "gui/storage/about_dialog.h"
#include "gui/storage/pieces_dialog.h"
#include "gui/storage/position_browser.h"
#include "model/design_state.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "storage/project_table.h"
#include "support/position_fields.h"
#include "support/shipped_data.h"
#include "support/shipped_resources.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Quantity is the number of pieces of the position and belongs to the position, so it repeats in
// each of its rows; Count is the number of this article per piece. A total is therefore the sum of
// Quantity x Count.
ProjectRow Row(const QString& position, int quantity, const QString& article, int count, const QString& designation)
{
    ProjectRow r;
    r.Position = position;
    r.Quantity = quantity;
    r.Article = article;
    r.Count = count;
    r.Designation = designation;
    return r;
}

// Quote, underscore and percent have a special meaning in SQL strings and LIKE patterns, so this
// name tells whether table, list and messages take a position name literally.
const QString kOdd = QStringLiteral("W'_%");

// The current position W1 (2 pieces, left height 250) of a project of W1,
// W2 and W'_%; the files of W1 and W2 are there, that of W'_% is missing.
struct Session {
    // Declared first and so destroyed last: the folder with the table and the position files is
    // removed after the other members are gone.
    QTemporaryDir dir;
    ProgramResources resources = ShippedResources();
    PositionDocument document;
    RecordingPrompts prompts;
    RecordingPositionFileControls controls;
    // The browser's callbacks in the order they came; a test compares the whole list, so an extra
    // call fails as well as a missing one.
    QStringList calls;
    QString caption;

    // The order matters: the state must carry the project path before the table is created there,
    // and the table must exist before Add() opens it.
    Session()
    {
        SwitchCatalogueLanguage(resources.Context->Messages, 1);
        document.Replace(
            [this](DesignState& s) {
                // Replaces the whole state, so it has to come before the single fields; anything
                // set earlier would be lost.
                s = *StartedState();
                s.View.LanguageFlag = 1;
                s.View.ProjectDirectory = dir.path();
                s.View.ProjectFilePath = dir.filePath(QStringLiteral("Halle.prj"));
                s.View.RevisionSuffix = QStringLiteral("pos");
                s.View.PositionFilePath = FileOf(QStringLiteral("W1"));
                s.Input.ProjectHeader[1] = QStringLiteral("Halle 3");
                s.Input.PositionName[0] = QStringLiteral("W1");
                s.Input.PositionQuantity = 2;
                s.Input.HeightLeft = 250;
                s.Input.AnchorSystem = AnchorSystemCode::Dlx;
                s.Results.DlxTexts[0] = QStringLiteral("DLX");
            },
            false);
        // EXPECT and not ASSERT, because gtest's ASSERT macros contain a return statement that a
        // constructor cannot hold.
        EXPECT_TRUE(ProjectTable::Create(State().View.ProjectFilePath).has_value());
        Add(QStringLiteral("W1"),
            {Row("W1", 2, "A7ZR0010", 10, "Verbundnadeln"), Row("W1", 2, "FA-100", 6, "Flachanker")});
        Add(QStringLiteral("W2"),
            {Row("W2", 3, "FA-100", 4, "Flachanker"), Row("W2", 3, "MA-50", 2, "Manschettenanker")});
        // The fifth row of the table: two of W1, two of W2 and this one, which gives row indexes
        // 0-1, 2-3 and 4.
        Add(kOdd, {Row(kOdd, 5, "K%T", 1, "KRT 12")});
        SaveFile(QStringLiteral("W1"), 250, 2);
        // Height 333 and 3 pieces differ from the current 250 and 2, so a test can tell that W2
        // was really loaded.
        SaveFile(QStringLiteral("W2"), 333, 3);
    }
    const DesignState& State() const { return document.State(); }
    const DesignContext& Context() const { return *resources.Context; }
    // Opens the table anew for each call, so a check reads what is stored under the project path.
    // The result is dereferenced unchecked: the project file must exist.
    ProjectTable Table() const { return *ProjectTable::Open(State().View.ProjectFilePath); }
    QString FileOf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pos")); }
    // Replaces the rows stored under `name`. A failing ASSERT leaves just this function; the
    // constructor goes on and the test reports the failure.
    void Add(const QString& name, const std::vector<ProjectRow>& rows)
    {
        ASSERT_TRUE(Table().ReplacePosition(name, rows).has_value());
    }
    void SaveFile(const QString& name, float heightLeft, int quantity)
    {
        // Works on a copy, so writing the file of W2 does not make W2 the current position of the
        // document.
        DesignState s = State();
        s.Input.PositionName[0] = name;
        s.Input.PositionQuantity = quantity;
        s.Input.HeightLeft = heightLeft;
        s.View.PositionFilePath = FileOf(name);
        s.View.SaveToPositionFile = 1;
        ASSERT_TRUE(SavePositionFile(s, Context()).has_value());
    }
    // The browser has no parent, so the caller owns it and the tests put it into a unique_ptr. Its
    // callbacks capture this Session, which must outlive it; declaring the Session first in a test
    // ensures that.
    PositionBrowser* Browser()
    {
        PositionBrowserActions a;
        a.Controls = [this]() -> PositionFileControls& { return controls; };
        a.AfterOpen = [this] { calls << QStringLiteral("AfterOpen"); };
        a.SetLockButtons = [this](bool locked) {
            calls << (locked ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
        };
        a.SetMainCaption = [this](const QString& text) { caption = text; };
        a.PreviewPartsList = [this](const BrowserSearch& search, bool orderList) {
            // Logs the number of the search mode and the kind of list, for example "Preview 5
            // selected" for the KRT search with the selected data.
            calls << QStringLiteral("Preview %1 %2").arg(int(search.Mode)).arg(orderList ? "order" : "selected");
        };
        auto* browser = new PositionBrowser(
            document, Context(), [this]() -> Prompts& { return prompts; }, std::move(a), nullptr);
        ApplyWindowTexts(browser, State(), Context(), resources.Texts);
        return browser;
    }
};

// The texts of one column from top to bottom as the grid holds them at the moment, so sorting
// shows in the result. Each row needs an item in that column, since item() gives null for an empty
// cell.
QStringList Column(const QTableWidget* grid, int column)
{
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r)
        cells << grid->item(r, column)->text();
    return cells;
}

void ClickRow(QTableWidget* grid, int row)
{
    // The click goes to the viewport because visualItemRect() is in viewport coordinates; sent to
    // the table itself it would be off by the headers.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
}

}  // namespace

TEST(PositionBrowserGui, SearchesCountsAndTitleClicks)
{
    Session s;
    std::unique_ptr<PositionBrowser> browser(s.Browser());
    // Queued before Run() is entered and executed by its event loop. The browser as context object
    // drops the call if the browser is destroyed first.
    QTimer::singleShot(0, browser.get(), [&] {
        QTableWidget* grid = browser->Grid();
        EXPECT_EQ(grid->horizontalHeaderItem(5)->text(), QStringLiteral("Einbauteilnummer"));
        EXPECT_TRUE(browser->ModeButton(BrowserMode::ShowAll)->isChecked());
        // In the mode that shows everything the count is that of the table rows, hence the unit
        // "Zeilen"; the article searches below count pieces.
        EXPECT_EQ(browser->CountEdit()->text(), QStringLiteral("5"));
        EXPECT_EQ(browser->UnitLabel()->text(), QStringLiteral("Zeilen"));
        EXPECT_TRUE(browser->OrderListRadio()->isChecked());
        // Article combo sorted; pin kinds from the articles.
        EXPECT_EQ(browser->ArticleCombo()->itemText(0), QStringLiteral("A7ZR0010"));
        // Of the articles A7ZR0010, FA-100, MA-50 and K%T the first alone yields a pin kind.
        EXPECT_EQ(browser->PinCombo()->count(), 1);
        EXPECT_EQ(browser->PinCombo()->itemText(0), QStringLiteral("Verbundnadeln"));

        browser->ModeButton(BrowserMode::FlatAnchors)->click();
        // W1 and W2 have one FA-100 row each. The MA-50 row of W2 is left out, or W2 would appear
        // twice.
        EXPECT_EQ(Column(grid, 0), (QStringList{"W1", "W2"}));
        EXPECT_EQ(browser->CountEdit()->text(), QStringLiteral("24"));  // 2 x 6 + 3 x 4
        EXPECT_EQ(browser->UnitLabel()->text(), QString::fromUtf8("Stück"));
        EXPECT_TRUE(browser->SelectedDataRadio()->isChecked());

        // Quantity column: ascending, descending, the table's order.
        browser->ModeButton(BrowserMode::ShowAll)->click();
        QStringList orders;
        for (int click = 0; click < 3; ++click) {
            // Emits the header's own signal in place of a mouse click. The third click must drop
            // the sorting; its result equals the ascending one because the rows were added in the
            // order 2, 3, 5.
            grid->horizontalHeader()->sectionClicked(1);
            orders << Column(grid, 1).join(QLatin1Char(','));
        }
        EXPECT_EQ(orders, (QStringList{"2,2,3,3,5", "5,3,3,2,2", "2,2,3,3,5"}));
        browser->PreviewButton()->click();
        browser->ModeButton(BrowserMode::KrtAnchors)->click();
        EXPECT_EQ(Column(grid, 0), QStringList{kOdd});
        browser->PreviewButton()->click();

        // Positions chosen in the list; a grid click adds one (twice is
        // allowed), "Löschen" takes the current entry out.
        browser->ModeButton(BrowserMode::Positions)->click();
        QListWidget* list = browser->PositionList();
        EXPECT_TRUE(list->isVisible());
        // No position is chosen yet, so there is nothing to count and the field is empty.
        EXPECT_EQ(browser->CountEdit()->text(), QString());
        // The list holds each position once, although the table has five rows.
        ASSERT_EQ(list->count(), 3);
        list->item(0)->setSelected(true);  // W'_% sorts first: "'" before "1"
        EXPECT_EQ(Column(grid, 0), QStringList{kOdd});
        browser->PreviewButton()->click();
        const int before = list->count();
        ClickRow(grid, 0);
        EXPECT_EQ(list->count(), before + 1);
        // With no current entry the deletion must leave the list alone.
        list->setCurrentRow(-1);
        browser->DeleteListEntry();
        EXPECT_EQ(list->count(), before + 1);
        // The list has before + 1 entries now, so index `before` is its last one.
        list->setCurrentRow(before);
        browser->DeleteListEntry();
        EXPECT_EQ(list->count(), before);
        browser->CloseButton()->click();
    });
    // Closing without opening a position makes Run() return false.
    EXPECT_FALSE(browser->Run());
    // One entry for each click on the preview button: everything (mode 0) as an order list, the
    // KRT search (5) with the selected data, the chosen positions (1) as an order list again.
    EXPECT_EQ(s.calls, (QStringList{"Preview 0 order", "Preview 5 selected", "Preview 1 order"}));
    EXPECT_EQ(s.prompts.MessageCount(), 0);
}

TEST(PositionBrowserGui, OpensAPositionOnlyWhenItsFileIsThere)
{
    Session s;
    std::unique_ptr<PositionBrowser> browser(s.Browser());
    QTimer::singleShot(0, browser.get(), [&] {
        QTableWidget* grid = browser->Grid();
        // Row 4 is the last of the five in the table's order.
        ClickRow(grid, 4);  // W'_%: no file
        browser->OpenButton()->click();
        // The browser stays open; nothing of the row became current.
        EXPECT_TRUE(browser->isVisible());
        // Checked while the browser is still open, between the failed attempt and the good one;
        // afterwards the values of W2 would hide a partial change.
        EXPECT_EQ(s.State().Input.PositionName[0], QStringLiteral("W1"));
        EXPECT_EQ(s.State().Input.PositionQuantity, 2);
        EXPECT_EQ(s.State().View.PositionFilePath, s.FileOf(QStringLiteral("W1")));
        ClickRow(grid, 2);  // W2
        browser->OpenButton()->click();
    });
    // True because the second attempt loaded a position; that also closed the browser, as the
    // lambda has no click on the close button.
    EXPECT_TRUE(browser->Run());
    ASSERT_EQ(s.prompts.MessageCount(), 1);
    EXPECT_EQ(s.prompts.Entries().at(0).text,
              QString::fromUtf8("Die Daten für Position W'_% wurde nicht gefunden! Datei fehlt."));
    const DesignState& st = s.State();
    EXPECT_EQ(st.Input.PositionName[0], QStringLiteral("W2"));
    EXPECT_EQ(st.Input.PositionQuantity, 3);
    EXPECT_EQ(st.Input.HeightLeft, 333.f);
    EXPECT_EQ(st.View.PositionFilePath, s.FileOf(QStringLiteral("W2")));
    EXPECT_EQ(st.View.InputLocked, 1);
    // The input is locked before the follow-up work is called. The failed attempt for the missing
    // file has left no entry here.
    EXPECT_EQ(s.calls, (QStringList{"Lock", "AfterOpen"}));
    EXPECT_TRUE(s.caption.endsWith(QStringLiteral("W2")));
}

TEST(PiecesDialogGui, NamesAreLookedUpAndOkWritesThePieces)
{
    Session s;
    PiecesDialog dialog(
        s.document, s.Context(), [&s]() -> Prompts& { return s.prompts; }, nullptr);
    ApplyWindowTexts(&dialog, s.State(), s.Context(), s.resources.Texts);
    // An unknown name: red line, OK changes nothing.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("W1"));
        EXPECT_EQ(dialog.PiecesEdit()->text(), QStringLiteral("2"));
        dialog.NameEdit()->setText(QStringLiteral("W9"));
        // The last queued action, so it is this click that ends exec() below: OK closes the dialog
        // for an unknown name too, and the message stays readable in the label.
        dialog.OkButton()->click();
    });
    dialog.exec();
    EXPECT_EQ(dialog.PromptLabel()->text(), QStringLiteral("Position W9 wurde nicht gefunden!"));
    EXPECT_EQ(dialog.PromptLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
    // W2 keeps its 3 pieces.
    EXPECT_EQ((*s.Table().PositionRows(QStringLiteral("W2"))).front().Quantity, 3);

    // The table takes the new pieces for whichever position is named; the document follows just
    // when that position is the current one, so the two results are listed separately.
    struct Case {
        QString name;
        QString pieces;
        int written;  // the pieces in the table afterwards
        int current;  // PositionQuantity afterwards
    };
    // The cases build on each other: W2 leaves the document at 2, W1 raises it to 7, and the last
    // case must find that 7 untouched.
    const Case cases[] = {
        {QStringLiteral("W2  "), QStringLiteral("45"), 45, 2},  // trailing blanks
        {QStringLiteral("W1"), QStringLiteral("7"), 7, 7},      // the current position
        {kOdd, QStringLiteral("0"), 1, 7},                      // clamped to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QTimer::singleShot(0, &dialog, [&] {
            dialog.NameEdit()->setText(c.name);
            // Called directly in place of a real change of focus; the name is looked up before the
            // pieces are entered.
            dialog.NameLeft();  // the field is left for the pieces
            dialog.PiecesEdit()->setText(c.pieces);
            dialog.OkButton()->click();
        });
        dialog.exec();
        const auto rows = s.Table().PositionRows(c.name.trimmed());
        ASSERT_TRUE(rows.has_value() && !rows->empty());
        // The quantity repeats in each row of a position, so all of them have to change, as in the
        // two rows of W2.
        for (const ProjectRow& r : *rows)
            EXPECT_EQ(r.Quantity, c.written);
        EXPECT_EQ(s.State().Input.PositionQuantity, c.current);
    }
    EXPECT_EQ(s.prompts.MessageCount(), 0);
}

TEST(AboutDialogGui, TwoFacesInBothLanguages)
{
    Session s;
    // Read by the dialog through the callback, so the loop can switch the language between two
    // runs of the same dialog.
    int language = 1;
    AboutDialog about(
        s.resources.Texts.Maker, s.resources.ResourceFolder, [&language] { return language; }, nullptr);
    ApplyWindowTexts(&about, s.State(), s.Context(), s.resources.Texts);
    struct Case {
        int language, mode;
        QString title;
        AboutControl picture;
    };
    // The window texts were applied in German; the pictures follow the
    // language of the state.
    const Case cases[] = {
        {1, 1, QStringLiteral("Programminformation"), AboutControl::InfoPictureGerman},
        {1, 2, QStringLiteral("Bemessungsgrundlagen"), AboutControl::BasisPictureGerman},
        {2, 7, QStringLiteral("Bemessungsgrundlagen"), AboutControl::BasisPictureEnglish},  // any other mode
        {2, 1, QStringLiteral("Programminformation"), AboutControl::InfoPictureEnglish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        language = c.language;
        // isVisible() is true just while the dialog itself is shown, so the checks have to run
        // inside Run().
        QTimer::singleShot(0, &about, [&] {
            EXPECT_EQ(about.windowTitle(), c.title);
            for (AboutControl p : {AboutControl::InfoPictureGerman, AboutControl::BasisPictureGerman,
                                   AboutControl::InfoPictureEnglish, AboutControl::BasisPictureEnglish})
                EXPECT_EQ(about.Picture(p)->isVisible(), p == c.picture);
            // Program, credits and version labels belong to the information face; on the other
            // face they are hidden, though their texts remain set.
            const bool info = c.mode == 1;
            for (AboutControl l : {AboutControl::ProgramLabel, AboutControl::CreditsLabel, AboutControl::VersionLabel})
                EXPECT_EQ(about.Label(l)->isVisible(), info);
            EXPECT_TRUE(about.Label(AboutControl::VersionLabel)->text().contains(s.Context().Constants.VersionText));
            EXPECT_EQ(about.Label(AboutControl::CompanyLabel)->text(),
                      s.resources.Texts.Maker.Value(QStringLiteral("MakerCompany")));
            about.accept();
        });
        about.Run(c.mode);
    }
    EXPECT_TRUE(about.ReleaseNotesPath().endsWith(
        QStringLiteral("PDF-Files/en/Release Notes NORVICK VRK-Software V33105_de.pdf")));
}
