#include "gui/main_window/main_window.h"

#include "input/geometry_edits.h"
#include "gui/main_window/drawing_surface.h"
#include "texts/input_texts.h"
#include "input/entry/number_input.h"
#include "input/geometry_edit_commit.h"
#include "input/opening_edit_commit.h"
#include "texts/message_boxes.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>

void MainWindow::ConnectEditCommitHandlers()
{
    // A field without handlers outside the client area: it only takes the
    // focus after the last field of an opening, behind all sketch fields.
    parkingEdit_ = new QLineEdit(surface_);
    parkingEdit_->setObjectName(QStringLiteral("Edit27"));
    parkingEdit_->setGeometry(-200, 0, 40, 17);

    // `clicked`, not `toggled`: the state setting the boxes must not act.
    for (int box : {3, 4, 5}) {
        connect(checkBoxes_[box], &QCheckBox::clicked, this, [this, box](bool checked) {
            document_->ApplyInput([box, checked](DesignState& s) { CommitSketchCheckBox(s.Input, box, checked); });
        });
    }
}

void MainWindow::FieldFocusOut(QLineEdit* edit, QEvent* event)
{
    const int number = edits_.key(edit, 0);
    if (!IsGeometryEdit(number))
        return;
    // Another window taking the focus (a message box, a menu) is no leaving
    // of the field; nor is a focus move made by a commit itself.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || committingField_)
        return;
    CommitSketchField(number);
}

void MainWindow::CommitSketchField(int number)
{
    QLineEdit* edit = edits_.value(number);
    if (!edit || !IsGeometryEdit(number) || InResultView() || document_->State().View.CadImportState[0] == 1)
        return;
    committingField_ = true;
    const ParsedNumber typed =
        ParseEditInput(edit->text(), UserPrompts(), InputTextsFor(document_->State().View.LanguageFlag));
    EditCommit result;
    document_->ApplyInput([&result, number, &typed](DesignState& s) {
        result =
            number <= 26 ? CommitGeometryEdit(s, number, typed) : CommitOpeningEdit(s.Input, s.Derived, number, typed);
    });
    if (result.Refusal != EditRefusal::None)
        ShowEditRefusal(RefusalMessage(resources_.Context->Messages, result.Refusal));
    if (result.KeepFocus) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    } else if (result.FocusToParking) {
        parkingEdit_->setFocus(Qt::OtherFocusReason);
    }
    committingField_ = false;
}

void MainWindow::ShowEditRefusal(const QString& text)
{
    // The message stands over the bare sketch; the fields come back after it.
    QList<QWidget*> shown;
    for (QLineEdit* field : std::as_const(edits_))
        shown.append(field);
    for (QCheckBox* box : std::as_const(checkBoxes_))
        shown.append(box);
    shown.removeIf([](QWidget* w) { return w->isHidden(); });
    for (QWidget* w : std::as_const(shown))
        w->hide();
    ShowErrorBox(UserPrompts(), resources_.Context->Messages, text);
    for (QWidget* w : std::as_const(shown))
        w->show();
    PlaceSketchControls();
}
