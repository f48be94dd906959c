#include <QApplication>

// Linked into GUI tests only: the test main creates a widget application.
QCoreApplication* CreateWidgetApplication(int& argc, char** argv)
{
    return new QApplication(argc, argv);
}
