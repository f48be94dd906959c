// The polygonal-opening dialog from the main window: the tool button that
// adds a polygonal opening and "correct opening" of the polygon popup.

#include "frame/gui/main_window.h"
#include "input/gui/polygon_dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

void TForm1::ConnectPolygonDialogHandlers()
{
    form18_ = new TForm18(
        *document_, resources_.Context->Messages, [this]() -> Prompts& { return UserPrompts(); }, this);
    if (QToolButton* button = Button(33))
        connect(button, &QToolButton::clicked, this, [this] { AddPolygonOpening(); });
    if (QAction* item = Item(QStringLiteral("Aussparungkorrigieren3")))
        connect(item, &QAction::triggered, this, [this] { CorrectPolygonOpening(); });
}

// The opening button: the dialog adds to the polygons there are; without
// any, the number dialog lays out the first ones (and "Details" brings the
// dialog for the one laid out).
void TForm1::AddPolygonOpening()
{
    StartOpeningEntry(3);
}

void TForm1::CorrectPolygonOpening()
{
    CorrectSelectedOpening(3);
    // The polygon popup stays disarmed and the move mode ends whatever the
    // dialog came to.
    armedOpeningPopup_ = 0;
    EndOpeningMoveMode();
    edits_[1]->setFocus();
    edits_[1]->selectAll();
}
