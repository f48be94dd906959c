#include "gui/common/program_resources.h"
#include "gui/common/window_at_exit.h"
#include "gui/main_window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

#include <exception>
#include <memory>

namespace {

const QString kTitle = QStringLiteral("Norvick VRK-System");

// An error that no handler caught is shown, and the program goes on.
class VrkApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            ShowError(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ShowError(QString());
        }
        return false;
    }

    static void ShowError(const QString& text) { QMessageBox::critical(activeWindow(), kTitle, text); }
};

}  // namespace

int main(int argc, char** argv)
{
    VrkApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("norvick"));
    QApplication::setApplicationName(QStringLiteral("norvick"));

    // One running instance per user; a second start ends at once.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    QLockFile lock(QDir(runtime).filePath(QStringLiteral("mtxUIV2.lock")));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return 1;

    // The tables and texts are read once, here.
    auto resources = LoadProgramResources();
    if (!resources) {
        QMessageBox::critical(nullptr, kTitle,
                              QStringLiteral("Die Programmdaten sind beschädigt. / The program data are damaged.\n\n") +
                                  resources.error().ToString());
        return 2;
    }
    // Pictures the program keeps between runs carry its version.
    QApplication::setApplicationVersion((*resources).Context->Constants.VersionText);
    auto window = std::make_unique<MainWindow>(std::move(*resources));
    // Every start begins with the terms and the choice of a project.
    window->Services().ShowWelcome = [w = window.get()] { w->ShowWelcomeDialog(); };
    window->showMaximized();
    int result = 0;
    try {
        result = app.exec();
    } catch (...) {
        VrkApplication::ShowError(QString());
    }
    LeaveWindowAtExit(window);
    return result;
}
