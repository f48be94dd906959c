#pragma once

#include "gui/common/dialog_frame.h"

#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class PositionDocument;

// What the welcome dialog asks of the main window.
struct WelcomeActions {
    // Rewrites the texts of every window in LanguageFlag's language.
    std::function<void()> SetLanguage;
    // The file dialogs: the chosen project file, empty when cancelled.
    std::function<QString(const QString& startFolder)> ChooseNewProject;
    std::function<QString(const QString& startFolder)> ChooseExistingProject;
    // A project file was chosen: the main window creates or opens it and
    // shows the project data.
    std::function<void(const QString& projectFile, bool newProject)> ProjectChosen;
    // Runs after every choice, also a cancelled one.
    std::function<void()> LoadStockList;
    // The terms were refused or the dialog cancelled: the program ends.
    std::function<void()> Terminate;
};

// The controls of the welcome dialog by role. The maker's address lines
// run street, town, phone, web page.
enum class WelcomeControl {
    Window,
    Banner,
    Heading,
    ProgramLine,
    VersionLine,
    MakerStreet,
    MakerTown,
    MakerPhone,
    MakerWeb,
    GermanButton,
    EnglishButton,
    TermsList,
    TermsBox,
    NewProjectButton,
    ExistingProjectButton,
    OkButton,
    CancelButton,
};

// The first window of every start: the terms of use to accept, the
// language, and a new or an existing project. Only a chosen project lets
// the main window be used; a cancelled file dialog brings this dialog
// back.
// Document form TForm12.
class WelcomeDialog : public VrkDialog {
    Q_OBJECT
public:
    WelcomeDialog(PositionDocument& document, WelcomeActions actions, QWidget* parent);

    // Shows the dialog until a project was chosen or the program is to end.
    // Returns true when a project was chosen.
    bool Run();

    int TermsAccepted = 1;

    QCheckBox* TermsBox() const { return termsBox_; }
    QRadioButton* NewProjectButton() const { return newProjectButton_; }
    QRadioButton* ExistingProjectButton() const { return existingProjectButton_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QToolButton* GermanButton() const { return germanButton_; }
    QToolButton* EnglishButton() const { return englishButton_; }
    QLabel* Banner() const { return bannerLabel_; }

    // The folder the file dialogs open in: the last project's folder
    // (existing project) or the folder above it (new project); the home
    // folder when none is known.
    static QString StartFolder(const QString& projectDirectory, bool newProject);

protected:
    void FillControls() override;

private:
    void ShowLanguage();
    void MarkHeadings();
    void ChooseLanguage(int language);
    void AcceptTerms(bool ticked);
    // The file dialog of the choice; true when a project was chosen.
    bool ProceedWithChoice();

    PositionDocument& document_;
    WelcomeActions actions_;
    QLabel* bannerLabel_ = nullptr;
    QToolButton* germanButton_ = nullptr;
    QToolButton* englishButton_ = nullptr;
    QCheckBox* termsBox_ = nullptr;
    QListWidget* termsList_ = nullptr;
    QRadioButton* newProjectButton_ = nullptr;
    QRadioButton* existingProjectButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The banner across the top of the welcome dialog (646 x 125): the
// replaceable picture "pictures/leiste_d.png" / "leiste_e.png" of the
// resources when present, else one drawn by the program.
QImage WelcomeBanner(int language);
