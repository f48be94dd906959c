#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("Main_F"));
    window.setWindowTitle(QStringLiteral("VRK"));
    window.resize(480, 360);
    window.show();
    return app.exec();
}
