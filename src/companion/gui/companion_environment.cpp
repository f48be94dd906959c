/*
 * Answers the window's requests with modal Qt dialogs; each call returns only once its dialog is
 * closed. The two file choosers build a dialog for the one call and hand back the selected path,
 * or an empty text after a cancel.
 */
#include "companion/gui/companion_environment.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace brelt {

QString DesktopEnvironment::ChooseDrawingFile(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, QString(), folder, QStringLiteral("tlv (*.tlv)"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    // Completes a name typed without a suffix: "plan" becomes "plan.tlv".
    dialog.setDefaultSuffix(QStringLiteral("tlv"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

QString DesktopEnvironment::ChooseCadProgram(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, QString(), folder, QStringLiteral("exe (*.exe)"));
    dialog.setObjectName(QStringLiteral("OpenDialog2"));
    dialog.setDefaultSuffix(QStringLiteral("exe"));
    // Limits the choice to a single file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

void DesktopEnvironment::ShowMessage(QWidget* parent, Icon icon, const QString& caption, const QString& text)
{
    // An icon other than Warning or Critical shows as Information.
    const QMessageBox::Icon shown = icon == Icon::Warning    ? QMessageBox::Warning
                                    : icon == Icon::Critical ? QMessageBox::Critical
                                                             : QMessageBox::Information;
    QMessageBox box(shown, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void DesktopEnvironment::RunModal(QDialog& dialog)
{
    // The result code is dropped, so a caller that needs the outcome has to ask the dialog, which
    // it still owns.
    dialog.exec();
}

}  // namespace brelt
