#pragma once

// What the companion's window asks of the desktop: file choices, message
// boxes and modal windows. The program uses Qt's dialogs; tests answer
// from a script.

#include <QString>

class QDialog;
class QWidget;

namespace brelt {

class CompanionEnvironment {
public:
    enum class Icon { Information, Warning, Critical };

    virtual ~CompanionEnvironment() = default;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString ChooseDrawingFile(QWidget* parent, const QString& folder) = 0;
    virtual QString ChooseCadProgram(QWidget* parent, const QString& folder) = 0;
    virtual void ShowMessage(QWidget* parent, Icon icon, const QString& caption, const QString& text) = 0;
    virtual void RunModal(QDialog& dialog) = 0;
};

class DesktopEnvironment final : public CompanionEnvironment {
public:
    QString ChooseDrawingFile(QWidget* parent, const QString& folder) override;
    QString ChooseCadProgram(QWidget* parent, const QString& folder) override;
    void ShowMessage(QWidget* parent, Icon icon, const QString& caption, const QString& text) override;
    void RunModal(QDialog& dialog) override;
};

}  // namespace brelt
