#include "frame/gui/main_window.h"
#include "frame/gui/program_resources.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("norvick"));
    QApplication::setApplicationName(QStringLiteral("norvick"));

    // One running instance per user, as the named mutex "mtxUIV2" ensured.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    QLockFile lock(QDir(runtime).filePath(QStringLiteral("mtxUIV2.lock")));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return 1;

    QApplication::setApplicationDisplayName(QStringLiteral("NORVICK VRK-System"));
    auto resources = LoadProgramResources();
    if (!resources) {
        QMessageBox::critical(nullptr, QStringLiteral("NORVICK VRK-System"),
                              QStringLiteral("Die Programmdaten sind beschädigt. / The program data are damaged.\n\n") +
                                  resources.error().ToString());
        return 2;
    }
    TForm1 window(std::move(*resources));
    window.showMaximized();
    return app.exec();
}
