// Starts like the program and ends at the first paint of the main window.
// Built twice: vrk-startup-probe reads the tables and texts and builds the
// real main window; vrk-startup-bare shows an empty Qt main window with a
// menu bar and links nothing but Qt Widgets, so that a library the program
// loads at start counts against it. startup_bench compares the two as whole
// processes.
//
// With --check (the test start_loads_no_later_library), vrk-startup-probe
// fails when at its first paint a library is loaded that only later
// commands use (they load it through OnDemandLibrary when first used) or an
// OpenGL widget exists (the 3D view is made when it is first shown).
//
// Both end as the program does: the window is left to the operating system
// (gui/common/window_at_exit.h).

#ifdef VRK_STARTUP_FULL
#include "gui/common/program_resources.h"
#include "gui/main_window/main_window.h"
#endif
#include "gui/common/window_at_exit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <memory>

#ifdef VRK_STARTUP_FULL
#include <QRegularExpression>

#include <link.h>

#include <cstdio>
#include <cstring>
#endif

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

#ifdef VRK_STARTUP_FULL
// What the start has that only later commands need.
QStringList LaterPartsLoaded()
{
    QStringList found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            static const QRegularExpression later(QStringLiteral("/lib(curl|xlsxwriter|freexl)[^/]*\\.so[^/]*$"));
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            if (later.match(path).hasMatch())
                static_cast<QStringList*>(data)->append(path);
            return 0;
        },
        &found);
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (widget->inherits("QOpenGLWidget"))
            found.append(QStringLiteral("an OpenGL widget (%1)").arg(widget->objectName()));
    }
    return found;
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint first;
    app.installEventFilter(&first);
    std::unique_ptr<QMainWindow> window;
#ifdef VRK_STARTUP_FULL
    auto resources = LoadProgramResources();
    if (!resources)
        return 2;
    QApplication::setApplicationVersion(resources->Context->Constants.VersionText);
    window = std::make_unique<MainWindow>(std::move(*resources));
#else
    window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("Datei"));
    window->resize(1280, 800);
#endif
    window->show();
    const int result = app.exec();
#ifdef VRK_STARTUP_FULL
    if (argc > 1 && std::strcmp(argv[1], "--check") == 0) {
        const QStringList later = LaterPartsLoaded();
        for (const QString& part : later)
            std::fprintf(stderr, "loaded at start: %s\n", qPrintable(part));
        if (!later.isEmpty())
            return 3;
    }
#endif
    // Both windows end as the program's does.
    LeaveWindowAtExit(window);
    return result;
}
