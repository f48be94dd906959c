#include "companion/gui/companion_environment.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

namespace brelt {

bool SwitchQtTexts(int language)
{
    // One translator for the whole run, owned by the application.
    static QPointer<QTranslator> translator;
    if (!QCoreApplication::instance())
        return false;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    if (language != 1)
        return true;
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}

QString DesktopEnvironment::ChooseDrawingFile(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, QString(), folder, QStringLiteral("tlv (*.tlv)"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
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
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

void DesktopEnvironment::ShowMessage(QWidget* parent, Icon icon, const QString& caption, const QString& text)
{
    const QMessageBox::Icon shown = icon == Icon::Warning    ? QMessageBox::Warning
                                    : icon == Icon::Critical ? QMessageBox::Critical
                                                             : QMessageBox::Information;
    QMessageBox box(shown, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void DesktopEnvironment::RunModal(QDialog& dialog)
{
    dialog.exec();
}

}  // namespace brelt
