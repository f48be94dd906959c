#include "base/recording_prompts.h"
#include "dxf/dxf_records.h"
#include "gui/cad/dxf_commands.h"
#include "gui/common/main_window_services.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QAction* Item(QWidget& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// A drawing read back: its entities, or none when it is no whole drawing
// (handles 1..n without gaps, ending with ENDSEC, 0, EOF).
std::vector<DxfItem> ReadDrawing(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (!bytes.endsWith("ENDSEC\r\n0\r\nEOF\r\n"))
        return {};
    std::vector<DxfItem> items = DxfEntities(bytes);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Value(5).toInt() != int(i) + 1)
            return {};
    return items;
}

// The window in the result view of the designed default panel; the
// recalculation and save of the commands counted.
class MainWindowDxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window.UsePrompts(&prompts);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        ASSERT_TRUE(window.InResultView());
        saves = 0;
        prompts.Clear();
    }

    MainWindowServices Services()
    {
        MainWindowServices s;
        s.RecalculateAndSave = [this] {
            ++saves;
            return true;
        };
        return s;
    }

    QTemporaryDir dir;
    int saves = 0;
    RecordingPrompts prompts;
    MainWindow window{ShippedResources(), Services()};
};

TEST_F(MainWindowDxf, ExportMenuItemSavesAsksInTheLastFolderAndWritesTheDrawing)
{
    QAction* item = Item(window, "DXFFormat2");
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isEnabled());
    QStringList folders;
    QString answer = dir.filePath(QStringLiteral("first"));
    window.Dxf().SetFileChooser([&](const QString& folder) {
        folders << folder;
        return answer;
    });

    item->trigger();
    EXPECT_EQ(saves, 1);
    const std::vector<DxfItem> drawing = ReadDrawing(dir.filePath(QStringLiteral("first.dxf")));
    ASSERT_FALSE(drawing.empty());
    // A complete design: pins, chain markers and value texts.
    const auto count = [&](const char* name) {
        return std::count_if(drawing.begin(), drawing.end(), [&](const DxfItem& e) { return e.Name == name; });
    };
    EXPECT_GT(count("CIRCLE"), 0);
    EXPECT_GT(count("TEXT"), 0);
    EXPECT_EQ(prompts.MessageCount(), 0);
    EXPECT_EQ(window.State().View.DxfPaths, dir.path());

    // The next export starts in that folder; a cancel has saved all the same
    // and writes nothing.
    answer.clear();
    item->trigger();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[1], dir.path());
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    // A folder that is not there: the error is shown, no file.
    answer = dir.filePath(QStringLiteral("missing/second.dxf"));
    item->trigger();
    EXPECT_EQ(prompts.MessageCount(), 1);
    EXPECT_FALSE(QFile::exists(answer));
}

TEST_F(MainWindowDxf, TheSwitchWritesTheDrawingBesideTheReport)
{
    QAction* item = Item(window, "AutomdxfDateierzeugen1");
    ASSERT_TRUE(item && item->isEnabled());
    const auto isDefault = [&] {
        bool found = false;
        for (QObject* o : item->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o))
                found = found || menu->defaultAction() == item;
        return found;
    };
    window.Document().ApplyView([&](ViewState& v) { v.PdfDirectory = dir.path(); });
    window.Document().ApplyInput(QStringLiteral("name"), [](DesignState& s) { s.Input.PositionName[0] = "W 1"; });
    const QString beside = dir.filePath(QStringLiteral("W 1.dxf"));

    ASSERT_EQ(window.State().View.AutoExportFlags[1], 0);
    EXPECT_FALSE(item->isChecked());
    window.Dxf().WriteBesideReport();
    EXPECT_FALSE(QFile::exists(beside));

    // On: ticked, the default of its menu, and the report's drawing is written.
    item->trigger();
    EXPECT_EQ(window.State().View.AutoExportFlags[1], 1);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(isDefault());
    window.Dxf().WriteBesideReport();
    EXPECT_FALSE(ReadDrawing(beside).empty());
    EXPECT_EQ(prompts.MessageCount(), 0);

    // Off again.
    item->trigger();
    EXPECT_EQ(window.State().View.AutoExportFlags[1], 0);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(isDefault());
}

}  // namespace
