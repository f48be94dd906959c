#include "base/paths.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A window that an earlier test closed wrote its settings files into the
// data folder, and its edits the undo snapshots; every test starts
// without them, as on a first start.
class FreshSettingsFiles : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (const char* name : {"DefaultU.ini", "LetzteSitzung.ini", "Norv1.bak", "Norv2.bak", "Norv3.bak"})
            QFile::remove(Paths::DataFile(QString::fromLatin1(name)));
    }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsFiles);
    return true;
}();

}  // namespace

// Linked into GUI tests only: the test main creates a widget application.
QCoreApplication* CreateWidgetApplication(int& argc, char** argv)
{
    (void)kRegistered;
    return new QApplication(argc, argv);
}
