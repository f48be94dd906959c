#include "base/message_texts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

// Every test executable runs with a Qt application object so that fonts,
// painters and locale work as in the program. GUI tests link gui_app.cpp,
// which supplies a QApplication instead.
QCoreApplication* CreateWidgetApplication(int& argc, char** argv) __attribute__((weak));

namespace {

// The composed messages start in English, as in the program before its
// language switch; a test that switched to German leaves no German to the
// next one.
class EnglishMessagesFirst : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { SetMessageLanguage(2); }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    std::unique_ptr<QCoreApplication> app;
    if (CreateWidgetApplication)
        app.reset(CreateWidgetApplication(argc, argv));
    else
        app = std::make_unique<QGuiApplication>(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EnglishMessagesFirst);
    return RUN_ALL_TESTS();
}
