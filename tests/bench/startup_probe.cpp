// Starts like the program and ends at the first paint of the main window:
// "full" reads the tables and texts and builds the real main window, "bare"
// shows an empty Qt main window with a menu bar. startup_bench compares the
// two as whole processes.

#include "gui/main_window/main_window.h"
#include "gui/common/program_resources.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

// Quits once anything of the window has been painted.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool full = argc > 1 && std::strcmp(argv[1], "full") == 0;
    FirstPaint first;
    app.installEventFilter(&first);
    std::unique_ptr<QMainWindow> window;
    if (full) {
        auto resources = LoadProgramResources();
        if (!resources)
            return 2;
        window = std::make_unique<MainWindow>(std::move(*resources));
    } else {
        window = std::make_unique<QMainWindow>();
        window->menuBar()->addMenu(QStringLiteral("Datei"));
        window->resize(1280, 800);
    }
    window->show();
    return app.exec();
}
