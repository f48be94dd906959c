/*
 * Turns prompt calls into modal message boxes over the parent window and maps the pressed button
 * back to a PromptAnswer. Both calls block until the user has answered.
 */
#include "gui/common/qt_prompts.h"

#include <QMessageBox>

namespace {
QMessageBox::Icon ToQt(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Question: return QMessageBox::Question;
    // Leaves the switch for the return below, which also covers a value outside the enum.
    case PromptIcon::Information: break;
    }
    return QMessageBox::Information;
}
}  // namespace

void QtPrompts::Message(const QString& text, const QString& caption, PromptIcon icon)
{
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, parent_);
    box.exec();
}

PromptAnswer QtPrompts::Question(const QString& text, const QString& caption, PromptButtons buttons, PromptIcon icon)
{
    QMessageBox::StandardButtons set = QMessageBox::Yes | QMessageBox::No;
    if (buttons == PromptButtons::YesNoCancel)
        set |= QMessageBox::Cancel;
    QMessageBox box(ToQt(icon), caption, text, set, parent_);
    // Escape gives the answer that does least: Cancel where it is offered, otherwise No. The
    // default branch below follows the same rule.
    box.setEscapeButton(buttons == PromptButtons::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    default: return buttons == PromptButtons::YesNoCancel ? PromptAnswer::Cancel : PromptAnswer::No;
    }
}
