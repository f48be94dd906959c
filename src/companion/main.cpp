#include "companion/gui/companion_environment.h"
#include "companion/gui/companion_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The CAD program starts the companion in its add-on folder; that folder
    // stays the start directory for the whole run.
    brelt::DesktopEnvironment environment;
    brelt::CompanionWindow window(environment, QDir::currentPath());
    window.show();
    return app.exec();
}
