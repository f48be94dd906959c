// The polygonal-opening dialog from the main window: the tool button that
// adds a polygonal opening and "correct opening" of the polygon popup.

#include "gui/main_window/main_window.h"
#include "gui/input/polygon_dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

void MainWindow::ConnectPolygonDialogHandlers()
{
    polygonOpeningDialog_ = new PolygonOpeningDialog(
        *document_, resources_.Context->Messages, [this]() -> Prompts& { return UserPrompts(); }, this);
    if (QToolButton* button = Button(33))
        connect(button, &QToolButton::clicked, this, [this] { AddPolygonOpening(); });
    if (QAction* item = Item(QStringLiteral("Aussparungkorrigieren3")))
        connect(item, &QAction::triggered, this, [this] { CorrectPolygonOpening(); });
}

// The opening button: the dialog adds to the polygons there are; without
// any, the number dialog lays out the first ones (and "Details" brings the
// dialog for the one laid out).
void MainWindow::AddPolygonOpening()
{
    StartOpeningEntry(3);
}

void MainWindow::CorrectPolygonOpening()
{
    CorrectSelectedOpening(3);
    // The polygon popup stays disarmed and the move mode ends whatever the
    // dialog came to.
    armedOpeningPopup_ = 0;
    EndOpeningMoveMode();
    edits_[1]->setFocus();
    edits_[1]->selectAll();
}
