#include "frame/gui/main_window.h"
#include "frame/paths.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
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
    TForm1 window;
    window.showMaximized();
    return app.exec();
}
